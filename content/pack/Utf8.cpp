#include "content/pack/Utf8.h"

namespace content {
namespace {

// Bytes in the sequence a lead byte opens (0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx); 0 when invalid.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x06) return 2;
    if ((lead >> 4) == 0x0e) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 0;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        bool ok = length > 0 && i + length <= text.size();
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);  // the lead byte's payload bits
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? length : 1;
    }
    return out;
}

}  // namespace content
