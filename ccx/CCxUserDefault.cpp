/*
 * Keeps typed settings as text in a tinyxml2 document held in memory, as child elements of its
 * root. Getters convert the text on each read and fall back to the caller's default when a key has
 * no value; setters turn their argument into text and change only memory. initWithFilePath must
 * succeed before values can be stored, and flush must be called to bring them to disk. Without a
 * document, getters return their defaults, setters do nothing and flush returns false.
 */
#include "ccx/CCxUserDefault.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "ccx/CCxAtomicFile.h"
#include "engine/FileUtils.h"

namespace ccx {

class CCxUserDefault::CCxXml {
public:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    std::string m_path;
    // The first child element of the root with each name, so that a key is found without scanning
    // the root's children. Names point into the elements; kept in step with the document.
    std::unordered_map<std::string_view, tinyxml2::XMLElement*> m_keys;

    tinyxml2::XMLElement* root() const { return m_document ? m_document->RootElement() : nullptr; }

    void setDocument(std::unique_ptr<tinyxml2::XMLDocument> document) {
        // Assigning destroys the previous document, which leaves the index pointing at freed
        // elements until it is cleared and rebuilt, so a document is replaced only through here.
        m_document = std::move(document);
        m_keys.clear();
        tinyxml2::XMLElement* root = this->root();
        for (tinyxml2::XMLElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
            m_keys.emplace(e->Name(), e);  // of equal names, the first stays
    }

    tinyxml2::XMLElement* find(const char* key) const {
        if (!key) return nullptr;
        const auto it = m_keys.find(key);
        return it == m_keys.end() ? nullptr : it->second;
    }

    // The first child of the key's element when it is a text node: the value.
    const char* valueOf(const char* key) const {
        const tinyxml2::XMLElement* element = find(key);
        const tinyxml2::XMLNode* first = element ? element->FirstChild() : nullptr;
        return first && first->ToText() ? first->Value() : nullptr;
    }

    void setValue(const char* key, const char* text) {
        tinyxml2::XMLElement* root = this->root();
        if (!key || !text || !root) return;
        tinyxml2::XMLElement* element = find(key);
        if (!element) {
            element = root->InsertEndChild(m_document->NewElement(key))->ToElement();
            // The index key is the element's own name, not the caller's string, because the view
            // must stay valid for as long as the element does.
            m_keys.emplace(element->Name(), element);
        }
        tinyxml2::XMLNode* first = element->FirstChild();
        if (first && first->ToText()) {
            first->SetValue(text);
            return;
        }
        // No value yet, or something other than text where the value belongs: the value replaces it.
        element->DeleteChildren();
        element->InsertEndChild(m_document->NewText(text));
    }

    // The declaration and an empty root named "userDefaultRoot".
    void startFresh() {
        std::unique_ptr<tinyxml2::XMLDocument> document = newDocument();
        document->InsertEndChild(document->NewDeclaration(R"(xml version="1.0" encoding="utf-8")"));
        document->InsertEndChild(document->NewElement("userDefaultRoot"));
        setDocument(std::move(document));
    }

    static std::unique_ptr<tinyxml2::XMLDocument> newDocument() {
        // Entities are decoded, and runs of spaces inside a value are kept rather than collapsed.
        return std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    }
};

CCxUserDefault::CCxUserDefault() : m_xml(std::make_unique<CCxXml>()) {}

CCxUserDefault::~CCxUserDefault() = default;

bool CCxUserDefault::initWithFilePath(const char* path, bool readExisting) {
    // The old document goes first, so a file that cannot be read or parsed leaves none behind;
    // flush then refuses to write and the file on disk keeps its content. A missing file is no
    // failure: it starts an empty document.
    m_xml->setDocument(nullptr);
    m_xml->m_path = path ? path : "";
    if (!readExisting || !isXMLFileExist()) {
        m_xml->startFresh();
        return true;
    }
    const engine::Data bytes = engine::FileUtils::getInstance()->readData(m_xml->m_path, kMaxFileBytes);
    if (bytes.isNull()) return false;
    std::unique_ptr<tinyxml2::XMLDocument> document = CCxXml::newDocument();
    // Parsing can succeed without a root, for instance on a lone comment; such a document is
    // refused because setValue would have nowhere to insert.
    if (document->Parse(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize()) != tinyxml2::XML_SUCCESS ||
        !document->RootElement()) {
        return false;
    }
    m_xml->setDocument(std::move(document));
    return true;
}

bool CCxUserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    const char* text = m_xml->valueOf(key);
    // Only the exact text true counts: 1 or TRUE gives false, not the default.
    return text ? std::strcmp(text, "true") == 0 : defaultValue;
}

int CCxUserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    // Text that is no number gives 0 rather than the default, and 12abc gives 12.
    const char* text = m_xml->valueOf(key);
    // strtol reads as atoi does, without atoi's undefined result on overflow.
    return text ? static_cast<int>(static_cast<unsigned>(std::strtol(text, nullptr, 10))) : defaultValue;
}

double CCxUserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    const char* text = m_xml->valueOf(key);
    return text ? std::strtod(text, nullptr) : defaultValue;
}

float CCxUserDefault::getFloatForKey(const char* key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

std::string CCxUserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    const char* text = m_xml->valueOf(key);
    return text ? std::string(text) : defaultValue;
}

void CCxUserDefault::setIntegerForKey(const char* key, int value) {
    m_xml->setValue(key, std::to_string(value).c_str());  // "%d"
}

void CCxUserDefault::setDoubleForKey(const char* key, double value) {
    // Six decimals are stored, so 0.1234567 reads back as 0.123457.
    m_xml->setValue(key, std::to_string(value).c_str());  // "%f", however long
}

void CCxUserDefault::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

void CCxUserDefault::setStringForKey(const char* key, const std::string& value) {
    m_xml->setValue(key, value.c_str());
}

void CCxUserDefault::setBoolForKey(const char* key, bool value) {
    m_xml->setValue(key, value ? "true" : "false");
}

bool CCxUserDefault::flush() {
    if (!m_xml->m_document) return false;
    tinyxml2::XMLPrinter printer(nullptr, false);
    m_xml->m_document->Print(&printer);
    // CStrSize counts the terminating zero, which must not reach the file: a text of 10 bytes
    // reports 11.
    return writeFileAtomically(m_xml->m_path, printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

void CCxUserDefault::purge() {
    // Changes not yet flushed are dropped; the path stays, but initWithFilePath must run again
    // before values can be stored.
    m_xml->setDocument(nullptr);
}

bool CCxUserDefault::isXMLFileExist() const {
    return engine::FileUtils::getInstance()->fileExists(m_xml->m_path);
}

std::string CCxUserDefault::getXMLFilePath() const {
    return m_xml->m_path;
}

}  // namespace ccx
