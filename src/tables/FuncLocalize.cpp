#include "tables/FuncLocalize.h"

#include "foundation/Func.h"
#include "tables/CLanguage.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/KTableDefine.h"

#include <regex>

namespace {

// A translated format may not ask for a field wider or more precise than this, nor take a
// width from an argument: a table's text must not be able to fill memory.
constexpr long kMaxFieldSize = 256;

// Reads only the part of each field after the colon, and throws the same exception type as fmt so
// that one handler covers both.
void CheckFieldSizes(std::string_view a_oFormat) {
    for (std::size_t i = 0; i < a_oFormat.size(); ++i) {
        if (a_oFormat[i] != '{') continue;
        if (i + 1 < a_oFormat.size() && a_oFormat[i + 1] == '{') {
            ++i;
            continue;
        }
        // For a nested field such as "{0:{1}}" this finds the inner brace, so the text after the
        // colon is "{1" and is refused below.
        const std::size_t end = a_oFormat.find('}', i);
        if (end == std::string_view::npos) return; // fmt reports the open field
        const std::string_view field = a_oFormat.substr(i + 1, end - i - 1);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view fieldFormat = field.substr(colon + 1);
            if (fieldFormat.find('{') != std::string_view::npos)
                throw fmt::format_error("width taken from an argument");
            long number = 0;
            for (char c : fieldFormat) {
                // Any other character restarts the number, so width and precision are measured
                // apart. "0300" counts 0, 3, 30, 300 and throws at 300; testing after each digit
                // also keeps the number from overflowing.
                number = c >= '0' && c <= '9' ? number * 10 + (c - '0') : 0;
                if (number > kMaxFieldSize) throw fmt::format_error("field width or precision too large");
            }
        }
        i = end;
    }
}

bool TryLoad(const std::string& a_oLanguage, bool a_bIsReplace) {
    CStringTable* table = CStringTable::Instance();
    if (a_bIsReplace) table->Reset();
    try {
        table->LoadStringsFromRes(CLanguage::GetLocalizedStringTablePath(a_oLanguage));
        return true;
    } catch (const CTableError& e) {
        Func::ShowLogError("the string table of {0} cannot be loaded: {1}", a_oLanguage, e.what());
        return false;
    }
}

std::string LoadTable(const std::string& a_oLanguage, bool a_bIsReplace) {
    if (CLanguage::IsKnownLanguage(a_oLanguage) && TryLoad(a_oLanguage, a_bIsReplace)) return a_oLanguage;
    const std::string english(CLanguage::ENGLISH);
    if (a_oLanguage != english) TryLoad(english, a_bIsReplace);
    return english;
}
} // namespace

std::string Func::AddLocalizedStringTable(const std::string& a_oLanguage) {
    return LoadTable(a_oLanguage, false);
}

std::string Func::LoadLocalizedStringTable(const std::string& a_oLanguage) {
    return LoadTable(a_oLanguage, true);
}

std::string Func::ToFmtFormat(std::string_view a_oFormat) {
    static const std::regex zeros(R"(\{(\d+):(0+)\})");
    std::string out;
    std::string text(a_oFormat);
    auto begin = std::sregex_iterator(text.begin(), text.end(), zeros);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        out += text.substr(last, std::size_t(it->position()) - last);
        // The doubled braces are literal ones: "{0:00}" has the groups "0" and "00" and gives
        // "{0:02}".
        out += fmt::format("{{{}:0{}}}", (*it)[1].str(), (*it)[2].length());
        last = std::size_t(it->position() + it->length());
    }
    out += text.substr(last);
    return out;
}

std::string Func::DoFormatString(std::string_view a_oFormat, fmt::format_args a_oArgs) {
    try {
        const std::string format = ToFmtFormat(a_oFormat);
        // Checked after the rewrite because 300 zeros read as the number 0 before it, and as the
        // width 300 after it.
        CheckFieldSizes(format);
        return fmt::vformat(format, a_oArgs);
    } catch (const fmt::format_error& e) {
        Func::ShowLogError("bad text format \"{0}\": {1}", a_oFormat, e.what());
        return std::string(a_oFormat);
    }
}
