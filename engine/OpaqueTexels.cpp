#include "engine/OpaqueTexels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kWordBits = 64;
constexpr uint8_t kOpaqueAlpha = 255;

// The texels a sample between texture coordinates `lo` and `hi` (scaled to texels, lo <= hi) can
// read along an axis of `size` texels, clamped to the picture: the sample at texel position s reads
// floor(s - 0.5) and the one after it.
struct TexelSpan {
    int first;
    int last;
};

TexelSpan spanOf(float lo, float hi, int size) {
    // Clamped before converting, so that huge or infinite coordinates stay in range.
    const auto index = [size](float s) {
        return static_cast<int>(std::floor(std::clamp(s - 0.5f, -1.0f, static_cast<float>(size))));
    };
    return {std::clamp(index(lo), 0, size - 1), std::clamp(index(hi) + 1, 0, size - 1)};
}

}  // namespace

OpaqueTexels::OpaqueTexels(const uint8_t* pixels, PixelFormat format, int width, int height)
    : m_width(width),
      m_height(height),
      m_wordsPerRow((static_cast<size_t>(width) + kWordBits - 1) / kWordBits),
      m_bits(m_wordsPerRow * static_cast<size_t>(height), 0) {
    const size_t stride = static_cast<size_t>(bytesPerPixel(format));
    const size_t alphaOffset = format == PixelFormat::A8 ? 0 : 3;
    const uint8_t* alpha = pixels + alphaOffset;
    for (int y = 0; y < height; ++y) {
        uint64_t* row = &m_bits[static_cast<size_t>(y) * m_wordsPerRow];
        for (int x0 = 0; x0 < width; x0 += kWordBits) {
            // Without branches, so that a picture's worth of texels goes by quickly at upload.
            const int count = std::min(kWordBits, width - x0);
            uint64_t word = 0;
            for (int b = 0; b < count; ++b, alpha += stride) word |= uint64_t{*alpha == kOpaqueAlpha} << b;
            row[x0 / kWordBits] = word;
        }
    }
}

bool OpaqueTexels::coversAll(const Tex2F& a, const Tex2F& b) const {
    if (m_bits.empty()) return false;
    if (!std::isfinite(a.u) || !std::isfinite(a.v) || !std::isfinite(b.u) || !std::isfinite(b.v)) return false;
    const TexelSpan xs = spanOf(std::min(a.u, b.u) * m_width, std::max(a.u, b.u) * m_width, m_width);
    const TexelSpan ys = spanOf(std::min(a.v, b.v) * m_height, std::max(a.v, b.v) * m_height, m_height);
    const Span span{xs.first, ys.first, xs.last, ys.last};
    for (const Answer& answer : m_answers) {
        if (answer.span == span) return answer.opaque;
    }
    const bool opaque = allSet(span);
    m_answers[m_nextAnswer] = Answer{span, opaque};
    m_nextAnswer = (m_nextAnswer + 1) % kRememberedAnswers;
    return opaque;
}

bool OpaqueTexels::allSet(const Span& span) const {
    const int x0 = span.x0, y0 = span.y0, x1 = span.x1, y1 = span.y1;
    const size_t firstWord = static_cast<size_t>(x0 / kWordBits);
    const size_t lastWord = static_cast<size_t>(x1 / kWordBits);
    const uint64_t firstMask = ~uint64_t{0} << (x0 % kWordBits);
    const uint64_t lastMask = ~uint64_t{0} >> (kWordBits - 1 - x1 % kWordBits);
    for (int y = y0; y <= y1; ++y) {
        const uint64_t* row = &m_bits[static_cast<size_t>(y) * m_wordsPerRow];
        for (size_t w = firstWord; w <= lastWord; ++w) {
            uint64_t mask = ~uint64_t{0};
            if (w == firstWord) mask &= firstMask;
            if (w == lastWord) mask &= lastMask;
            if ((row[w] & mask) != mask) return false;
        }
    }
    return true;
}

}  // namespace engine
