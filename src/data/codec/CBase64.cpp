#include "data/codec/CBase64.h"

#include "data/storage/CSaveFileError.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t SKIP = -2;
constexpr std::int8_t INVALID = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> oTable{};
    for (auto& nEntry : oTable)
        nEntry = INVALID;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        oTable[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    // Set after the alphabet and kept apart from INVALID, so the decoder can pass over whitespace
    // without an error.
    oTable[' '] = oTable['\t'] = oTable['\r'] = oTable['\n'] = SKIP;
    return oTable;
}

constexpr std::array<std::int8_t, 256> DECODE_TABLE = MakeDecodeTable();

[[noreturn]] void Fail(std::string_view a_oWhy) {
    throw CSaveFileError(fmt::format("The input is not a valid Base-64 string: {0}", a_oWhy));
}

} // namespace

std::string CBase64::Encode(std::span<const std::uint8_t> a_oBytes) {
    // Written through a pointer into the sized text: a save encodes a record every rest.
    std::string oText((a_oBytes.size() + 2) / 3 * 4, '=');
    char* pOut = oText.data();
    std::size_t i = 0;
    for (; i + 3 <= a_oBytes.size(); i += 3) {
        const std::uint32_t nBits = (a_oBytes[i] << 16) | (a_oBytes[i + 1] << 8) | a_oBytes[i + 2];
        *pOut++ = ALPHABET[(nBits >> 18) & 63];
        *pOut++ = ALPHABET[(nBits >> 12) & 63];
        *pOut++ = ALPHABET[(nBits >> 6) & 63];
        *pOut++ = ALPHABET[nBits & 63];
    }
    const std::size_t nRest = a_oBytes.size() - i;
    if (nRest > 0) {
        std::uint32_t nBits = a_oBytes[i] << 16;
        if (nRest == 2) nBits |= a_oBytes[i + 1] << 8;
        *pOut++ = ALPHABET[(nBits >> 18) & 63];
        *pOut++ = ALPHABET[(nBits >> 12) & 63];
        if (nRest == 2) *pOut = ALPHABET[(nBits >> 6) & 63]; // else it stays '=', as the last does
    }
    return oText;
}

std::vector<std::uint8_t> CBase64::Decode(std::string_view a_oText) {
    std::vector<std::uint8_t> oBytes;
    oBytes.reserve(a_oText.size() / 4 * 3);
    std::uint32_t nBits = 0;
    std::size_t nDigits = 0;  // alphabet characters read so far
    std::size_t nPadding = 0; // "=" read so far; only whitespace and "=" may follow the first

    for (char cChar : a_oText) {
        const std::int8_t nValue = DECODE_TABLE[static_cast<unsigned char>(cChar)];
        if (nValue == SKIP) continue;
        // Tested before INVALID, because the table has no entry of its own for "=".
        if (cChar == '=') {
            ++nPadding;
            continue;
        }
        if (nValue == INVALID)
            Fail(fmt::format("the character 0x{0:02x} is not in the alphabet",
                             static_cast<unsigned char>(cChar)));
        if (nPadding > 0) Fail("padding in the middle of the text");
        nBits = (nBits << 6) | static_cast<std::uint32_t>(nValue);
        // Four digits fill 24 bits, written high byte first; the casts drop the bits above each
        // byte.
        if (++nDigits % 4 == 0) {
            oBytes.push_back(static_cast<std::uint8_t>(nBits >> 16));
            oBytes.push_back(static_cast<std::uint8_t>(nBits >> 8));
            oBytes.push_back(static_cast<std::uint8_t>(nBits));
            nBits = 0;
        }
    }

    if ((nDigits + nPadding) % 4 != 0) Fail("its length is not a multiple of four");
    const std::size_t nTail = nDigits % 4;
    // One leftover digit holds too few bits for a byte. It would need three pads to reach a
    // multiple of four, so it ends here.
    if (nPadding > 2 || (nPadding > 0 && nTail + nPadding != 4)) Fail("wrong padding");
    // Two digits carry 12 bits, the low 4 being filler: "TQ==" gives 1232, and 1232 >> 4 is 77.
    if (nTail == 2) {
        oBytes.push_back(static_cast<std::uint8_t>(nBits >> 4));
    } else if (nTail == 3) {
        // Three digits carry 18 bits, the low 2 being filler: "TWE=" gives 79236, from which the
        // shifts take 77 and 97.
        oBytes.push_back(static_cast<std::uint8_t>(nBits >> 10));
        oBytes.push_back(static_cast<std::uint8_t>(nBits >> 2));
    }
    return oBytes;
}
