/*
 * Checks the cipher at two levels: the bare 64-bit transform against published answers, and the
 * byte-string routines KdvDoDES and KdvDoDES2 against worked examples and by round trips. The
 * string tests go through run(), which turns the pointer-and-length interface into an optional
 * string, so that a failure and an empty result stay apart. hex() and bytesOf() translate between
 * raw bytes and the digits in which the expected values are written.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "services/cipher/Des.h"
#include "services/cipher/DesBlock.h"

namespace vortle {
namespace {

// With the default single pass only the first key counts, and it is the key of the FIPS 81
// examples. The second comes into play when passes is raised.
constexpr DesOptions kOneKey{.firstKey = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
                             .secondKey = {0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01}};

std::optional<std::string> run(decltype(KdvDoDES) routine, const std::string& input,
                               const DesOptions& options) {
    // KdvDoDES2 puts a block for its vector before the text, and padding can add up to one more,
    // so the output may outgrow the input by two blocks.
    std::string output(input.size() + 2 * kDesBlockSize, '\0');
    const auto length = routine(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(),
                                reinterpret_cast<std::uint8_t*>(output.data()), &options);
    // Zero is a valid length, that of a decrypted empty text; only a negative one means failure.
    if (length < 0) return std::nullopt;
    return output.substr(0, static_cast<std::size_t>(length));
}

std::string hex(const std::string& bytes) {
    std::string text;
    // A signed char would be widened with its sign, and the byte b7 would print as ffffffb7.
    for (const unsigned char byte : bytes) text += engine::format("%02x", byte);
    return text;
}

std::string bytesOf(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

// From NIST SP 500-20, whose last nineteen rows between them reach every entry of the boxes.
TEST(Des, MatchesThePublishedKnownAnswers) {
    const struct {
        std::uint64_t key, plain, cipher;
    } cases[] = {
        {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
        {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
        {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0x7A389D10354BD271},
        {0x07A1133E4A0B2686, 0x0248D43806F67172, 0x868EBB51CAB4599A},
        {0x3849674C2602319E, 0x51454B582DDF440A, 0x7178876E01F19B2A},
        {0x04B915BA43FEB5B6, 0x42FD443059577FA2, 0xAF37FB421F8C4095},
        {0x0113B970FD34F2CE, 0x059B5E0851CF143A, 0x86A560F10EC6D85B},
        {0x0170F175468FB5E6, 0x0756D8E0774761D2, 0x0CD3DA020021DC09},
        {0x43297FAD38E373FE, 0x762514B829BF486A, 0xEA676B2CB7DB2B7A},
        {0x07A7137045DA2A16, 0x3BDD119049372802, 0xDFD64A815CAF1A0F},
        {0x04689104C2FD3B2F, 0x26955F6835AF609A, 0x5C513C9C4886C088},
        {0x37D06BB516CB7546, 0x164D5E404F275232, 0x0A2AEEAE3FF4AB77},
        {0x1F08260D1AC2465E, 0x6B056E18759F5CCA, 0xEF1BF03E5DFA575A},
        {0x584023641ABA6176, 0x004BD6EF09176062, 0x88BF0DB6D70DEE56},
        {0x025816164629B007, 0x480D39006EE762F2, 0xA1F9915541020B56},
        {0x49793EBC79B3258F, 0x437540C8698F3CFA, 0x6FBF1CAFCFFD0556},
        {0x4FB05E1515AB73A7, 0x072D43A077075292, 0x2F22E49BAB7CA1AC},
        {0x49E95D6D4CA229BF, 0x02FE55778117F12A, 0x5A6B612CC26CCE4A},
        {0x018310DC409B26D6, 0x1D9D5C5018F728C2, 0x5F4C038ED12B2E41},
        {0x1C587F1C13924FEF, 0x305532286D6F295A, 0x63FAC0D034D9F793},
    };
    for (const auto& [key, plain, cipher] : cases) {
        // One key schedule serves both directions; the last argument selects decryption.
        const DesSubKeys keys = KdvCreateSubKeys(key);
        EXPECT_EQ(KdvEncode64Bits(plain, &keys, false), cipher) << std::hex << key;
        EXPECT_EQ(KdvEncode64Bits(cipher, &keys, true), plain) << std::hex << key;
    }
}

TEST(Des, MatchesTheExamplesOfFips81) {
    const std::string plain = "Now is the time for all ";
    EXPECT_EQ(hex(run(KdvDoDES, plain, kOneKey).value()), "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53");

    DesOptions decrypt = kOneKey;
    decrypt.decrypt = true;
    const std::string vector = run(KdvDoDES, bytesOf("1234567890abcdef"), kOneKey).value();
    // KdvDoDES2 expects the chaining vector, itself encrypted as a single block, ahead of the
    // cipher text. The 8 + 24 bytes therefore give back 24 characters, which are three whole
    // blocks and need no padding.
    EXPECT_EQ(run(KdvDoDES2, vector + bytesOf("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"), decrypt),
              plain);
}

TEST(Des, ThreePassesAreTwoKeyTripleDes) {
    DesOptions options = kOneKey;
    options.passes = 3;
    EXPECT_EQ(hex(run(KdvDoDES, "Now is t", options).value()), "b7835779ee26acb7");
}

TEST(Des, PaddedTextsOfAnyLengthComeBackAndDamagedOnesFail) {
    DesOptions encrypt = kOneKey;
    encrypt.passes = 2;
    encrypt.padded = true;
    DesOptions decrypt = encrypt;
    decrypt.decrypt = true;

    for (const auto routine : {KdvDoDES, KdvDoDES2}) {
        // Lengths 0 to 17 cover the empty text and both sides of the one-block and two-block
        // boundaries.
        for (std::string plain; plain.size() <= 17; plain += 'x') {
            const std::string cipher = run(routine, plain, encrypt).value();
            EXPECT_EQ(run(routine, cipher, decrypt), plain);
            // Without its first byte the cipher text is no whole number of blocks; without its
            // last block it has lost its padding.
            EXPECT_FALSE(run(routine, cipher.substr(1), decrypt));
            EXPECT_FALSE(run(routine, cipher.substr(0, cipher.size() - kDesBlockSize), decrypt));
        }
    }
    // Each call draws a new vector, so equal texts encrypt differently.
    EXPECT_NE(run(KdvDoDES2, "same", encrypt), run(KdvDoDES2, "same", encrypt));
}

}  // namespace
}  // namespace vortle
