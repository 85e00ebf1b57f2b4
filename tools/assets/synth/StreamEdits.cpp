/*
 * Patches bytes in finished Ogg and MP3 files and then renews the checksums that cover them. The
 * Ogg edit walks the file page by page, as the pages carry a checksum of their own; the MP3 edit
 * touches one header near the start. Both change the caller's string in place and keep its length,
 * so the offsets of everything else stay valid. In both, the checksum has to be computed after the
 * other fields are written.
 */
#include "assets/synth/StreamEdits.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace assets::synth {
namespace {

// Offsets within an Ogg page.
constexpr std::size_t kSerialNumberAt = 14;
constexpr std::size_t kPageChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::uint32_t kSerialNumber = 1;

// Offsets from the encoder's name in the first frame of an MP3 file.
constexpr std::size_t kGapsAt = 21;
constexpr std::size_t kTagChecksumAt = 34;
constexpr std::size_t kLatestTag = 156;  // from the start of the file
constexpr std::size_t kGapBits = 12;
// The largest number that fits in 12 bits, 4095. It doubles as the mask for the lower of the two
// gaps.
constexpr std::size_t kLongestGap = (1U << kGapBits) - 1;

// The step through unsigned char keeps bytes above 127 from turning into huge offsets by sign
// extension.
std::size_t byteAt(const std::string& bytes, std::size_t offset) {
    if (offset >= bytes.size()) throw std::runtime_error("the encoded sound ends too early");
    return static_cast<unsigned char>(bytes[offset]);
}

// Writes four bytes without a range check. The page's segment count, which lies behind both fields
// written here, has been read by then, so they are known to exist.
void putLittleEndian(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

void putBigEndian(std::string& bytes, std::size_t offset, std::size_t width, std::size_t value) {
    for (std::size_t i = 0; i < width; ++i)
        bytes.at(offset + width - 1 - i) = static_cast<char>(value >> (8 * i));
}

// The checksum that Ogg prescribes: highest bit first, starting at zero, with no final inversion.
// Multiplying by the bit shifted out, 0 or 1, applies the polynomial without a branch.
std::uint32_t oggChecksum(std::string_view page) {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * kPolynomial);
    }
    return sum;
}

// Works from the lowest bit up, the mirror image of the Ogg sum. The polynomial has 16 bits and
// the sum starts at zero, so the result fits the two bytes kept for it.
std::uint32_t mp3TagChecksum(std::string_view frame) {
    constexpr std::uint32_t kPolynomial = 0xA001;
    std::uint32_t sum = 0;
    for (const char byte : frame) {
        sum ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ ((sum & 1) * kPolynomial);
    }
    return sum;
}

// A page is 27 fixed bytes, a table with one byte per segment, and the segments themselves. A
// table of 255 and 10 gives 27 + 2 + 265 = 294 bytes.
std::size_t oggPageLength(const std::string& bytes, std::size_t page) {
    if (bytes.compare(page, 4, "OggS") != 0) throw std::runtime_error("not an Ogg page");
    const std::size_t segments = byteAt(bytes, page + kSegmentCountAt);
    std::size_t length = kSegmentCountAt + 1 + segments;
    for (std::size_t i = 1; i <= segments; ++i) length += byteAt(bytes, page + kSegmentCountAt + i);
    return length;
}

}  // namespace

// The checksum field counts as zero while the sum is taken, so it is cleared first. A page is at
// least 27 bytes long, so the walk moves on; an empty string is left as it is.
void fixOggSerialNumber(std::string& bytes) {
    for (std::size_t page = 0; page < bytes.size();) {
        const std::size_t length = oggPageLength(bytes, page);
        putLittleEndian(bytes, page + kSerialNumberAt, kSerialNumber);
        putLittleEndian(bytes, page + kPageChecksumAt, 0);
        putLittleEndian(bytes, page + kPageChecksumAt,
                        oggChecksum(std::string_view(bytes).substr(page, length)));
        page += length;
    }
}

void skipMp3Margins(std::string& bytes, std::size_t samples) {
    // A failed search gives npos, the largest size there is, so this one test catches both a
    // missing name and one that turns up too late to belong to the header.
    const std::size_t tag = bytes.find("LAME");
    if (tag > kLatestTag) throw std::runtime_error("the MP3 file has no header for gapless play");

    std::size_t gaps = 0;
    // Three bytes hold two 12-bit numbers, the delay in the upper half. 24 03 E8 in hexadecimal is
    // a delay of 576 and a padding of 1000; with 1000 samples added to both, 62 87 D0 is written
    // back.
    for (std::size_t i = 0; i < 3; ++i) gaps = gaps << 8 | byteAt(bytes, tag + kGapsAt + i);
    const std::size_t delay = (gaps >> kGapBits) + samples;
    const std::size_t padding = (gaps & kLongestGap) + samples;
    // A longer padding would spill into the bits of the delay, and a longer delay would lose its
    // top bits.
    if (delay > kLongestGap || padding > kLongestGap)
        throw std::runtime_error("the MP3 margins are too long");

    putBigEndian(bytes, tag + kGapsAt, 3, delay << kGapBits | padding);
    const std::size_t checksum = tag + kTagChecksumAt;
    // Covers everything from the start of the file up to the checksum itself, the new gaps
    // included, so it must be written last.
    putBigEndian(bytes, checksum, 2, mp3TagChecksum(std::string_view(bytes).substr(0, checksum)));
}

}  // namespace assets::synth
