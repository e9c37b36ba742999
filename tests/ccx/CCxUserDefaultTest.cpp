/*
 * Checks a store of named values held as an XML document in memory and written to disk only by
 * flush. A test first calls initWithFilePath, where true reads the existing file, or starts fresh
 * when there is none, and false starts fresh whatever lies on disk. Setters and getters then work
 * on the document, and a flush is checked by reading the file's text or elements again. A failed
 * init or a purge leaves no document: getters then give their defaults, setters do nothing and
 * flush returns false.
 */
#include "ccx/CCxUserDefault.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

using ccx::CCxUserDefault;
using testsupport::readFile;
using testsupport::TempDir;

// The names of the root's children, in order, with their texts: "a=1 b=x".
std::string keysOf(const std::string& path) {
    // A file that does not parse gives a word of its own, so it cannot be mistaken for the empty
    // string that a root without children gives.
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) return "unreadable";
    std::string keys;
    // Only direct children are walked. GetText returns null for an element without text, and null
    // must not reach the string addition, so an empty element e comes out as "e=".
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        keys += (keys.empty() ? "" : " ") + std::string(e->Name()) + "=" + (e->GetText() ? e->GetText() : "");
    return keys;
}

size_t filesIn(const std::string& folder) {
    size_t n = 0;
    // The iterator does not descend, and it counts folders as entries too.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A store file is read up to its length limit and not a byte further; a longer one is left on disk
// as it is.
TEST(CCxUserDefault, AFileLongerThanTheLimitIsRefusedAndKept) {
    TempDir dir;
    const std::string document = "<?xml version=\"1.0\"?><userDefaultRoot><a>1</a></userDefaultRoot>";
    // White space after the root element is legal XML, so the padding brings the file to exactly
    // kMaxFileBytes without changing what it parses to. One more space then makes the shortest
    // file that is refused.
    const std::string atLimit = document + std::string(CCxUserDefault::kMaxFileBytes - document.size(), ' ');
    const std::string fits = dir.write("fits.xml", atLimit);
    const std::string tooLong = dir.write("long.xml", atLimit + " ");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(fits.c_str(), true));
    EXPECT_EQ(store.getIntegerForKey("a"), 1);
    EXPECT_FALSE(store.initWithFilePath(tooLong.c_str(), true));
    // The refused load has also dropped the document read from fits.xml: a was 1 there, and now
    // the default of -1 comes back.
    EXPECT_EQ(store.getIntegerForKey("a", -1), -1);
    EXPECT_EQ(readFile(tooLong).size(), CCxUserDefault::kMaxFileBytes + 1);
}

TEST(CCxUserDefault, AFreshDocumentHasTheDeclarationAndAnEmptyRoot) {
    TempDir dir;
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(dir.file("UserDefault.xml").c_str(), false));
    EXPECT_EQ(store.getXMLFilePath(), dir.file("UserDefault.xml"));
    // Init without reading creates nothing on disk; the file appears with the first flush.
    EXPECT_FALSE(store.isXMLFileExist());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(store.isXMLFileExist());
    const std::string text = readFile(dir.file("UserDefault.xml"));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<userDefaultRoot/>"), std::string::npos) << text;
    EXPECT_EQ(filesIn(dir.path()), 1u);  // no temporary file left
}

TEST(CCxUserDefault, KeysAreChildrenOfTheRootInWritingOrderAndStayUnique) {
    TempDir dir;
    const std::string path = dir.file("store.xml");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    store.setIntegerForKey("first", 1);
    store.setStringForKey("second", "two");
    store.setIntegerForKey("first", 11);  // updated in place
    store.setBoolForKey("third", true);
    ASSERT_TRUE(store.flush());
    // Writing first again changes its text but not its place, so it still comes before second.
    EXPECT_EQ(keysOf(path), "first=11 second=two third=true");
    const std::string text = readFile(path);
    EXPECT_NE(text.find("\n    <first>11</first>\n"), std::string::npos) << "indented: " << text;
}

