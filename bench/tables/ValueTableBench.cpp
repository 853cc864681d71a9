// Parsing and loading the value table: the shipped table, and larger synthetic ones with
// every value type and quoted cells.
#include "engine/resources/Resources.h"
#include "tables/CSVParser.h"
#include "tables/CValueTable.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>

namespace {

// The path is built by joining string literals, so KESTROVA_ASSET_DIR must be one. A failed read
// becomes an empty string, which the caller checks for.
std::string ShippedValueTable() {
    auto oFile = eng::ReadFile(KESTROVA_ASSET_DIR "/Tables/Global/ValueInfo/G_ValueTable_Common.csv");
    return oFile.value_or("");
}

// The row index picks the value type and ends the key, so integer keys exist only where i % 4 is
// 1: KEY_INT_1, KEY_INT_5, up to KEY_INT_501 and beyond. The lookups below rely on this.
std::string SyntheticValueTable(int a_nRows) {
    std::string oText = "ID,Value,ValueType\r\n";
    for (int i = 0; i < a_nRows; ++i) {
        switch (i % 4) {
        case 0:
            // Here i is a multiple of 4, so i % 8 alternates the value: row 0 is True, row 4
            // False.
            oText += fmt::format("KEY_BOOL_{},{},0\r\n", i, i % 8 == 0 ? "True" : "False");
            break;
        case 1:
            oText += fmt::format("KEY_INT_{},{},1\r\n", i, i * 37);
            break;
        case 2:
            oText += fmt::format("KEY_FLOAT_{},{}.25,2\r\n", i, i);
            break;
        default:
            // The quotes keep the inner comma from splitting the value into two cells.
            oText += fmt::format("KEY_STRING_{},\"text, with a comma {}\",3\r\n", i, i);
            break;
        }
    }
    return oText;
}

void BM_LoadShippedValueTable(benchmark::State& a_rState) {
    const std::string oText = ShippedValueTable();
    // No return is needed: after SkipWithError the loop below runs zero times.
    if (oText.empty()) a_rState.SkipWithError("no shipped value table");
    for (auto _ : a_rState) {
        // A new table per iteration makes every load start empty, and its construction and
        // destruction are timed too.
        CValueTable oTable;
        oTable.LoadValues(oText);
        benchmark::DoNotOptimize(oTable.GetInt("RETRY_PRICE", 0));
    }
}
BENCHMARK(BM_LoadShippedValueTable);

void BM_ParseValueTable(benchmark::State& a_rState) {
    const std::string oText = SyntheticValueTable(static_cast<int>(a_rState.range(0)));
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(CSVParser::Parse(oText));
    a_rState.SetBytesProcessed(static_cast<int64_t>(a_rState.iterations() * oText.size()));
    // Items are data rows; the header line is not counted.
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
BENCHMARK(BM_ParseValueTable)->Arg(100)->Arg(1000)->Arg(10000);

void BM_LoadValueTable(benchmark::State& a_rState) {
    const std::string oText = SyntheticValueTable(static_cast<int>(a_rState.range(0)));
    for (auto _ : a_rState) {
        CValueTable oTable;
        oTable.LoadValues(oText);
        benchmark::DoNotOptimize(oTable.GetInt("KEY_INT_1", 0));
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
BENCHMARK(BM_LoadValueTable)->Arg(100)->Arg(1000)->Arg(10000);

void BM_GetInt(benchmark::State& a_rState) {
    CValueTable oTable;
    // Loaded before the loop, so only the lookup is timed.
    oTable.LoadValues(SyntheticValueTable(1000));
    // 501 % 4 is 1, so this key is among the 1000 rows, with the value 501 * 37 = 18537.
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(oTable.GetInt("KEY_INT_501", 0));
}
BENCHMARK(BM_GetInt);

} // namespace
