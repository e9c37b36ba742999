#pragma once
#include <cstdint>

#include "ccx/CCxValue64.h"

namespace ccx {

// The eight keyed, reversible primitives of the cipher. Encoding functions take a value a and an
// operand b, decoding functions the enciphered value c and the same operand; "lo" and "hi" are the
// 16-bit halves. Self-inverse operations decode with their encoding function.
uint32_t func_encode_xor(uint32_t a, uint32_t b);         // a ^ b
uint32_t func_encode_addsub32(uint32_t a, uint32_t b);    // a + b
uint32_t func_decode_addsub32(uint32_t c, uint32_t b);    // c - b
uint32_t func_encode_addsub16(uint32_t a, uint32_t b);    // lo = a.hi + b.lo, hi = a.lo + b.hi
uint32_t func_decode_addsub16(uint32_t c, uint32_t b);    // lo = c.hi - b.hi, hi = c.lo - b.lo
uint32_t func_encode_rotate32(uint32_t a, uint32_t b);    // a rotated right by b & 31
uint32_t func_decode_rotate32(uint32_t c, uint32_t b);    // c rotated left by b & 31
uint32_t func_encode_rotate16(uint32_t a, uint32_t b);    // lo = a.hi ror16 (b & 15), hi = a.lo ror16 ((b >> 16) & 15)
uint32_t func_decode_rotate16(uint32_t c, uint32_t b);    // lo = c.hi rol16 ((b >> 16) & 15), hi = c.lo rol16 (b & 15)
uint32_t func_encode_bswap(uint32_t a, uint32_t b);       // the bytes of a reversed
uint32_t func_encode_reverse(uint32_t a, uint32_t b);     // ~a
uint32_t func_encode_bitreverse(uint32_t a, uint32_t b);  // flips bit n per low nibble n, bit 16 + n per high nibble n

// A stream cipher over 32-bit little-endian words: each word passes through eight of the primitives,
// chosen and keyed by an 80-byte state that is stirred after every word by the plain word and the
// enciphered word. A decoder that begins with the same two keys stays in step with the encoder.
class CCxALogicCipher {
public:
    static constexpr unsigned kStateSize = 80;

    // The state block as begin() leaves it for two keys. It depends on the keys only, so a caller
    // that ciphers many short inputs under the same keys can make it once and begin from it.
    struct StartState {
        unsigned char bytes[kStateSize];
    };
    static StartState makeStartState(const CCxValue64& key1, const CCxValue64& key2);

    // Sets up the state from the two keys and takes `len` bytes at `src` as the input. Refuses
    // (false, nothing changed) a null source or key, a length of 0 or less as a signed number, or
    // one that is not a multiple of 4.
    bool begin(const void* src, unsigned len, const CCxValue64* key1, const CCxValue64* key2);
    // The same from a state made by makeStartState.
    bool begin(const void* src, unsigned len, const StartState& start);
    // Enciphers up to `len` bytes of the remaining input into `out`; the number of bytes processed,
    // 0 when refused (null output, a length of 0 or not a multiple of 4, nothing begun or left, or an
    // output that overlaps the input without being the input itself).
    unsigned encode(void* out, unsigned len);
    // The same, deciphering.
    unsigned decode(void* out, unsigned len);

private:
    static bool acceptsInput(const void* src, unsigned len);
    unsigned run(void* out, unsigned len, bool encoding);
    void updateState(uint32_t x, uint32_t y);
    uint32_t stateWord(unsigned offset) const;
    void setStateWord(unsigned offset, uint32_t word);

    StartState m_state = {};
    const unsigned char* m_source = nullptr;  // null until begun
    unsigned m_remaining = 0;
};

}  // namespace ccx
