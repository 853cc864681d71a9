// Feeds arbitrary text to the CSV parser and to the two tables that load CSV text. They
// must return rows or throw CTableError, and the field split must keep every byte.
#include "tables/CSVParser.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    std::string oText(reinterpret_cast<const char*>(a_pData), a_nSize);

    for (auto oLine : CSVParser::SplitLines(oText)) {
        std::string oJoined;
        auto oFields = CSVParser::SplitFields(oLine);
        for (std::size_t i = 0; i < oFields.size(); ++i) {
            if (i > 0) oJoined.push_back(',');
            oJoined.append(oFields[i]);
        }
        if (oJoined != oLine) std::abort();
    }
    CSVParser::Parse(oText);

    CValueTable oValues;
    try {
        oValues.LoadValues(oText);
    } catch (const CTableError&) {
    }
    CStringTable oStrings;
    try {
        oStrings.LoadStrings(oText);
    } catch (const CTableError&) {
    }
    return 0;
}
