/*
 * Writes and reads a PNG by treating everything but the pixels as fixed text. Encoding subtracts
 * from each row the one above, deflates the result and wraps it in chunks. Decoding rebuilds the
 * header and the ending it expects, compares them byte for byte, and only then inflates the middle
 * and sums the rows back. Both directions share the same header and chunk builders, so a change to
 * these changes what is accepted as well as what is written.
 */
#include "engine/io/QuickPng.h"

#include <cstring>
#include <memory>

#include <libdeflate.h>

namespace engine::quickpng {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kFilterUp = 2;
constexpr int kFastestLevel = 1;
constexpr std::size_t kLargestSide = 16384;

// In bytes.
constexpr std::size_t kNumberSize = 4;
// The width follows 8 bytes of signature and the length and type of the first chunk, 4 bytes each;
// the height follows the width.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kChunkHead = 8;

std::string bigEndian(std::size_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

// Input that ends early gives a smaller number, and an offset past the end gives 0, so decode can
// call this before it has checked any length.
std::size_t numberAt(std::string_view bytes, std::size_t offset) {
    std::size_t number = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), kNumberSize)) {
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

// The checksum covers a chunk's type and content but not its length, which is why chunk joins
// those two first.
std::string checksum(std::string_view typeAndContent) {
    return bigEndian(libdeflate_crc32(0, typeAndContent.data(), typeAndContent.size()));
}

std::string chunk(const char* type, const std::string& content) {
    const std::string body = type + content;
    return bigEndian(content.size()) + body + checksum(body);
}

std::string header(std::size_t width, std::size_t height) {
    // The braces list five single bytes, zeros included; a string built from a C literal would
    // stop at the first zero.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitRgba);
}

// The first row is subtracted from a row of zeros, so it is stored unchanged. Differences wrap at
// 256: 3 below 250 is stored as 9, and unfilter gets 250 + 9 = 259 back as 3. Each stored row is
// one byte longer than its pixels, for the filter type.
Bytes filteredRows(const Image& image, std::size_t stride) {
    const Bytes blankRow(stride);
    Bytes rows(image.pixels.size() + image.height);
    const std::uint8_t* above = blankRow.data();
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* source = &image.pixels[row * stride];
        std::uint8_t* target = &rows[row * (stride + 1)];
        *target++ = kFilterUp;
        for (std::size_t i = 0; i < stride; ++i) target[i] = static_cast<std::uint8_t>(source[i] - above[i]);
        above = source;
    }
    return rows;
}

/// In blocks of a fixed size, which the compiler turns into vector instructions.
void addRow(std::uint8_t* __restrict sum, const std::uint8_t* __restrict row, std::size_t size) {
    constexpr std::size_t kBlock = 16;
    std::size_t done = 0;
    for (; done + kBlock <= size; done += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) sum[done + i] += row[done + i];
    }
    for (; done < size; ++done) sum[done] += row[done];
}

/// Makes pixels of the rows where they lie: a second buffer of this size would cost as much as inflating.
bool unfilter(Bytes& rows, std::size_t stride, std::size_t height) {
    // Holds the last finished row, as the running total of all rows so far. Row n is read from n *
    // (stride + 1) + 1 and written to n * stride, so a write ends before the next unread row
    // begins.
    Bytes sum(stride);
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* source = &rows[row * (stride + 1)];
        if (*source != kFilterUp) return false;
        addRow(sum.data(), source + 1, stride);
        std::memcpy(&rows[row * stride], sum.data(), stride);
    }
    rows.resize(stride * height);
    return true;
}

std::string deflate(const Bytes& bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(
        libdeflate_alloc_compressor(kFastestLevel), libdeflate_free_compressor);
    // Reserves the largest size the result can have; the second resize cuts it to what was really
    // written.
    std::string packed(libdeflate_zlib_compress_bound(packer.get(), bytes.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(packer.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

/// False unless it fills `bytes` exactly.
bool inflate(std::string_view packed, Bytes& bytes) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> unpacker(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With null in place of the output count, libdeflate treats a result shorter than the buffer
    // as an error, so no row is left partly filled.
    return libdeflate_zlib_decompress(unpacker.get(), packed.data(), packed.size(), bytes.data(),
                                      bytes.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::string encode(const Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * Image::kBytesPerPixel;
    return header(image.width, image.height) + chunk("IDAT", deflate(filteredRows(image, stride))) +
           chunk("IEND", "");
}

std::optional<Image> decode(std::string_view bytes) {
    const std::size_t width = numberAt(bytes, kWidthAt);
    const std::size_t height = numberAt(bytes, kWidthAt + kNumberSize);
    // Comes before the buffer is allocated, since these numbers are still unchecked input. At the
    // limit the rows take about 1 GiB.
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;

    // One comparison covers the signature, the pixel format, the absence of interlacing and the
    // header's checksum.
    const std::string start = header(width, height);
    if (!bytes.starts_with(start)) return std::nullopt;
    bytes.remove_prefix(start.size());

    const std::size_t packedSize = numberAt(bytes, 0);
    if (bytes.size() < kChunkHead + packedSize) return std::nullopt;
    // The body is the type and the content, the span the checksum is taken over. What follows it
    // must equal that checksum and an empty end chunk exactly, so a second data chunk or trailing
    // bytes are refused.
    const std::string_view body = bytes.substr(kNumberSize, kNumberSize + packedSize);
    if (!body.starts_with("IDAT") ||
        bytes.substr(kChunkHead + packedSize) != checksum(body) + chunk("IEND", ""))
        return std::nullopt;

    const std::size_t stride = width * Image::kBytesPerPixel;
    Bytes rows((stride + 1) * height);
    if (!inflate(body.substr(kNumberSize), rows) || !unfilter(rows, stride, height)) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), std::move(rows)};
}

}  // namespace engine::quickpng
