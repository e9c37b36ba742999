#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace ccx {

// A key-value store kept as one XML document in memory and written to one file on request.
// Every key is a child element of the root whose first child, a text node, holds the value.
// Reads and writes work on the document only; flush() writes the file, purge() drops the document.
// A null key makes every write do nothing and every read return its default; so does the absence
// of a document (before initWithFilePath, after purge, after a failed read).
class CCxUserDefault {
public:
    // A store's file is read only up to this length; a longer one is refused as unreadable. A save
    // holds every stage and is about 70 KB.
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;

    CCxUserDefault();
    ~CCxUserDefault();
    CCxUserDefault(const CCxUserDefault&) = delete;
    CCxUserDefault& operator=(const CCxUserDefault&) = delete;

    // Remembers `path` (meant to be absolute) and builds the document: a fresh, empty one when
    // `readExisting` is false or no file exists at the path; otherwise the file's. A file that
    // gives no bytes, is longer than kMaxFileBytes, is not well-formed XML or holds no element leaves
    // no document and gives false.
    bool initWithFilePath(const char* path, bool readExisting);

    // True exactly when the text is "true".
    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    // The text as a decimal integer, read like atoi (white space and a sign accepted, reading stops
    // at the first non-digit, no digits give 0); narrowed to 32 bits.
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    double getDoubleForKey(const char* key, double defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string()) const;

    void setIntegerForKey(const char* key, int value);        // "%d"
    void setDoubleForKey(const char* key, double value);      // "%f"
    void setFloatForKey(const char* key, float value);        // as a double
    void setStringForKey(const char* key, const std::string& value);
    void setBoolForKey(const char* key, bool value);          // "true" or "false"

    // Writes the document, indented, to the path with writeFileAtomically. False when there is no
    // document or the write failed (reported; the file on disk is then unchanged). True once the
    // new file is in place, also when only the final folder sync failed (reported as such).
    bool flush();
    // Drops the document from memory; the path stays.
    void purge();

    bool isXMLFileExist() const;
    std::string getXMLFilePath() const;

private:
    class CCxXml;
    std::unique_ptr<CCxXml> m_xml;
};

}  // namespace ccx
