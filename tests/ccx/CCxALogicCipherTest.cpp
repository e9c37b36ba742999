/*
 * Checks the cipher from its word primitives up to whole buffers, and the key fold and digests at
 * their edges. CCxALogicCipher works as a stream: begin takes the input, its length in bytes and
 * two keys, and each encode or decode call then writes the next piece and returns the bytes done,
 * or 0 when refused or finished. CCxALogicCipherDef does the same in one call, and its result
 * serves as the reference for the stream.
 */
#include "ccx/CCxALogicCipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ccx/CCxALogicCipherDef.h"

namespace {

using ccx::CCxALogicCipher;
using ccx::CCxALogicCipherDef;
using ccx::CCxValue64;

const CCxValue64 kKey1 = {0x01020304u, 0xA0B0C0D0u};
const CCxValue64 kKey2 = {0x55AA55AAu, 0x12345678u};

TEST(CCxALogicPrimitives, EachDecodingUndoesItsEncoding) {
    using F = uint32_t (*)(uint32_t, uint32_t);
    // The two tables pair up by index. Xor, bswap, reverse and bitreverse undo themselves, so the
    // same function stands in both; the add and rotate primitives need a separate decoder.
    const F enc[8] = {ccx::func_encode_xor,      ccx::func_encode_addsub32, ccx::func_encode_addsub16,
                      ccx::func_encode_rotate32, ccx::func_encode_rotate16, ccx::func_encode_bswap,
                      ccx::func_encode_reverse,  ccx::func_encode_bitreverse};
    const F dec[8] = {ccx::func_encode_xor,      ccx::func_decode_addsub32, ccx::func_decode_addsub16,
                      ccx::func_decode_rotate32, ccx::func_decode_rotate16, ccx::func_encode_bswap,
                      ccx::func_encode_reverse,  ccx::func_encode_bitreverse};
    // The fixed seed gives the same pairs on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int n = 0; n < 5000; ++n) {
        const uint32_t a = static_cast<uint32_t>(random()), b = static_cast<uint32_t>(random());
        for (int i = 0; i < 8; ++i) ASSERT_EQ(dec[i](enc[i](a, b), b), a) << "primitive " << i;
    }
}

TEST(CCxALogicPrimitives, ComputeWhatTheirNamesSay) {
    EXPECT_EQ(ccx::func_encode_xor(0xF0F0F0F0u, 0x0FF00FF0u), 0xFF00FF00u);
    EXPECT_EQ(ccx::func_encode_addsub32(0xFFFFFFFFu, 2), 1u);
    EXPECT_EQ(ccx::func_encode_addsub16(0x00010002u, 0x00300040u), 0x00320041u);  // halves swap, then add
    // The swap gives 0x0000FFFF; the low half plus 1 becomes 0 and its carry is dropped, where a
    // 32-bit add would leave 0x00010000.
    EXPECT_EQ(ccx::func_encode_addsub16(0xFFFF0000u, 0x00000001u), 0x00000000u);  // each half wraps alone
    // The count is taken modulo 32, so 33 turns by one, and to the right: bit 0 comes round to bit
    // 31.
    EXPECT_EQ(ccx::func_encode_rotate32(0x00000001u, 33), 0x80000000u);
    // Count 0 is an edge of its own, as a rotate made of two shifts would shift by 32, which C++
    // leaves undefined.
    EXPECT_EQ(ccx::func_encode_rotate32(0x12345678u, 0), 0x12345678u);
    // Turned right by one, the halves 0x0001 and 0x0002 become 0x8000 and 0x0001; the result holds
    // them swapped.
    EXPECT_EQ(ccx::func_encode_rotate16(0x00010002u, 0x00010001u), 0x00018000u);
    EXPECT_EQ(ccx::func_encode_bswap(0x11223344u, 0), 0x44332211u);
    EXPECT_EQ(ccx::func_encode_reverse(0x0000FFFFu, 0), 0xFFFF0000u);
    // Low nibbles 1, 2, 3, 3 flip bits 1 and 2 (bit 3 twice); high nibbles 0, 0, 15, 0 flip bit 16
    // three times and bit 31 once.
    EXPECT_EQ(ccx::func_encode_bitreverse(0, 0x0F003321u), 0x80010006u);
}

