// kestrova-save dump of a user file holding N integer keys (the largest files the game still
// reads, up to its size limit): the cost must grow with N, not with N squared.
#include "CSaveInspector.h"

#include "data/codec/CInfoCodec.h"
#include "data/storage/FuncFile.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

namespace {

void DumpUserFile(benchmark::State& a_oState) {
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "kestrova-bench-inspector";
    const std::string oPath = (oDir / "UserInfo.bytes").string();
    CUserInfo oInfo;
    for (std::int64_t i = 0; i < a_oState.range(0); ++i)
        oInfo.m_oIntList.Append(fmt::format("{:x}", i), static_cast<std::int32_t>(i));
    Func::WriteSecurityBytes(oPath, CInfoCodec::Serialize(&oInfo), true, false, "");
    for (auto _ : a_oState) {
        nlohmann::ordered_json oDump = CSaveInspector::DumpRecordFile(oPath);
        benchmark::DoNotOptimize(oDump);
    }
    a_oState.SetComplexityN(a_oState.range(0));
    std::filesystem::remove_all(oDir);
}

BENCHMARK(DumpUserFile)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
