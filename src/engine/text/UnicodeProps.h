#pragma once
// The few Unicode properties text layout needs, from code point ranges: the script (to
// pick a font and tell the shaper), the bidirectional class and line-break hints. Covers
// the scripts of the game's languages (Latin, Cyrillic, Greek, Arabic, Hebrew, Thai,
// Devanagari, Hangul, Han and kana); anything else counts as Common.
#include <cstdint>

namespace eng {

enum class Script : std::uint8_t {
    Common,    // spaces, digits, punctuation: take the script of their neighbours
    Inherited, // combining marks: take the script of their base
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Thai,
    Devanagari,
    Hangul,
    Cjk, // Han, kana, bopomofo and the CJK symbols and full-width forms
};

// Four-letter ISO 15924 tag the shaper takes ("Latn", "Arab", ...); "Zyyy" for Common.
const char* ScriptTag(Script script);
Script ScriptOf(char32_t c);
bool IsKana(char32_t c);

enum class BidiClass : std::uint8_t {
    L,   // strong left to right
    R,   // strong right to left (Hebrew)
    AL,  // strong right to left (Arabic letters)
    EN,  // European digits
    AN,  // Arabic-Indic digits
    ES,  // + -
    ET,  // # $ % and currency signs
    CS,  // , . : /
    NSM, // combining marks
    WS,  // white space
    ON,  // other neutrals
};
BidiClass BidiClassOf(char32_t c);

bool IsSpace(char32_t c);
// A mark or dependent vowel that must stay with the character before it (no break and
// no font change in front of it).
bool IsClusterExtender(char32_t c);

} // namespace eng
