// Fixed vectors of the key fold, the cipher and the digests. Save files on players' devices were
// written with these exact results: a vector that fails here means the constants or the algorithms
// changed, which breaks every existing save file. Mend the code, never the vector.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ccx/CCxALogicCipherDef.h"
#include "ccx/CCxUserDefaultLLE.h"
#include "progress/CxUserDefaultALC.h"

namespace {

using ccx::CCxALogicCipherDef;
using ccx::CCxValue64;

// The cipher vectors below hold for this pass code and seed only; changing either makes their
// expected numbers meaningless. Its 17 characters also leave the key fold an incomplete last word.
const char kPassCode[] = "zellrun-test-pass";
const CCxValue64 kSeed = {0x89ABCDEFu, 0x01234567u};

TEST(ALogicVectors, KeyFold) {
    CCxValue64 passKey;
    // strlen leaves out the terminating zero, which would otherwise be folded in and change the
    // key.
    CCxALogicCipherDef::makePasscode(&passKey, kPassCode, static_cast<unsigned>(std::strlen(kPassCode)));
    EXPECT_EQ(passKey, (CCxValue64{0x49680435u, 0x5C4F6063u}));

    // The bytes of kSeed, low word first and each word little-endian: 0x89ABCDEF becomes EF CD AB
    // 89.
    const unsigned char seedBytes[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    CCxValue64 seedKey;
    CCxALogicCipherDef::makePasscode(&seedKey, seedBytes, 8);
    EXPECT_EQ(seedKey, (CCxValue64{0x6622EE22u, 0x6622EE22u}));
}

TEST(ALogicVectors, CipheredIntegers) {
    CxUserDefaultALC store;
    store.setPassCode(kPassCode, kSeed);
    // Zero, one, an ordinary number, the top bit alone and all bits set.
    const struct {
        unsigned value, cipher;
    } vectors[] = {
        {0u, 0xC2311377u},          {1u, 0xE230D377u},          {12345u, 0xE035D377u},
        {0x80000000u, 0xC23113B7u}, {0xFFFFFFFFu, 0x57EDFC57u},
    };
    for (const auto& v : vectors) {
        unsigned cipher = 0;
        ASSERT_TRUE(store.getCipheredInteger(&cipher, v.value));
        EXPECT_EQ(cipher, v.cipher) << v.value;
        unsigned plain = 0;
        // Restores from the listed cipher and not from the one just computed, so each direction is
        // held to the vector by itself; a matching change to both would still fail.
        ASSERT_TRUE(store.getRestoredInteger(&plain, v.cipher));
        EXPECT_EQ(plain, v.value) << v.value;
    }
}

TEST(ALogicVectors, CipheredBuffer) {
    CCxValue64 passKey, seedKey;
    // encode takes finished keys, so pass code and seed are folded here by hand.
    CCxALogicCipherDef::makePasscode(&passKey, kPassCode, static_cast<unsigned>(std::strlen(kPassCode)));
    const unsigned char seedBytes[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    CCxALogicCipherDef::makePasscode(&seedKey, seedBytes, 8);

    unsigned char plain[40];
    // Bytes 1 to 40, ten whole words, as the cipher takes no other lengths than multiples of four.
    for (unsigned i = 0; i < sizeof plain; ++i) plain[i] = static_cast<unsigned char>(i + 1);
    const unsigned char expected[40] = {
        0xf5, 0xd1, 0x70, 0xe2, 0x65, 0xcc, 0x83, 0x0d, 0x41, 0x42, 0x1a, 0xf3, 0xe3, 0x0f,
        0xa3, 0x88, 0xf8, 0x25, 0xd2, 0x8a, 0x0e, 0x5b, 0xbe, 0x6c, 0x55, 0x7e, 0x8b, 0x86,
        0x24, 0x4d, 0xc6, 0xce, 0x7a, 0xd0, 0x45, 0xc6, 0xe1, 0x71, 0x62, 0x42,
    };
    unsigned char cipher[40] = {};
    ASSERT_TRUE(CCxALogicCipherDef::encode(cipher, plain, sizeof plain, &passKey, &seedKey));
    EXPECT_EQ(std::memcmp(cipher, expected, sizeof cipher), 0);
    unsigned char back[40] = {};
    ASSERT_TRUE(CCxALogicCipherDef::decode(back, cipher, sizeof cipher, &passKey, &seedKey));
    EXPECT_EQ(std::memcmp(back, plain, sizeof back), 0);
}

TEST(ALogicVectors, Digests) {
    const char text[] = "The quick brown fox jumps over the lazy dog";
    // 43 bytes without the terminating zero, so both digests also have to deal with an incomplete
    // last word.
    const unsigned len = sizeof text - 1;
    CCxValue64 d;
    CCxALogicCipherDef::getDigestV2(&d, text, len);
    EXPECT_EQ(d, (CCxValue64{0xD6B39E51u, 0x133AA000u}));
    CCxALogicCipherDef::getDigest(&d, text, len);
    EXPECT_EQ(d, (CCxValue64{0xD2FDEB03u, 0xF82DACD4u}));

    // Six little-endian words, as the save data digests a stage record.
    const unsigned char words[24] = {7, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x30, 0x1b, 0x0f, 0, 12, 0, 0, 0};
    // The words are 7, 1, 1, 0, 990000 (bytes 30 1b 0f 00) and 12. No pass code is set on this
    // store: the digest does without one.
    CxUserDefaultALC store;
    EXPECT_EQ(store.getDigest(words, sizeof words), (CCxValue64{0xD2B3E719u, 0x5427EA45u}));

    // Length 0 with a valid pointer is not refused as null input is; it writes the digest of no
    // bytes, which is not zero.
    CCxALogicCipherDef::getDigestV2(&d, text, 0);
    EXPECT_EQ(d, (CCxValue64{0xF3BCC908u, 0x6A09E667u}));
    CCxALogicCipherDef::getDigest(&d, text, 0);
    EXPECT_EQ(d, (CCxValue64{0x84CAA73Bu, 0xBB67AE85u}));
}

TEST(ALogicVectors, LightCipher) {
    ccx::CCxUserDefaultLLE store;
    store.setPassCode(kPassCode, kSeed);
    unsigned cipher = 0;
    ASSERT_TRUE(store.getCipheredInteger(&cipher, 12345u));
    // The same pass code, seed and value give 0xE035D377 in CxUserDefaultALC, so values of the two
    // stores cannot be exchanged.
    EXPECT_EQ(cipher, 920467555u);
}

}  // namespace
