// The record decoder on arbitrary bytes: every class's reader either returns a record or
// throws CInfoDecodeError, and a record it returns encodes to bytes that read back to the
// same encoding.
#include "data/codec/CInfoCodec.h"
#include "data/codec/CInfoDecodeError.h"

#include <cstdlib>

namespace {

template <typename T>
void CheckRecord(CInfoCodec::ByteSpan a_oBytes) {
    try {
        std::optional<T> oInfo = CInfoCodec::Deserialize<T>(a_oBytes);
        if (!oInfo) return;
        const CInfoCodec::Bytes oFirst = CInfoCodec::Serialize(&*oInfo);
        std::optional<T> oAgain = CInfoCodec::Deserialize<T>(oFirst);
        if (!oAgain || CInfoCodec::Serialize(&*oAgain) != oFirst) std::abort();
    } catch (const CInfoDecodeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const CInfoCodec::ByteSpan oBytes(a_pData, a_nSize);
    CheckRecord<CAppInfo>(oBytes);
    CheckRecord<CUserInfo>(oBytes);
    CheckRecord<CGameInfo>(oBytes);
    CheckRecord<CBoardInfo>(oBytes);
    CheckRecord<CBlockInfo>(oBytes);
    try {
        if (std::unique_ptr<CBaseInfo> oInfo = CInfoCodec::DeserializeBaseInfo(oBytes)) {
            CInfoCodec::SerializeBaseInfo(oInfo.get());
        }
    } catch (const CInfoDecodeError&) {
    }
    try {
        CInfoCodec::Serialize(CInfoCodec::DeserializeCustomTypeWrapper(oBytes));
    } catch (const CInfoDecodeError&) {
    }
    return 0;
}
