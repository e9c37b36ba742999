#include "content/pack/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesEverySequenceLengthAndReplacesMalformedBytes) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"Stage 5", U"Stage 5"},
        {"\xc3\xa9", U"\u00e9"},                           // two bytes
        {"\xe3\x82\xb9\xe3\x83\x86", U"\u30b9\u30c6"},     // three bytes: katakana
        {"\xf0\x9f\x98\x80", U"\U0001F600"},               // four bytes
        {"a\xff" "b", U"a\uFFFD" "b"},                      // a byte that opens nothing
        {"\xe3\x82", U"\uFFFD\uFFFD"},                     // cut short
        {"\xe3" "A", U"\uFFFD" "A"},                        // continuation missing
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(content::decodeUtf8(text), codes) << text;
}

}  // namespace
