/*
 * Encrypts or decrypts a byte buffer with DES, one 8-byte block at a time. Both entry points copy
 * the input and hand it to run, which calls encrypt or decrypt; these handle padding and the
 * initialisation vector around transformBlocks, and that sends each block through runPasses. The
 * work is done on the copy, so the output is written just on success and may overlap the input.
 */
#include "services/cipher/Des.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/base/Random.h"
#include "services/cipher/DesBlock.h"

namespace vortle {
namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Mode { Ecb, Cbc };

// Zero cannot mark a failure, as an empty text without padding gives zero bytes in ECB.
constexpr std::ptrdiff_t kFailed = -1;
constexpr int kByteValues = 256;

// The first byte becomes the most significant, to suit the bit numbering in DesBlock.h.
std::uint64_t readBlock(const std::uint8_t* bytes) {
    std::uint64_t block = 0;
    for (std::size_t index = 0; index < kDesBlockSize; ++index) block = block << 8 | bytes[index];
    return block;
}

void writeBlock(std::uint64_t block, std::uint8_t* bytes) {
    for (std::size_t index = kDesBlockSize; index-- > 0; block >>= 8) {
        bytes[index] = static_cast<std::uint8_t>(block);
    }
}

// Even passes use the first key, odd ones the second with the direction reversed. With three
// passes, encrypting runs encrypt, decrypt, encrypt with the first, second and first key;
// decrypting counts the passes down from 2 to 0 and runs decrypt, encrypt, decrypt.
std::uint64_t runPasses(std::uint64_t block, const std::array<DesSubKeys, 2>& keys,
                        const DesOptions& options) {
    for (int step = 0; step < options.passes; ++step) {
        const int pass = options.decrypt ? options.passes - 1 - step : step;
        const bool isSecondKey = pass % 2 == 1;
        block = KdvEncode64Bits(block, &keys[isSecondKey], isSecondKey != options.decrypt);
    }
    return block;
}

// In CBC the first block is the initialisation vector: the second is chained to its plain value.
void transformBlocks(Bytes& data, const DesOptions& options, Mode mode) {
    const std::array keys{KdvCreateSubKeys(readBlock(options.firstKey)),
                          KdvCreateSubKeys(readBlock(options.secondKey))};
    // Stays zero in ECB, where the XOR then changes nothing.
    std::uint64_t link = 0;
    for (std::size_t offset = 0; offset < data.size(); offset += kDesBlockSize) {
        const std::uint64_t input = readBlock(&data[offset]);
        const std::uint64_t output =
            options.decrypt ? runPasses(input, keys, options) ^ link : runPasses(input ^ link, keys, options);
        writeBlock(output, &data[offset]);

        const std::uint64_t plain = options.decrypt ? output : input;
        const std::uint64_t cipher = options.decrypt ? input : output;
        if (mode == Mode::Cbc) link = offset == 0 ? plain : cipher;
    }
}

bool removePadding(Bytes& data) {
    const std::size_t count = data.empty() ? 0 : data.back();
    // The count must be 1 to 8; the data is whole blocks by now, so the last `count` bytes lie
    // within it.
    if (count == 0 || count > kDesBlockSize) return false;
    if (!std::ranges::all_of(std::span(data).last(count), [&](std::uint8_t byte) { return byte == count; })) {
        return false;
    }
    data.resize(data.size() - count);
    return true;
}

void encrypt(Bytes& data, const DesOptions& options, Mode mode) {
    if (options.padded || data.size() % kDesBlockSize != 0) {
        // Five bytes get three bytes of value 3. With `padded` set, eight bytes get a whole block
        // of eights, so that removePadding has a count to read there too.
        const std::size_t count = kDesBlockSize - data.size() % kDesBlockSize;
        data.insert(data.end(), count, static_cast<std::uint8_t>(count));
    }
    if (mode == Mode::Cbc) {
        data.insert(data.begin(), kDesBlockSize, 0);
        std::generate_n(data.begin(), kDesBlockSize, [] { return engine::random::below(kByteValues); });
    }
    transformBlocks(data, options, mode);
}

bool decrypt(Bytes& data, const DesOptions& options, Mode mode) {
    // An empty CBC input has no first block to erase below.
    if (data.size() % kDesBlockSize != 0 || (mode == Mode::Cbc && data.empty())) return false;
    transformBlocks(data, options, mode);
    if (mode == Mode::Cbc) data.erase(data.begin(), data.begin() + kDesBlockSize);
    return !options.padded || removePadding(data);
}

std::ptrdiff_t run(Bytes data, std::uint8_t* output, const DesOptions& options, Mode mode) {
    if (options.passes < 1) return kFailed;
    if (!options.decrypt) {
        encrypt(data, options, mode);
    } else if (!decrypt(data, options, mode)) {
        return kFailed;
    }
    return std::ranges::copy(data, output).out - output;
}

}  // namespace

std::ptrdiff_t KdvDoDES(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                        const DesOptions* options) {
    return run({input, input + length}, output, *options, Mode::Ecb);
}

std::ptrdiff_t KdvDoDES2(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                         const DesOptions* options) {
    return run({input, input + length}, output, *options, Mode::Cbc);
}

}  // namespace vortle
