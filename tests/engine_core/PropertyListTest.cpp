// The property-list reader behind atlases, string tables and the configuration: what it reads, and
// the lists it refuses with a reason rather than a guess.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;

namespace {

// Feeds literal property lists to the parser through one helper and checks both sides of its
// contract: the typed values of a good list, and an empty map, a false flag and a reason for a bad
// one. The helper passes the text's size along with its data, and the error pointer may be left
// null when a test only expects success.
ValueMap parse(const std::string& text, bool* ok, std::string* error = nullptr) {
    return FileUtils::parseValueMap(text.data(), text.size(), ok, error);
}

TEST(PropertyList, ReadsNestedDictionariesArraysAndScalars) {
    bool ok = false;
    const ValueMap root = parse("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                "<key>n</key><integer>-2147483648</integer><key>r</key><real>0.5</real>"
                                "<key>s</key><string>Stage</string><key>t</key><true/>"
                                "<key>list</key><array><integer>2147483647</integer><dict/></array>"
                                "</dict></plist>",
                                &ok);
    ASSERT_TRUE(ok);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(root.at("n").asInt(), -2147483647 - 1);
    EXPECT_DOUBLE_EQ(root.at("r").asDouble(), 0.5);
    EXPECT_EQ(root.at("s").asString(), "Stage");
    EXPECT_TRUE(root.at("t").asBool());
    const engine::ValueVector& list = root.at("list").asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].asInt(), 2147483647);
    EXPECT_EQ(list[1].getType(), Value::Type::Map);
}

TEST(PropertyList, MalformedListsGiveNothingAndSayWhy) {
    // The two integer rows fail at different widths: 4294967296 is 2^32, which would wrap to 0 if
    // cut to 32 bits, while the twenty-digit number does not even fit 64 bits.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not XML", "<plist><dict>"},
        {"array at the root", "<plist><array/></plist>"},
        {"value without a key", "<plist><dict><string>a</string></dict></plist>"},
        {"key without a value", "<plist><dict><key>a</key></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><number>1</number></dict></plist>"},
        {"integer beyond an int", "<plist><dict><key>a</key><integer>4294967296</integer></dict></plist>"},
        {"integer beyond a long", "<plist><dict><key>a</key><integer>-99999999999999999999</integer></dict></plist>"},
    };
    for (const auto& c : cases) {
        // Starts true so that only a write by the parser can make the check below pass.
        bool ok = true;
        std::string error;
        EXPECT_TRUE(parse(c.text, &ok, &error).empty()) << c.what;
        EXPECT_FALSE(ok) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
