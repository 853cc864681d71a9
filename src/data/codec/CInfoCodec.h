#pragma once
// The MessagePack form of the records. Every record is an array whose elements are known
// by position: the version stamp [version, extra map], the bool, int, float and string
// maps, then the game record's PlayTimes or the board record's two block lists. The writer
// uses the shortest integer, string, array and map forms and always float 32; the reader
// takes any width of the expected kind (an integer that fits 32 bits, a float as float 32,
// float 64 or integer), skips positions its class does not define, and ignores bytes
// after the first value. Decoding errors throw CInfoDecodeError.
#include "data/records/CAppInfo.h"
#include "data/records/CBaseInfo.h"
#include "data/records/CBlockInfo.h"
#include "data/records/CBoardInfo.h"
#include "data/records/CGameInfo.h"
#include "data/records/CUserInfo.h"
#include "data/records/STCustomTypeWrapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CInfoCodec {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSpan = std::span<const std::uint8_t>;

    // Encodes a record after calling its before-writing hook; no record encodes as nil.
    static Bytes Serialize(CAppInfo* a_oInfo);
    static Bytes Serialize(CUserInfo* a_oInfo);
    static Bytes Serialize(CGameInfo* a_oInfo);
    static Bytes Serialize(CBoardInfo* a_oInfo);
    static Bytes Serialize(CBlockInfo* a_oInfo);

    // Decodes a record of the class and calls its after-reading hook. Nil gives no record.
    // T is one of the five record classes.
    template <typename T>
    static std::optional<T> Deserialize(ByteSpan a_oBytes);

    // The tagged form of a value held as the base type: [type key as int 32, record].
    // Keys: 0 app, 1 user, 2 game, 3 board, 4 block. Any other class, or no record, is nil.
    static Bytes SerializeBaseInfo(CBaseInfo* a_oInfo);
    // Nil, or a key outside 0 to 4, gives no record.
    static std::unique_ptr<CBaseInfo> DeserializeBaseInfo(ByteSpan a_oBytes);

    // [array of texts, bool map, int map, float map, string map].
    static Bytes Serialize(const STCustomTypeWrapper& a_stWrapper);
    static STCustomTypeWrapper DeserializeCustomTypeWrapper(ByteSpan a_oBytes);
    // An empty array.
    static Bytes Serialize(const STAppCustomTypeWrapper& a_stWrapper);
    static STAppCustomTypeWrapper DeserializeAppCustomTypeWrapper(ByteSpan a_oBytes);

    // The nil error of the value records, as the reader reports it.
    static constexpr const char* ERROR_NIL_STRUCT = "typecode is null, struct not supported";
    static constexpr const char* ERROR_INVALID_UNION =
        "Invalid Union data was detected. Type:global::CBaseInfo";
};
