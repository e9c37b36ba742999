/*
 * Checks stores that add ciphered integers to the XML store: a direct key holds the number itself,
 * a ciphered key holds the number the cipher makes of it. Init supplies the document and
 * setPassCode the cipher's state, and the two are independent, so enciphering a bare integer needs
 * no document. Writing a ciphered key runs getCipheredInteger and stores its result; restoring
 * reads the stored number and runs getRestoredInteger on it. Both are virtual, so a subclass can
 * change what ciphered keys hold. m_keyPrefix is put before the key in each call and has to be set
 * before the keys it is meant for.
 */
#include "progress/CxUserDefaultALC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ccx/CCxALogicCipherDef.h"
#include "ccx/CCxUserDefaultALC.h"
#include "ccx/CCxUserDefaultLLE.h"
#include "support/TempDir.h"

namespace {

using ccx::CCxValue64;
using testsupport::readFile;
using testsupport::TempDir;

const char kPassCode[] = "0123456789abcdef";
const CCxValue64 kSeed = {0x2468ACE0u, 0x13579BDFu};

TEST(CxUserDefaultALC, DirectAndCipheredKeysRoundTripThroughTheFile) {
    TempDir dir;
    const std::string path = dir.file("UserDefault.xml");
    // The values lie around the points where an unsigned number turns negative when stored as a
    // signed one, together with zero and the largest value.
    const unsigned values[] = {0u, 1u, 999u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    {
        CxUserDefaultALC store;
        ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
        store.setPassCode(kPassCode, kSeed);
        // The prefix becomes part of the element's name, so seed_L is stored as hdr_seed_L. It
        // stays in force until it is assigned again.
        store.m_keyPrefix = "hdr_";
        store.setDirectIntegerForKey("seed_L", kSeed.low);
        store.m_keyPrefix = "stg0007_";
        for (unsigned i = 0; i < std::size(values); ++i) {
            store.setDirectIntegerForKey(("d" + std::to_string(i)).c_str(), values[i]);
            ASSERT_TRUE(store.setCipheredIntegerForKey(("c" + std::to_string(i)).c_str(), values[i]));
        }
        ASSERT_TRUE(store.flush());
        store.purge();
    }
    const std::string text = readFile(path);
    EXPECT_NE(text.find("<hdr_seed_L>610839776</hdr_seed_L>"), std::string::npos) << text;
    EXPECT_NE(text.find("<stg0007_d5>-1</stg0007_d5>"), std::string::npos) << "all bits set as -1";
    EXPECT_NE(text.find("<stg0007_d4>-2147483648</stg0007_d4>"), std::string::npos);

    CxUserDefaultALC store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));
    // The new store gets the same pass code and seed as the one that wrote the file; with others
    // the ciphered keys would restore to different numbers without any failure.
    store.setPassCode(kPassCode, kSeed);
    store.m_keyPrefix = "stg0007_";
    for (unsigned i = 0; i < std::size(values); ++i) {
        unsigned direct = 1, restored = 1, raw = 0;
        store.getDirectIntegerForKey(&direct, ("d" + std::to_string(i)).c_str());
        EXPECT_EQ(direct, values[i]);
        ASSERT_TRUE(store.getRestoredIntegerForKey(&restored, ("c" + std::to_string(i)).c_str()));
        EXPECT_EQ(restored, values[i]);
        // Reading a ciphered key directly gives the stored number as it is. It must equal what
        // getCipheredInteger computes for the same value, which shows that the key's name and
        // prefix play no part in the cipher.
        store.getDirectIntegerForKey(&raw, ("c" + std::to_string(i)).c_str());
        unsigned expectedRaw = 0;
        ASSERT_TRUE(store.getCipheredInteger(&expectedRaw, values[i]));
        EXPECT_EQ(raw, expectedRaw);
    }
}

TEST(CxUserDefaultALC, AnotherPassCodeOrSeedRestoresOtherNumbersAndStillSucceeds) {
    CxUserDefaultALC store;
    // No file is needed here: a fresh start reads nothing and this test does not flush, so the
    // folder may be missing.
    ASSERT_TRUE(store.initWithFilePath("/nonexistent-folder/never-written.xml", false));
    store.setPassCode(kPassCode, kSeed);
    unsigned cipher = 0;
    ASSERT_TRUE(store.getCipheredInteger(&cipher, 31337u));
    unsigned again = 0;
    // Enciphering carries nothing over from one call to the next, so equal values give equal
    // numbers.
    ASSERT_TRUE(store.getCipheredInteger(&again, 31337u));
    EXPECT_EQ(again, cipher);

    // Only the case of the last letter differs. The restored number is wrong, yet the call returns
    // true: success does not tell a caller that the pass code was the right one.
    store.setPassCode("0123456789abcdeF", kSeed);
    unsigned restored = 0;
    EXPECT_TRUE(store.getRestoredInteger(&restored, cipher));
    EXPECT_NE(restored, 31337u);

    store.setPassCode(kPassCode, CCxValue64{kSeed.low + 1, kSeed.high});
    EXPECT_TRUE(store.getRestoredInteger(&restored, cipher));
    EXPECT_NE(restored, 31337u);
    unsigned otherCipher = 0;
    ASSERT_TRUE(store.getCipheredInteger(&otherCipher, 31337u));
    EXPECT_NE(otherCipher, cipher);  // the seed changes the enciphered number
}