TEST(CCxALogicCipher, BeginRefusesBadArguments) {
    uint32_t words[2] = {1, 2};
    CCxALogicCipher cipher;
    EXPECT_FALSE(cipher.begin(words, 0, &kKey1, &kKey2));
    // Lengths are in bytes and must be whole 32-bit words, so 6 is refused. The next length,
    // 0x80000000, is a multiple of four and fails by its size alone.
    EXPECT_FALSE(cipher.begin(words, 6, &kKey1, &kKey2));
    EXPECT_FALSE(cipher.begin(words, 0x80000000u, &kKey1, &kKey2));  // negative as a signed number
    EXPECT_FALSE(cipher.begin(nullptr, 8, &kKey1, &kKey2));
    EXPECT_FALSE(cipher.begin(words, 8, nullptr, &kKey2));
    EXPECT_FALSE(cipher.begin(words, 8, &kKey1, nullptr));
    uint32_t out[2];
    EXPECT_EQ(cipher.encode(out, 8), 0u);  // nothing begun
    // The same object accepts good arguments after all these refusals, so a failed begin does not
    // spoil it.
    EXPECT_TRUE(cipher.begin(words, 8, &kKey1, &kKey2));
}

TEST(CCxALogicCipher, EncodeRefusesBadOutputs) {
    uint32_t buffer[4] = {1, 2, 3, 4};
    CCxALogicCipher cipher;
    // Only words 0 and 1 are input; words 2 and 3 are the free room beside it.
    ASSERT_TRUE(cipher.begin(buffer, 8, &kKey1, &kKey2));
    EXPECT_EQ(cipher.encode(nullptr, 8), 0u);
    EXPECT_EQ(cipher.encode(buffer + 2, 0), 0u);
    EXPECT_EQ(cipher.encode(buffer + 2, 6), 0u);
    // Words 1 and 2 would be written while word 1 is still input. Exactly the input's start is
    // allowed, as the in-place test shows.
    EXPECT_EQ(cipher.encode(buffer + 1, 8), 0u);  // overlaps the input without being it
    EXPECT_EQ(cipher.decode(buffer + 1, 8), 0u);
    EXPECT_EQ(buffer[1], 2u);
    // All 8 bytes are still available here, so the refused calls above did not use up any of the
    // stream.
    EXPECT_EQ(cipher.encode(buffer + 2, 8), 8u);  // beside the input: fine
    EXPECT_EQ(cipher.encode(buffer + 2, 8), 0u);  // nothing left
}

TEST(CCxALogicCipher, EnciphersInPlaceAndInPieces) {
    std::vector<uint32_t> plain(16);
    // The product is cut to its low 32 bits, which gives the same words whether size_t has 32 or
    // 64 bits.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint32_t>(i * 2654435761u);
    const unsigned len = static_cast<unsigned>(plain.size() * 4);

    std::vector<uint32_t> whole(plain.size());
    ASSERT_TRUE(CCxALogicCipherDef::encode(whole.data(), plain.data(), len, &kKey1, &kKey2));
    EXPECT_NE(whole, plain);

    std::vector<uint32_t> inPlace = plain;
    CCxALogicCipher cipher;
    // encode is not given the input again: it reads what begin was handed, so that buffer has to
    // stay in place until the stream is finished.
    ASSERT_TRUE(cipher.begin(inPlace.data(), len, &kKey1, &kKey2));
    EXPECT_EQ(cipher.encode(inPlace.data(), len), len);
    EXPECT_EQ(inPlace, whole);

    // The same stream in pieces: 12 bytes, then the rest, asking for more than is left (both
    // buffers have room for the request, so that the ranges checked for overlap lie inside them).
    std::vector<uint32_t> paddedPlain = plain, pieces(plain.size() + 100);
    paddedPlain.resize(pieces.size());
    // A second begin restarts the used object. The length is still the 64 bytes of plain, so the
    // padding is room only and not part of the stream.
    ASSERT_TRUE(cipher.begin(paddedPlain.data(), len, &kKey1, &kKey2));
    EXPECT_EQ(cipher.encode(pieces.data(), 12), 12u);
    // Asks for 64 - 12 + 400 = 452 bytes, exactly the 113 words left after the first three, and
    // gets the 52 that remain in the stream.
    EXPECT_EQ(cipher.encode(pieces.data() + 3, len - 12 + 4 * 100), len - 12);
    pieces.resize(plain.size());
    EXPECT_EQ(pieces, whole);

    std::vector<uint32_t> back(plain.size());
    ASSERT_TRUE(CCxALogicCipherDef::decode(back.data(), whole.data(), len, &kKey1, &kKey2));
    EXPECT_EQ(back, plain);
}

