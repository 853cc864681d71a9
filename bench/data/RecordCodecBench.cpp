// Encoding and decoding the records saved most often: the user record (saved on every coin
// change) and a full board record (5 x 6 blocks, saved at every application pause), each
// as MessagePack alone and with the Base64 text layer of the save files; and a whole save
// of the user file, which waits for the device to take the bytes.
#include "data/BenchRecords.h"
#include "data/codec/CBase64.h"
#include "data/codec/CInfoCodec.h"
#include "data/storage/FuncFile.h"

#include <benchmark/benchmark.h>

namespace {

using bench::MakeFullBoardInfo;
using bench::MakeUserInfo;

template <typename T>
void Encode(benchmark::State& a_oState, T a_oInfo) {
    std::size_t nBytes = 0;
    for (auto _ : a_oState) {
        CInfoCodec::Bytes oBytes = CInfoCodec::Serialize(&a_oInfo);
        nBytes = oBytes.size();
        benchmark::DoNotOptimize(oBytes.data());
    }
    a_oState.counters["bytes"] = static_cast<double>(nBytes);
}

template <typename T>
void Decode(benchmark::State& a_oState, T a_oInfo) {
    const CInfoCodec::Bytes oBytes = CInfoCodec::Serialize(&a_oInfo);
    for (auto _ : a_oState) {
        std::optional<T> oRead = CInfoCodec::Deserialize<T>(oBytes);
        benchmark::DoNotOptimize(oRead);
    }
    a_oState.SetBytesProcessed(static_cast<std::int64_t>(a_oState.iterations() * oBytes.size()));
}

// The whole save-file text: encode then Base64, or Base64 then decode.
template <typename T>
void EncodeText(benchmark::State& a_oState, T a_oInfo) {
    for (auto _ : a_oState) {
        std::string oText = CBase64::Encode(CInfoCodec::Serialize(&a_oInfo));
        benchmark::DoNotOptimize(oText.data());
    }
}

template <typename T>
void DecodeText(benchmark::State& a_oState, T a_oInfo) {
    const std::string oText = CBase64::Encode(CInfoCodec::Serialize(&a_oInfo));
    for (auto _ : a_oState) {
        std::optional<T> oRead = CInfoCodec::Deserialize<T>(CBase64::Decode(oText));
        benchmark::DoNotOptimize(oRead);
    }
}

// A save through the file functions: temporary file, flush to the device, rename.
void SaveUserFile(benchmark::State& a_oState) {
    CUserInfo oInfo = MakeUserInfo();
    const std::filesystem::path oPath =
        std::filesystem::temp_directory_path() / "kestrova-bench/UserInfo.bytes";
    for (auto _ : a_oState) {
        Func::WriteSecurityBytes(oPath, CInfoCodec::Serialize(&oInfo), true, false, "");
    }
    std::filesystem::remove_all(oPath.parent_path());
}

BENCHMARK(SaveUserFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Encode, UserRecord, MakeUserInfo());
BENCHMARK_CAPTURE(Decode, UserRecord, MakeUserInfo());
BENCHMARK_CAPTURE(Encode, FullBoardRecord, MakeFullBoardInfo());
BENCHMARK_CAPTURE(Decode, FullBoardRecord, MakeFullBoardInfo());
BENCHMARK_CAPTURE(EncodeText, UserFile, MakeUserInfo());
BENCHMARK_CAPTURE(DecodeText, UserFile, MakeUserInfo());
BENCHMARK_CAPTURE(EncodeText, FullBoardFile, MakeFullBoardInfo());
BENCHMARK_CAPTURE(DecodeText, FullBoardFile, MakeFullBoardInfo());

} // namespace
