#pragma once
#include <cstdint>

// The fixed constants of the ALogic cipher, of the key fold and of the two digests.
//
// NEVER CHANGE ANY OF THESE VALUES. Every save file ever written depends on them: its ciphered
// integers were enciphered under keys folded with them and its digests were computed with them.
// Changing one makes every existing save file fail to load (and be reset). tests/ccx/ pins them
// with test vectors; a failing vector there means a change here, not a test to update.

namespace ccx::alogic {

// makePasscode: the start position of each of the four passes over the data, in 0..7. Four passes
// always leave the XOR of the eight key bytes at 0; with exactly one odd start position the fold
// loses no more than that (inputs of 8 bytes that differ by eight equal bytes fold alike).
constexpr unsigned kPasscodeStart[4] = {5, 2, 0, 4};

// The state update: the masks M1 and M2 mixed into the two stirring words, and the index mask K
// of the substitution walk (0..7).
constexpr uint32_t kStateMask1 = 0x9E3779B9u;
constexpr uint32_t kStateMask2 = 0x7F4A7C15u;
constexpr unsigned kSubstitutionMask = 5;

// Digest V2 (the digest of the save data): the initial accumulator, the five distinct byte
// offsets (0..7) each data byte is XORed into, and the position step after data byte i,
// kDigestV2StepAddend + ((i % kDigestV2StepModulus) & kDigestV2StepMask).
constexpr uint64_t kDigestV2Initial = 0x6A09E667F3BCC908ull;
constexpr unsigned kDigestV2Offset[5] = {0, 1, 3, 4, 6};
constexpr unsigned kDigestV2StepAddend = 3;
constexpr unsigned kDigestV2StepModulus = 7;
constexpr unsigned kDigestV2StepMask = 3;

// Digest V1: the initial accumulator.
constexpr uint64_t kDigestV1Initial = 0xBB67AE8584CAA73Bull;

}  // namespace ccx::alogic