TEST(CCxUserDefault, ValuesReadBackAfterAFlush) {
    TempDir dir;
    const std::string path = dir.file("store.xml");
    {
        // This store goes out of scope before the next one reads, so the values checked below can
        // only have come through the file.
        CCxUserDefault store;
        ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));  // no file yet: fresh
        store.setIntegerForKey("int", -42);
        store.setDoubleForKey("double", 0.25);
        store.setFloatForKey("float", 1.5f);
        store.setStringForKey("string", "a <b> & \"c\"");
        store.setBoolForKey("bool", true);
        // As an int this is 2147483649 - 4294967296 = -2147483647, a value next to the lower end
        // of the range, and the text checked below shows it stored with its sign.
        store.setIntegerForKey("big", static_cast<int>(0x80000001u));
        ASSERT_TRUE(store.flush());
    }
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    EXPECT_EQ(store.getIntegerForKey("int"), -42);
    // Exact comparison works here because 0.25 and 1.5 have exact binary forms and fit into the
    // six decimals that a double's text shows below.
    EXPECT_EQ(store.getDoubleForKey("double"), 0.25);
    EXPECT_EQ(store.getFloatForKey("float"), 1.5f);
    EXPECT_EQ(store.getStringForKey("string"), "a <b> & \"c\"");
    EXPECT_TRUE(store.getBoolForKey("bool"));
    EXPECT_EQ(store.getIntegerForKey("big"), static_cast<int>(0x80000001u));
    EXPECT_EQ(store.getStringForKey("big"), "-2147483647");
    EXPECT_EQ(store.getStringForKey("double"), "0.250000");
}

TEST(CCxUserDefault, AFileReadAndWrittenAgainKeepsItsShape) {
    TempDir dir;
    const std::string path = dir.file("store.xml");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    store.setIntegerForKey("a", 1);
    store.setStringForKey("b", " spaced ");
    ASSERT_TRUE(store.flush());
    const std::string first = readFile(path);
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    EXPECT_EQ(store.getStringForKey("b"), " spaced ");  // white space is kept
    ASSERT_TRUE(store.flush());
    // Comparing whole files catches a second declaration, added indentation or trimmed text, which
    // a comparison of values alone would miss.
    EXPECT_EQ(readFile(path), first);
}

TEST(CCxUserDefault, TextsReadAsTheirTypes) {
    TempDir dir;
    const std::string path = dir.write("store.xml",
                                       "<?xml version=\"1.0\"?><anyRoot><t>true</t><T>TRUE</T><one>1</one>"
                                       "<n>  -17xyz</n><plus>+5</plus><none>abc</none><empty></empty><e2/>"
                                       "<huge>99999999999</huge><d>2.5e1</d></anyRoot>");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    EXPECT_TRUE(store.getBoolForKey("t"));
    // Only the lower-case word counts as true. The default passed is true, so a false result
    // proves that the text was judged and the default not used.
    EXPECT_FALSE(store.getBoolForKey("T", true));
    EXPECT_FALSE(store.getBoolForKey("one", true));
    // Leading white space is skipped and reading stops at the first character that is no digit, so
    // "  -17xyz" gives -17.
    EXPECT_EQ(store.getIntegerForKey("n"), -17);
    EXPECT_EQ(store.getIntegerForKey("plus"), 5);
    // The default stands in for absent text, not for unusable text: "abc" is there, so the result
    // is 0 and not 9.
    EXPECT_EQ(store.getIntegerForKey("none", 9), 0);
    EXPECT_EQ(store.getIntegerForKey("empty", 9), 9);  // no text: the default
    EXPECT_EQ(store.getIntegerForKey("e2", 9), 9);
    EXPECT_EQ(store.getIntegerForKey("missing", 9), 9);
    EXPECT_EQ(store.getIntegerForKey(nullptr, 9), 9);
    EXPECT_EQ(store.getDoubleForKey("d"), 25.0);
    EXPECT_EQ(store.getStringForKey("missing", "dflt"), "dflt");
    store.getIntegerForKey("huge");  // out of range: some number, no undefined behaviour
    store.setIntegerForKey("empty", 3);  // a value element without text gets one
    EXPECT_EQ(store.getIntegerForKey("empty"), 3);
    store.setIntegerForKey(nullptr, 3);  // does nothing
}

TEST(CCxUserDefault, TheRootOfAReadFileIsItsFirstElementWhateverItsName) {
    TempDir dir;
    const std::string path = dir.write("store.xml", "<other><k>5</k></other>");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    EXPECT_EQ(store.getIntegerForKey("k"), 5);
    store.setIntegerForKey("j", 6);
    ASSERT_TRUE(store.flush());
    // A flush keeps the root's name as it was read; userDefaultRoot is only the name given to a
    // fresh document.
    EXPECT_NE(readFile(path).find("<other>"), std::string::npos);
    EXPECT_EQ(keysOf(path), "k=5 j=6");
}

