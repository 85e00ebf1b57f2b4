// DES over a buffer, in passes that alternate between two keys and between encrypting and decrypting: one
// pass is plain DES, three are two-key triple DES. An old cipher, not fit to guard anything of value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vortle {

inline constexpr std::size_t kDesBlockSize = 8;

struct DesOptions {
    std::uint8_t firstKey[kDesBlockSize];
    std::uint8_t secondKey[kDesBlockSize];
    int passes = 1;
    bool decrypt = false;
    /// Adds PKCS#5 padding, or removes it. A text that does not fill its last block is always padded.
    bool padded = false;
};

// Both return the number of bytes written, or -1 when there is no pass or the input cannot be decrypted.
// `output` needs room for two blocks more than the input.
extern "C" {

/// Each block on its own (ECB).
std::ptrdiff_t KdvDoDES(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                        const DesOptions* options);
/// Chained blocks (CBC), behind a first block that holds the random initialisation vector, encrypted.
std::ptrdiff_t KdvDoDES2(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                         const DesOptions* options);
}

}  // namespace vortle
