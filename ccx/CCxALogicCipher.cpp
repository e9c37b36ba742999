/*
 * Ciphers and deciphers a buffer word by word under a state that changes as it goes. Beginning
 * fills the state from two keys, or copies one made earlier, and notes the input; run then passes
 * each word through eight primitives picked and keyed by the state, and stirs the state with the
 * plain and the enciphered word. Both directions share that loop. A further call continues where
 * the last one stopped, so an input given in pieces must be taken in order.
 */
#include "ccx/CCxALogicCipher.h"

#include <cstdint>

#include "ccx/CCxALogicConstants.h"

namespace ccx {

namespace {

uint32_t lo16(uint32_t w) { return w & 0xFFFFu; }
uint32_t hi16(uint32_t w) { return w >> 16; }
uint32_t halves(uint32_t lo, uint32_t hi) { return (lo & 0xFFFFu) | ((hi & 0xFFFFu) << 16); }

uint32_t ror32(uint32_t v, unsigned n) { n &= 31; return n ? (v >> n) | (v << (32 - n)) : v; }
uint32_t rol32(uint32_t v, unsigned n) { n &= 31; return n ? (v << n) | (v >> (32 - n)) : v; }
uint32_t ror16(uint32_t v, unsigned n) { n &= 15; return n ? ((v >> n) | (v << (16 - n))) & 0xFFFFu : v & 0xFFFFu; }
uint32_t rol16(uint32_t v, unsigned n) { n &= 15; return n ? ((v << n) | (v >> (16 - n))) & 0xFFFFu : v & 0xFFFFu; }

// Assembled byte by byte, so the host's byte order does not matter and p needs no alignment;
// updateState relies on that for its odd offsets.
uint32_t loadLE(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLE(unsigned char* p, uint32_t w) {
    p[0] = static_cast<unsigned char>(w);
    p[1] = static_cast<unsigned char>(w >> 8);
    p[2] = static_cast<unsigned char>(w >> 16);
    p[3] = static_cast<unsigned char>(w >> 24);
}

using Primitive = uint32_t (*)(uint32_t, uint32_t);

// Both tables in the index order of the primitives; DEC[i] undoes ENC[i] for the same operand.
const Primitive kEncode[8] = {func_encode_xor,      func_encode_addsub32, func_encode_addsub16,
                              func_encode_rotate32, func_encode_rotate16, func_encode_bswap,
                              func_encode_reverse,  func_encode_bitreverse};
const Primitive kDecode[8] = {func_encode_xor,      func_decode_addsub32, func_decode_addsub16,
                              func_decode_rotate32, func_decode_rotate16, func_encode_bswap,
                              func_encode_reverse,  func_encode_bitreverse};

// Half-open ranges, so buffers that merely touch do not overlap: with len 4, addresses 100 and 104
// fail the second test, 104 < 104.
bool overlaps(const unsigned char* a, const unsigned char* b, unsigned len) {
    const auto x = reinterpret_cast<uintptr_t>(a);
    const auto y = reinterpret_cast<uintptr_t>(b);
    return x < y + len && y < x + len;
}

}  // namespace

uint32_t func_encode_xor(uint32_t a, uint32_t b) { return a ^ b; }
uint32_t func_encode_addsub32(uint32_t a, uint32_t b) { return a + b; }
uint32_t func_decode_addsub32(uint32_t c, uint32_t b) { return c - b; }
// The halves trade places and each sum drops its carry: a = 0x0001FFFF with b = 0x00010001 gives
// low 1 + 1 = 2 and high 0xFFFF + 1 = 0. Decoding takes 0 - 1 = 0xFFFF as the low half and 2 - 1 =
// 1 as the high one, which is a again.
uint32_t func_encode_addsub16(uint32_t a, uint32_t b) { return halves(hi16(a) + lo16(b), lo16(a) + hi16(b)); }
uint32_t func_decode_addsub16(uint32_t c, uint32_t b) { return halves(hi16(c) - hi16(b), lo16(c) - lo16(b)); }
uint32_t func_encode_rotate32(uint32_t a, uint32_t b) { return ror32(a, b & 31); }
uint32_t func_decode_rotate32(uint32_t c, uint32_t b) { return rol32(c, b & 31); }
uint32_t func_encode_rotate16(uint32_t a, uint32_t b) {
    return halves(ror16(hi16(a), b & 15), ror16(lo16(a), (b >> 16) & 15));
}
uint32_t func_decode_rotate16(uint32_t c, uint32_t b) {
    return halves(rol16(hi16(c), (b >> 16) & 15), rol16(lo16(c), b & 15));
}

uint32_t func_encode_bswap(uint32_t a, uint32_t) {
    return (a >> 24) | ((a >> 8) & 0xFF00u) | ((a << 8) & 0xFF0000u) | (a << 24);
}

uint32_t func_encode_reverse(uint32_t a, uint32_t) { return ~a; }

// Only b decides which bits flip, so a second call with the same b restores a. Repeated flips
// cancel in pairs: b = 1 flips bit 1 once, bit 0 three times and bit 16 four times, giving a ^ 3.
uint32_t func_encode_bitreverse(uint32_t a, uint32_t b) {
    for (unsigned k = 0; k < 4; ++k) {
        a ^= 1u << ((b >> (4 * k)) & 15);              // a low nibble names a bit of 0..15
        a ^= 1u << (16 + ((b >> (16 + 4 * k)) & 15));  // a high nibble names a bit of 16..31
    }
    return a;
}

uint32_t CCxALogicCipher::stateWord(unsigned offset) const { return loadLE(&m_state.bytes[offset]); }
void CCxALogicCipher::setStateWord(unsigned offset, uint32_t word) { storeLE(&m_state.bytes[offset], word); }

CCxALogicCipher::StartState CCxALogicCipher::makeStartState(const CCxValue64& key1, const CCxValue64& key2) {
    CCxALogicCipher cipher;
    for (unsigned slot = 0; slot < kStateSize / 8; ++slot) {
        const CCxValue64& key = slot % 2 == 0 ? key2 : key1;
        cipher.setStateWord(slot * 8, key.low);
        cipher.setStateWord(slot * 8 + 4, key.high);
    }
    for (int i = 0; i < 10; ++i) cipher.updateState(key2.high, key2.low);
    return cipher.m_state;
}

bool CCxALogicCipher::acceptsInput(const void* src, unsigned len) {
    return src && static_cast<int32_t>(len) > 0 && len % 4 == 0;
}

bool CCxALogicCipher::begin(const void* src, unsigned len, const CCxValue64* key1, const CCxValue64* key2) {
    return key1 && key2 && acceptsInput(src, len) && begin(src, len, makeStartState(*key1, *key2));
}

bool CCxALogicCipher::begin(const void* src, unsigned len, const StartState& start) {
    if (!acceptsInput(src, len)) return false;
    m_state = start;
    // Only the pointer is kept, so the caller's buffer must stay valid until its last word has
    // been processed.
    m_source = static_cast<const unsigned char*>(src);
    m_remaining = len;
    return true;
}

void CCxALogicCipher::updateState(uint32_t x, uint32_t y) {
    unsigned char* s = m_state.bytes;
    // Read first, because the steps below overwrite the state and t must come from its contents on
    // entry.
    const uint32_t w0 = stateWord(0);
    const uint32_t w1 = stateWord(4);
    unsigned char t[8];
    storeLE(t, func_encode_bitreverse(x, w0 ^ alogic::kStateMask1));
    storeLE(t + 4, func_encode_bitreverse(y, w1 ^ alogic::kStateMask2));

    // Substitution walk: overwrite bytes picked by the state itself with bytes of t.
    unsigned e = 1;
    for (int step = 0; step < 20 && e < kStateSize; ++step) {
        s[e] = t[(s[e] & 7) ^ alogic::kSubstitutionMask];
        // Moves on by 1 to 8 bytes. If the previous move was 1, the byte read here is the one that
        // step replaced.
        e += (s[e - 1] & 7) + 1;
    }

    // Reverse and complement the four bytes at eight offsets named by t.
    for (unsigned i = 0; i < 8; ++i) {
        unsigned o = t[i] & 127;
        // A whole word fits at offset 76 at the latest, and masking with 76 cannot exceed that:
        // 127 becomes 76, 80 becomes 64. Offsets may repeat or overlap, so the order of i matters.
        if (o > kStateSize - 4) o = t[i] & 76;
        setStateWord(o, ~func_encode_bswap(stateWord(o), 0));
    }

    // Forward, then backward chain: each word at p takes the XOR with the word one byte further.
    for (unsigned p = 0; p <= kStateSize - 5; ++p) setStateWord(p, stateWord(p) ^ stateWord(p + 1));
    // Runs p from 75 down to 0, as the word at p + 1 must end inside the state. Neighbouring words
    // share three bytes, so each step builds on what the one before it wrote.
    for (unsigned p = kStateSize - 4; p-- > 0;) setStateWord(p, stateWord(p) ^ stateWord(p + 1));
}

unsigned CCxALogicCipher::run(void* out, unsigned len, bool encoding) {
    unsigned char* dst = static_cast<unsigned char*>(out);
    if (!dst || len == 0 || len % 4 != 0 || !m_source || m_remaining == 0) return 0;
    // Working in place is possible because each word is loaded before its result is stored. The
    // test covers the full len even when less input remains.
    if (dst != m_source && overlaps(dst, m_source, len)) return 0;
    const unsigned n = len < m_remaining ? len : m_remaining;
    for (unsigned i = 0; i < n; i += 4) {
        const uint32_t in = loadLE(m_source);
        uint32_t f = in;
        if (encoding) {
            for (unsigned j = 0; j < 8; ++j) f = kEncode[m_state.bytes[j] & 7](f, stateWord(16 + 4 * j));
        } else {
            // The last primitive applied is undone first. The state stays fixed within a word, so
            // the choices and operands match the encoder's.
            for (unsigned j = 8; j-- > 0;) f = kDecode[m_state.bytes[j] & 7](f, stateWord(16 + 4 * j));
        }
        storeLE(dst + i, f);
        m_source += 4;
        // The state after the input's last word is never used (the next input begins afresh), and
        // stirring it is most of a word's work: a save ciphers every integer as an input of its own.
        if (i + 4 == m_remaining) break;
        if (encoding) {
            updateState(in, f);
        } else {
            // Here f is the plain word, so the arguments arrive in the encoder's order and both
            // sides reach the same state.
            updateState(f, in);
        }
    }
    m_remaining -= n;
    return n;
}

unsigned CCxALogicCipher::encode(void* out, unsigned len) { return run(out, len, true); }
unsigned CCxALogicCipher::decode(void* out, unsigned len) { return run(out, len, false); }

}  // namespace ccx