TEST(CCxUserDefault, OfKeysNamedAlikeInAFileTheFirstCounts) {
    TempDir dir;
    const std::string path = dir.write("store.xml", "<r><k>1</k><j>2</j><k>3</k></r>");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    EXPECT_EQ(store.getIntegerForKey("k"), 1);
    store.setIntegerForKey("k", 4);
    store.setIntegerForKey("new", 5);
    store.setIntegerForKey("new", 6);
    ASSERT_TRUE(store.flush());
    // The write of 4 went to the first k and left the later one at 3. The two writes to new made a
    // single element, since the second found the one added by the first.
    EXPECT_EQ(keysOf(path), "k=4 j=2 k=3 new=6");
}

TEST(CCxUserDefault, AValueElementHoldingAnElementIsRepairedByAWrite) {
    TempDir dir;
    const std::string path = dir.write("store.xml", "<r><k><inner/></k></r>");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    // The element exists but holds no text, so it reads like a missing one until a number is
    // written into it.
    EXPECT_EQ(store.getStringForKey("k", "dflt"), "dflt");
    store.setIntegerForKey("k", 8);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(keysOf(path), "k=8");
}

TEST(CCxUserDefault, DamagedFilesFailClearlyAndLeaveNoDocument) {
    using namespace std::string_literals;
    TempDir dir;
    // The s suffix makes strings that know their length. Built from a plain literal, the last
    // entry would end at its first zero byte.
    const std::string damaged[] = {
        ""s,                                      // no bytes
        "this is not xml"s,                       // text only
        "<r><k>5</k>"s,                           // cut short
        "<r><k>5</j></r>"s,                       // mismatched tags
        "<?xml version=\"1.0\"?>"s,               // no element at all
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s,  // binary junk
    };
    int n = 0;
    for (const std::string& text : damaged) {
        // The trace takes n before the increment below, so the number in a failure message is also
        // the number in the file's name.
        SCOPED_TRACE(n);
        const std::string path = dir.write("damaged" + std::to_string(n++) + ".xml", text);
        CCxUserDefault store;
        EXPECT_FALSE(store.initWithFilePath(path.c_str(), true));
        // 7 is neither the 5 found in two of the damaged texts nor the 1 written next, so getting
        // it back shows that neither was kept.
        EXPECT_EQ(store.getIntegerForKey("k", 7), 7);
        store.setIntegerForKey("k", 1);  // nothing to write into
        EXPECT_EQ(store.getIntegerForKey("k", 7), 7);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(readFile(path), text);  // the file is left as it was
    }
}

TEST(CCxUserDefault, PurgeDropsTheDocument) {
    TempDir dir;
    const std::string path = dir.file("store.xml");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    store.setIntegerForKey("kept", 1);
    store.purge();
    EXPECT_EQ(store.getIntegerForKey("kept"), 0);
    store.setIntegerForKey("lost", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.isXMLFileExist());
    // The path outlives the purge; only the document is gone, and a new init is needed before the
    // store takes values again.
    EXPECT_EQ(store.getXMLFilePath(), path);

    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    ASSERT_TRUE(store.flush());
    // An empty result means a readable root without children: neither the value set before the
    // purge nor the one set after it has come back.
    EXPECT_EQ(keysOf(path), "");
}

TEST(CCxUserDefault, AFreshStartReplacesTheFileOnFlushOnly) {
    TempDir dir;
    const std::string path = dir.write("store.xml", "<r><old>1</old></r>");
    CCxUserDefault store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    EXPECT_EQ(store.getIntegerForKey("old"), 0);
    EXPECT_EQ(keysOf(path), "old=1");
    store.setIntegerForKey("new", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(keysOf(path), "new=2");
}

TEST(CCxUserDefault, AFailedFlushLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    CCxUserDefault store;
    // Init succeeds although the folder does not exist, because a fresh start touches no file. The
    // flush fails and does not create the folder either.
    ASSERT_TRUE(store.initWithFilePath(dir.file("missing-folder/store.xml").c_str(), false));
    store.setIntegerForKey("k", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(filesIn(dir.path()), 0u);

    // The path names a folder: the rename fails and the temporary file goes again.
    std::filesystem::create_directory(dir.file("taken"));
    ASSERT_TRUE(store.initWithFilePath(dir.file("taken").c_str(), false));
    EXPECT_FALSE(store.flush());
    // The one entry is the folder "taken" itself, so a leftover temporary file would make it two.
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

}  // namespace
