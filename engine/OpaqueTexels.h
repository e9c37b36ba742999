#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RenderTypes.h"

namespace engine {

// Which texels of a picture are fully opaque (alpha 255), one bit a texel, so that a draw can ask
// whether everything its texture coordinates may sample is opaque. Empty (nothing opaque) for a
// picture whose pixels are not known, such as a render target.
class OpaqueTexels {
public:
    OpaqueTexels() = default;
    // `pixels`: `width` × `height` of `format`, rows tightly packed, row 0 first (texture coordinate
    // v = 0). A8 counts its alpha, as it is drawn as white with that alpha.
    OpaqueTexels(const uint8_t* pixels, PixelFormat format, int width, int height);

    // Whether every texel that a sample at texture coordinates between `a` and `b` (per axis, either
    // order) can read has alpha 255: with linear filtering a sample reads the two texels nearest it
    // along each axis, with nearest filtering one of those; coordinates clamp to the edge as the
    // textures do. False when nothing is known.
    bool coversAll(const Tex2F& a, const Tex2F& b) const;

private:
    // Texels x0..x1 of rows y0..y1, inclusive and inside the picture.
    struct Span {
        int x0, y0, x1, y1;
        bool operator==(const Span& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
    };
    bool allSet(const Span& span) const;

    // The answers to the last few questions: a sprite asks the same one every frame, and the answer
    // for a large opaque picture reads all its bits. An empty slot holds a span no question has.
    static constexpr size_t kRememberedAnswers = 8;
    struct Answer {
        Span span{-1, -1, -1, -1};
        bool opaque = false;
    };
    mutable std::array<Answer, kRememberedAnswers> m_answers{};
    mutable size_t m_nextAnswer = 0;

    int m_width = 0;
    int m_height = 0;
    size_t m_wordsPerRow = 0;
    std::vector<uint64_t> m_bits;  // row-major, bit x % 64 of word x / 64: texel x is opaque
};

}  // namespace engine