TEST(CxUserDefaultALC, CiphersAsTheOneCallCipherDoes) {
    // The store begins every integer from a state prepared once per setPassCode.
    CxUserDefaultALC store;
    // The lengths run from empty through one and sixteen characters to seventeen.
    const char* const passCodes[] = {"", "a", kPassCode, "another pass code"};
    const CCxValue64 seeds[] = {{0, 0}, kSeed, {0xFFFFFFFFu, 0x80000000u}};
    for (const char* passCode : passCodes) {
        for (const CCxValue64& seed : seeds) {
            // One store serves all the combinations, so each call has to replace the state
            // prepared by the call before it completely.
            store.setPassCode(passCode, seed);
            CCxValue64 passKey, seedKey;
            ccx::CCxALogicCipherDef::makePasscode(&passKey, passCode, static_cast<unsigned>(std::strlen(passCode)));
            // The seed is turned into bytes with the low half first and the lowest byte of each
            // half first. For kSeed that gives E0 AC 68 24 DF 9B 57 13. Shifting keeps this order
            // the same on any machine.
            const unsigned char seedBytes[8] = {
                static_cast<unsigned char>(seed.low),       static_cast<unsigned char>(seed.low >> 8),
                static_cast<unsigned char>(seed.low >> 16), static_cast<unsigned char>(seed.low >> 24),
                static_cast<unsigned char>(seed.high),      static_cast<unsigned char>(seed.high >> 8),
                static_cast<unsigned char>(seed.high >> 16), static_cast<unsigned char>(seed.high >> 24)};
            ccx::CCxALogicCipherDef::makePasscode(&seedKey, seedBytes, 8);
            for (unsigned value : {0u, 7u, 123456789u, 0xFFFFFFFFu}) {
                // The starting values differ from one another, so a call that returned true
                // without writing its result would not pass the comparisons.
                unsigned fromStore = 0, oneCall = 1, restored = 2;
                ASSERT_TRUE(store.getCipheredInteger(&fromStore, value));
                ASSERT_TRUE(ccx::CCxALogicCipherDef::encode(&oneCall, &value, 4, &passKey, &seedKey));
                EXPECT_EQ(fromStore, oneCall);
                ASSERT_TRUE(store.getRestoredInteger(&restored, fromStore));
                EXPECT_EQ(restored, value);
            }
        }
    }
}

TEST(CxUserDefaultALC, AMissingCipheredKeyDeciphersZero) {
    CxUserDefaultALC store;
    ASSERT_TRUE(store.initWithFilePath("/nonexistent-folder/never-written.xml", false));
    store.setPassCode(kPassCode, kSeed);
    unsigned fromMissing = 0, fromZero = 1;
    ASSERT_TRUE(store.getRestoredIntegerForKey(&fromMissing, "missing"));
    ASSERT_TRUE(store.getRestoredInteger(&fromZero, 0));
    // A missing key reads as 0 and that 0 is then deciphered, so the result is whatever 0
    // deciphers to, not 0 itself.
    EXPECT_EQ(fromMissing, fromZero);
}

TEST(CxUserDefaultALC, TheDigestDependsOnTheBytesOnly) {
    const unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CxUserDefaultALC a, b;
    a.setPassCode(kPassCode, kSeed);
    b.setPassCode("other", CCxValue64{1, 2});
    b.m_keyPrefix = "x_";
    EXPECT_EQ(a.getDigest(bytes, 8), b.getDigest(bytes, 8));
    // The length counts as well: the first seven of the same bytes give another digest.
    EXPECT_NE(a.getDigest(bytes, 8), a.getDigest(bytes, 7));
}

