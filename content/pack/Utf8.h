#pragma once
#include <string>

namespace content {

// The code points of UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& text);

}  // namespace content
