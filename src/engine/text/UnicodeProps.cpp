/*
 * Classifies single code points by fixed range tests, with no state. ScriptOf is the base:
 * BidiClassOf falls back on it after its own tests for digits, signs and spaces, and
 * IsClusterExtender draws on both. A new range in ScriptOf can therefore change bidirectional
 * order and cluster boundaries as well as the script.
 */
#include "engine/text/UnicodeProps.h"

namespace eng {
namespace {
constexpr bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
} // namespace

// Common leaves the switch and shares the final return, which also serves a value outside the
// enum.
const char* ScriptTag(Script s) {
    switch (s) {
    case Script::Latin:
        return "Latn";
    case Script::Greek:
        return "Grek";
    case Script::Cyrillic:
        return "Cyrl";
    case Script::Arabic:
        return "Arab";
    case Script::Hebrew:
        return "Hebr";
    case Script::Thai:
        return "Thai";
    case Script::Devanagari:
        return "Deva";
    case Script::Hangul:
        return "Hang";
    case Script::Cjk:
        return "Hani";
    case Script::Inherited:
        return "Zinh";
    case Script::Common:
        break;
    }
    return "Zyyy";
}

// ScriptOf reports all of these as Cjk, so kana can't be told from Han by script alone.
bool IsKana(char32_t c) {
    return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F);
}

Script ScriptOf(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '['
    // (0x5B) becomes 0x7B, past 'z'.
    if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Script::Latin : Script::Common;
    // U+00D7 and U+00F7 are the multiplication and division signs, which sit among the letters.
    if (In(c, 0x00C0, 0x024F)) return (c == 0xD7 || c == 0xF7) ? Script::Common : Script::Latin;
    if (c == 0xAA || c == 0xBA || In(c, 0x0250, 0x02AF) || In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) ||
        In(c, 0xA720, 0xA7FF) || In(c, 0xAB30, 0xAB6F))
        return Script::Latin;
    // Besides combining marks, this takes in variation selectors and the zero-width joiner and
    // non-joiner, so they follow the script of their base.
    if (In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) ||
        In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D)
        return Script::Inherited;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x1C80, 0x1C8F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F))
        return Script::Cyrillic;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    // U+FEFF, the byte order mark, ends the last Arabic range but is not a letter.
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return c == 0xFEFF ? Script::Common : Script::Arabic;
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    if (In(c, 0x2E80, 0x2FFF) || In(c, 0x3000, 0x312F) || In(c, 0x31A0, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
        In(c, 0xFE30, 0xFE4F) || In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x3FFFF))
        return Script::Cjk;
    return Script::Common;
}

// The tests before ScriptOf must stay first, since some of their characters lie inside script
// blocks: U+0660 is in the Arabic range and would otherwise come out as AL instead of AN.
BidiClass BidiClassOf(char32_t c) {
    // The extended Arabic-Indic digits U+06F0 to U+06F9 count as European digits; U+0660 to U+0669
    // do not.
    if (In(c, '0', '9') || In(c, 0x06F0, 0x06F9) || c == 0xB2 || c == 0xB3 || c == 0xB9) return BidiClass::EN;
    if (In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) return BidiClass::AN;
    if (c == '+' || c == '-' || c == 0x2212) return BidiClass::ES;
    if (c == '#' || c == '$' || c == '%' || In(c, 0xA2, 0xA5) || c == 0xB0 || c == 0xB1 || c == 0x066A ||
        In(c, 0x20A0, 0x20CF))
        return BidiClass::ET;
    // The no-break space is a separator here and absent from IsSpace, so between two European
    // digits ResolveLevels joins it to the number.
    if (c == ',' || c == '.' || c == ':' || c == '/' || c == 0xA0 || c == 0x060C) return BidiClass::CS;
    if (IsSpace(c)) return BidiClass::WS;
    const Script s = ScriptOf(c);
    if (s == Script::Inherited) return BidiClass::NSM;
    if (s == Script::Hebrew) {
        // The gaps in these ranges are Hebrew punctuation, such as U+05BE, which stays R.
        if (In(c, 0x0591, 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 ||
            c == 0x05C5 || c == 0x05C7)
            return BidiClass::NSM;
        return BidiClass::R;
    }
    if (s == Script::Arabic) {
        if (In(c, 0x0610, 0x061A) || In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) ||
            In(c, 0x06DF, 0x06E4) || c == 0x06E7 || c == 0x06E8 || In(c, 0x06EA, 0x06ED) ||
            In(c, 0x08D3, 0x08FF))
            return BidiClass::NSM;
        return BidiClass::AL;
    }
    if (s == Script::Common) return BidiClass::ON;
    return BidiClass::L;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || In(c, 0x2000, 0x200A) || c == 0x205F || c == 0x1680;
}

bool IsClusterExtender(char32_t c) {
    const Script s = ScriptOf(c);
    if (s == Script::Inherited) return true;
    // The leading vowels U+0E40 to U+0E44 are left out: they are written before their consonant
    // and so begin a cluster.
    if (s == Script::Thai) // vowels above and below, tone marks, and the following vowels
        return c == 0x0E30 || c == 0x0E31 || c == 0x0E32 || c == 0x0E33 || In(c, 0x0E34, 0x0E3A) ||
               c == 0x0E45 || In(c, 0x0E47, 0x0E4E);
    if (s == Script::Devanagari) // signs, dependent vowels, virama, nukta
        return In(c, 0x0900, 0x0903) || In(c, 0x093A, 0x094F) || In(c, 0x0951, 0x0957) || c == 0x0962 ||
               c == 0x0963;
    // Arabic and Hebrew marks are caught by NSM. The kana voicing marks have script Cjk and class
    // L, so they need ranges of their own.
    return BidiClassOf(c) == BidiClass::NSM || In(c, 0x3099, 0x309A) || In(c, 0xFF9E, 0xFF9F);
}

} // namespace eng