TEST(CxUserDefaultALC, AfterPurgeReadsGiveZeroAndWritesLeaveNoTrace) {
    TempDir dir;
    const std::string path = dir.file("UserDefault.xml");
    CxUserDefaultALC store;
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), false));
    store.setPassCode(kPassCode, kSeed);
    store.setDirectIntegerForKey("kept", 5);
    store.purge();
    // Starting from 9 shows that the read writes a 0 for the missing key and does not leave the
    // variable alone.
    unsigned value = 9;
    store.getDirectIntegerForKey(&value, "kept");
    EXPECT_EQ(value, 0u);
    // There is no document at this point, so the value is dropped and not held back for the next
    // init, as the search for ghost below confirms.
    store.setDirectIntegerForKey("ghost", 6);
    ASSERT_TRUE(store.initWithFilePath(path.c_str(), true));  // no file yet: fresh
    store.setDirectIntegerForKey("real", 7);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(path).find("ghost"), std::string::npos);
    EXPECT_NE(readFile(path).find("<real>7</real>"), std::string::npos);
}

TEST(CxUserDefaultALC, ADamagedFileReadsAsZeros) {
    TempDir dir;
    const std::string path = dir.write("UserDefault.xml", "<userDefaultRoot><hdr_data_version>131074</hdr_data");
    CxUserDefaultALC store;
    EXPECT_FALSE(store.initWithFilePath(path.c_str(), true));
    store.m_keyPrefix = "hdr_";
    unsigned version = 1;
    store.getDirectIntegerForKey(&version, "data_version");
    // The number in the file is complete and only the closing tag is cut, but nothing is salvaged
    // from a document that does not parse. A caller sees the failure in init's result; the 0 alone
    // looks like a stored zero.
    EXPECT_EQ(version, 0u);
}

// A subclass that replaces the two cipher operations changes every ciphered key.
class PlainStore : public ccx::CCxUserDefaultALC {
public:
    // Adding one is easy to recognise in the stored value. Unsigned arithmetic wraps, so even
    // 0xFFFFFFFF, which becomes 0, is restored by the subtraction.
    bool getCipheredInteger(unsigned* out, unsigned value) const override {
        *out = value + 1;
        return true;
    }
    bool getRestoredInteger(unsigned* out, unsigned cipher) const override {
        *out = cipher - 1;
        return true;
    }
};

TEST(CCxUserDefaultALC, CipheredKeysGoThroughTheVirtualCipher) {
    PlainStore store;
    ASSERT_TRUE(store.initWithFilePath("/nonexistent-folder/never-written.xml", false));
    // The method is inherited, but it calls the override: 41 is stored as 42, and restoring takes
    // the one off again.
    ASSERT_TRUE(store.setCipheredIntegerForKey("k", 41));
    unsigned raw = 0, restored = 0;
    store.getDirectIntegerForKey(&raw, "k");
    EXPECT_EQ(raw, 42u);
    ASSERT_TRUE(store.getRestoredIntegerForKey(&restored, "k"));
    EXPECT_EQ(restored, 41u);

    ccx::CCxUserDefaultALC alc;
    CxUserDefaultALC game;
    alc.setPassCode(kPassCode, kSeed);
    game.setPassCode(kPassCode, kSeed);
    // Different starting values keep the final comparison from passing if neither call wrote
    // anything.
    unsigned a = 0, b = 1;
    ASSERT_TRUE(alc.getCipheredInteger(&a, 1234));
    ASSERT_TRUE(game.getCipheredInteger(&b, 1234));
    EXPECT_EQ(a, b);  // the toolkit's store and the game's cipher alike
}

TEST(CCxUserDefaultLLE, TheLightCipherRoundTrips) {
    ccx::CCxUserDefaultLLE store;
    ASSERT_TRUE(store.initWithFilePath("/nonexistent-folder/never-written.xml", false));
    store.setPassCode(kPassCode, kSeed);
    for (unsigned value : {0u, 1u, 77u, 0x80000000u, 0xFFFFFFFFu}) {
        unsigned cipher = 0, back = 0;
        ASSERT_TRUE(store.getCipheredInteger(&cipher, value));
        ASSERT_TRUE(store.getRestoredInteger(&back, cipher));
        EXPECT_EQ(back, value);
    }
    ASSERT_TRUE(store.setCipheredIntegerForKey("k", 5));  // through the virtual table
    unsigned raw = 0, expected = 0, restored = 0;
    store.getDirectIntegerForKey(&raw, "k");
    // The expected number is computed without touching the document, then compared with what the
    // key holds.
    ASSERT_TRUE(store.getCipheredInteger(&expected, 5));
    EXPECT_EQ(raw, expected);
    ASSERT_TRUE(store.getRestoredIntegerForKey(&restored, "k"));
    EXPECT_EQ(restored, 5u);

    ccx::CCxUserDefaultALC alc;
    alc.setPassCode(kPassCode, kSeed);
    unsigned alogic = 0;
    ASSERT_TRUE(alc.getCipheredInteger(&alogic, 5));
    // With pass code, seed and value all alike, the two ciphers still give different numbers, so
    // the class that writes a file's ciphered keys must also be the one that restores them.
    EXPECT_NE(alogic, expected);
}

}  // namespace
