/*
 * Checks a table of texts loaded from a property list file: lookup by key, and what a further load
 * does to the entries already held. The tests write their lists to a temporary directory and load
 * them by path.
 */
#include <gtest/gtest.h>

#include "ccx/CCxStringResource.h"
#include "support/TempDir.h"

using ccx::CCxStringResource;

namespace {

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}

// An integer entry comes back as text, "12". Both lookups answer an unknown or empty key with an
// empty string, and getStringNoAssert() does the same for a null key.
TEST(CCxStringResourceTest, LooksUpTextsByKey) {
    testsupport::TempDir dir;
    const std::string path = dir.write(
        "string.xml", plist("<key>txt_stage</key><string>Stage</string><key>query_btn_yes</key><string>Yes</string>"
                            "<key>txt_max</key><integer>12</integer>"));
    CCxStringResource strings;
    strings.load(path.c_str());
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"txt_stage", "Stage"}, Case{"query_btn_yes", "Yes"}, Case{"txt_max", "12"},
                          Case{"no_such_key", ""}, Case{"", ""}}) {
        EXPECT_EQ(strings.getString(c.key), c.text) << c.key;
        EXPECT_EQ(strings.getStringNoAssert(c.key), c.text) << c.key;
    }
    EXPECT_EQ(strings.getStringNoAssert(nullptr), "");
}

TEST(CCxStringResourceTest, LoadReplacesTheTableAndAMissingFileEmptiesIt) {
    testsupport::TempDir dir;
    const std::string first = dir.write("a.xml", plist("<key>a</key><string>A</string>"));
    const std::string second = dir.write("b.xml", plist("<key>b</key><string>B</string>"));
    CCxStringResource strings;
    EXPECT_TRUE(strings.m_strings.empty());
    strings.load(first.c_str());
    // The second load replaces the table instead of merging into it, so key "a" is gone
    // afterwards.
    strings.load(second.c_str());
    EXPECT_EQ(strings.getString("a"), "");
    EXPECT_EQ(strings.getString("b"), "B");
    strings.load(dir.file("missing.xml").c_str());
    EXPECT_TRUE(strings.m_strings.empty());
    // The list breaks off after a key, and nothing of it may end up in the table.
    strings.load(dir.write("broken.xml", "<plist><dict><key>x</key>").c_str());
    EXPECT_TRUE(strings.m_strings.empty());
}

}  // namespace