TEST(CCxALogicCipher, OtherKeysGiveOtherResults) {
    const uint32_t value = 4242;
    uint32_t c1 = 0, c2 = 0, c3 = 0;
    ASSERT_TRUE(CCxALogicCipherDef::encode(&c1, &value, 4, &kKey1, &kKey2));
    ASSERT_TRUE(CCxALogicCipherDef::encode(&c2, &value, 4, &kKey1, &kKey2));
    EXPECT_EQ(c1, c2);
    // One flipped key bit has to change the result.
    const CCxValue64 otherKey2 = {kKey2.low ^ 1, kKey2.high};
    ASSERT_TRUE(CCxALogicCipherDef::encode(&c3, &value, 4, &kKey1, &otherKey2));
    EXPECT_NE(c3, c1);
    uint32_t wrong = 0;
    // Success speaks only for the arguments. A wrong key yields wrong words without an error, so a
    // caller that must notice needs a check of its own, such as a digest.
    EXPECT_TRUE(CCxALogicCipherDef::decode(&wrong, &c1, 4, &kKey1, &otherKey2));  // still succeeds
    EXPECT_NE(wrong, value);
}

TEST(CCxALogicCipherDef, FailuresLeaveTheOutputUnwritten) {
    const uint32_t in[2] = {1, 2};
    uint32_t out[2] = {77, 77};
    EXPECT_FALSE(CCxALogicCipherDef::encode(out, in, 6, &kKey1, &kKey2));
    EXPECT_FALSE(CCxALogicCipherDef::decode(out, in, 8, nullptr, &kKey2));
    EXPECT_FALSE(CCxALogicCipherDef::encode(out, nullptr, 8, &kKey1, &kKey2));
    EXPECT_EQ(out[0], 77u);
    EXPECT_EQ(out[1], 77u);
}

TEST(CCxALogicCipherDef, KeyFoldEdges) {
    CCxValue64 key = {1, 2};
    CCxALogicCipherDef::makePasscode(&key, "", 0);
    EXPECT_EQ(key, (CCxValue64{0, 0}));
    // Set again because the call before rewrote it; null input must then leave both words alone.
    key = {1, 2};
    CCxALogicCipherDef::makePasscode(&key, nullptr, 4);
    EXPECT_EQ(key, (CCxValue64{1, 2}));
    CCxALogicCipherDef::makePasscode(nullptr, "abc", 3);  // nothing to write: no crash
}

TEST(CCxALogicCipherDef, DigestEdges) {
    CCxValue64 v1 = {1, 2}, v2 = {3, 4};
    CCxALogicCipherDef::getDigest(&v1, nullptr, 4);
    CCxALogicCipherDef::getDigestV2(&v2, nullptr, 4);
    EXPECT_EQ(v1, (CCxValue64{1, 2}));
    EXPECT_EQ(v2, (CCxValue64{3, 4}));

    // One changed byte always changes digest V2; a partial last group counts in digest V1.
    unsigned char data[13];
    // 13 bytes do not fill whole words, so the loop below also changes the odd byte at the end.
    for (unsigned i = 0; i < sizeof data; ++i) data[i] = static_cast<unsigned char>(i * 37);
    CCxValue64 before, after, v1Before, v1After;
    CCxALogicCipherDef::getDigestV2(&before, data, sizeof data);
    CCxALogicCipherDef::getDigest(&v1Before, data, sizeof data);
    for (unsigned i = 0; i < sizeof data; ++i) {
        // Flips one bit and the line at the loop's end flips it back, so each round differs from
        // the first data in a single byte.
        data[i] ^= 0x10;
        CCxALogicCipherDef::getDigestV2(&after, data, sizeof data);
        CCxALogicCipherDef::getDigest(&v1After, data, sizeof data);
        EXPECT_NE(after, before) << i;
        EXPECT_NE(v1After, v1Before) << i;
        data[i] ^= 0x10;
    }
}

}  // namespace
