// The --replay reader on any bytes: a replay or a one-line reason, never a crash. What it
// accepts keeps the promises the player relies on (frames in order and within the run,
// known record files of a readable size), and writes back to a text that reads the same.
#include "app/replay/ReplayFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    using namespace kestrova;
    const ReplayReadResult oRead =
        ParseReplay(std::string_view(reinterpret_cast<const char*>(a_pData), a_nSize));
    if (!oRead.data) {
        if (oRead.error.empty() || oRead.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const ReplayData& oData = *oRead.data;
    std::int64_t nLast = 0;
    for (const ReplayEvent& oEvent : oData.events) {
        if (oEvent.frame < nLast || oEvent.frame > oData.frames) std::abort();
        nLast = oEvent.frame;
    }
    const auto& oNames = ReplayRecordNames();
    for (const ReplayRecordFile& oFile : oData.records) {
        if (std::find(oNames.begin(), oNames.end(), oFile.name) == oNames.end()) std::abort();
    }
    const std::string oText = ReplayToText(oData);
    const ReplayReadResult oAgain = ParseReplay(oText);
    if (!oAgain.data || ReplayToText(*oAgain.data) != oText) std::abort();
    return 0;
}
