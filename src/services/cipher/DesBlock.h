// The DES block cipher (FIPS 46), step by step. Bits are numbered from 1 at the most significant end, and a
// value of fewer than 64 bits sits at the low end of its integer.
#pragma once

#include <cstdint>

namespace vortle {

inline constexpr int kDesRounds = 16;

struct DesSubKeys {
    std::uint64_t ofRound[kDesRounds];
};

extern "C" {

/// Picks the `count` bits that the table names out of a value `width` bits wide.
std::uint64_t KdvMapTrueBits(std::uint64_t bits, int width, const std::uint8_t* table, int count);
/// The 56 bits of a key without its parity bits, permuted.
std::uint64_t KdvCreateKeyPlus(std::uint64_t key);
DesSubKeys KdvCreateSubKeys(std::uint64_t key);
std::uint64_t KdvCreateInitialPermutation(std::uint64_t block);
/// What substitution box 0 to 7 makes of six bits.
unsigned KdvGetSBoxNibble(int box, unsigned sixBits);
/// Takes 48 bits through the eight boxes, giving 32.
std::uint32_t KdvMapThroughSBox(std::uint64_t bits);
std::uint64_t KdvEncode64Bits(std::uint64_t block, const DesSubKeys* keys, bool decrypt);
}

}  // namespace vortle
