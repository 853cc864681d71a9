#include "data/codec/CInfoCodec.h"

#include "data/codec/CInfoDecodeError.h"
#include "engine/base/Compat.h"
#include "framework/base/CSingleton.h"

#include <fmt/format.h>
#include <msgpack.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace {

// ---- Writing ----

// The packer's output: appends to a byte vector as soon as the packer writes. Writes are
// a few bytes each (a header, a key, a value): byte by byte they stay inline.
struct CByteSink {
    CInfoCodec::Bytes& m_oBytes;
    void write(const char* a_pData, std::size_t a_nSize) {
        for (std::size_t i = 0; i < a_nSize; ++i)
            m_oBytes.push_back(static_cast<std::uint8_t>(a_pData[i]));
    }
};

// A packer that can also write raw bytes into the same output.
class CPacker : public msgpack::packer<CByteSink> {
public:
    explicit CPacker(CByteSink& a_oSink) : msgpack::packer<CByteSink>(a_oSink), m_oSink(a_oSink) {}

    // Always float 32: the packer's own pack_float writes whole-number floats as integers.
    void PackFloat32(float a_fValue) {
        const std::uint32_t nBits = eng::BitCast<std::uint32_t>(a_fValue);
        const char oBuffer[5] = {static_cast<char>(0xca), static_cast<char>(nBits >> 24),
                                 static_cast<char>(nBits >> 16), static_cast<char>(nBits >> 8),
                                 static_cast<char>(nBits)};
        m_oSink.write(oBuffer, sizeof(oBuffer));
    }

private:
    CByteSink& m_oSink;
};

void PackString(CPacker& a_oPacker, std::string_view a_oText) {
    a_oPacker.pack_str(static_cast<std::uint32_t>(a_oText.size()));
    a_oPacker.pack_str_body(a_oText.data(), static_cast<std::uint32_t>(a_oText.size()));
}

void PackValue(CPacker& a_oPacker, bool a_bValue) {
    a_bValue ? a_oPacker.pack_true() : a_oPacker.pack_false();
}
void PackValue(CPacker& a_oPacker, std::int32_t a_nValue) {
    a_oPacker.pack_int32(a_nValue);
}
void PackValue(CPacker& a_oPacker, float a_fValue) {
    a_oPacker.PackFloat32(a_fValue);
}
void PackValue(CPacker& a_oPacker, const std::string& a_oValue) {
    PackString(a_oPacker, a_oValue);
}

template <typename T>
void PackMap(CPacker& a_oPacker, const COrderedMap<T>& a_oMap) {
    a_oPacker.pack_map(static_cast<std::uint32_t>(a_oMap.size()));
    for (const auto& [oKey, tValue] : a_oMap) {
        PackString(a_oPacker, oKey);
        PackValue(a_oPacker, tValue);
    }
}

template <typename T>
void PackRecord(CPacker& a_oPacker, T& a_oInfo);

template <typename T>
CInfoCodec::Bytes SerializeRecord(T* a_oInfo) {
    CInfoCodec::Bytes oBytes;
    oBytes.reserve(1024); // the size of a board record: one allocation for most records
    CByteSink oSink{oBytes};
    CPacker oPacker(oSink);
    if (a_oInfo == nullptr)
        oPacker.pack_nil();
    else
        PackRecord(oPacker, *a_oInfo);
    return oBytes;
}

// ---- Reading ----

using msgpack::object;
namespace mtype = msgpack::type;

[[noreturn]] void Fail(const std::string& a_oMsg) {
    throw CInfoDecodeError(a_oMsg);
}

const char* KindName(mtype::object_type a_eType) {
    switch (a_eType) {
    case mtype::NIL:
        return "nil";
    case mtype::BOOLEAN:
        return "a bool";
    case mtype::POSITIVE_INTEGER:
    case mtype::NEGATIVE_INTEGER:
        return "an integer";
    case mtype::FLOAT32:
    case mtype::FLOAT64:
        return "a float";
    case mtype::STR:
        return "a string";
    case mtype::BIN:
        return "binary data";
    case mtype::ARRAY:
        return "an array";
    case mtype::MAP:
        return "a map";
    case mtype::EXT:
        return "an extension value";
    }
    return "an unknown value";
}

[[noreturn]] void FailKind(const object& a_oObj, std::string_view a_oExpected, std::string_view a_oWhere) {
    Fail(fmt::format("{0}: expected {1}, found {2}", a_oWhere, a_oExpected, KindName(a_oObj.type)));
}

constexpr std::size_t MAX_DEPTH = 64;

// A first pass that reserves nothing: it refuses headers whose element counts together
// exceed the input's length (every element takes at least a byte; a map pair is two).
// The reader reserves room for a header's elements as soon as it reads the header, so
// nested forged headers could otherwise make it reserve many times the input's size.
class CCountGuard : public msgpack::null_visitor {
public:
    explicit CCountGuard(std::size_t a_nSize) : m_nBudget(a_nSize) {}

    bool start_array(std::uint32_t a_nCount) { return Claim(a_nCount, a_nCount, "array size overflow"); }
    bool end_array() { return Leave(); }
    bool start_map(std::uint32_t a_nCount) {
        return Claim(a_nCount, 2 * static_cast<std::uint64_t>(a_nCount), "map size overflow");
    }
    bool end_map() { return Leave(); }

    // The error found, or nullptr. Other faults are left to the reader proper.
    const char* Error() const { return m_pError; }

private:
    bool Claim(std::uint32_t a_nCount, std::uint64_t a_nElements, const char* a_pSizeOverflow) {
        // Deeper nesting is refused by the reader proper, without reserving anything.
        if (++m_nDepth > MAX_DEPTH) return false;
        m_nClaimed += a_nElements;
        // One count beyond the input is the reader's own size error; counts beyond it only
        // together mean the input ends early.
        if (a_nCount > m_nBudget)
            m_pError = a_pSizeOverflow;
        else if (m_nClaimed > m_nBudget)
            m_pError = "insufficient bytes: the headers claim more elements than the input holds";
        return m_pError == nullptr;
    }
    bool Leave() {
        --m_nDepth;
        return true;
    }

    std::uint64_t m_nBudget;
    std::uint64_t m_nClaimed = 1; // the value itself
    std::size_t m_nDepth = 0;
    const char* m_pError = nullptr;
};

// Parses the first value of the bytes. The claimed counts of all headers together are
// bounded by the input's length (see CCountGuard), so a forged header cannot make the
// reader reserve more memory than the input could fill; nesting is bounded as well.
msgpack::object_handle Unpack(CInfoCodec::ByteSpan a_oBytes) {
    const char* pData = reinterpret_cast<const char*>(a_oBytes.data());
    const std::size_t nLimit = a_oBytes.size();
    std::size_t nOffset = 0;
    try {
        CCountGuard oGuard(nLimit);
        msgpack::parse(pData, nLimit, nOffset, oGuard);
        if (oGuard.Error() != nullptr) Fail(oGuard.Error());
        nOffset = 0;
        return msgpack::unpack(pData, nLimit, nOffset, nullptr, nullptr,
                               msgpack::unpack_limit(nLimit, nLimit, nLimit, nLimit, nLimit, MAX_DEPTH));
    } catch (const msgpack::unpack_error& oError) {
        Fail(oError.what());
    }
}

bool ReadBool(const object& a_oObj, std::string_view a_oWhere) {
    if (a_oObj.type != mtype::BOOLEAN) FailKind(a_oObj, "a bool", a_oWhere);
    return a_oObj.via.boolean;
}

std::int32_t ReadInt(const object& a_oObj, std::string_view a_oWhere) {
    if (a_oObj.type == mtype::POSITIVE_INTEGER) {
        if (a_oObj.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(a_oObj.via.u64);
        }
    } else if (a_oObj.type == mtype::NEGATIVE_INTEGER) {
        if (a_oObj.via.i64 >= std::numeric_limits<std::int32_t>::min())
            return static_cast<std::int32_t>(a_oObj.via.i64);
    } else {
        FailKind(a_oObj, "an integer", a_oWhere);
    }
    Fail(fmt::format("{0}: the integer does not fit 32 bits", a_oWhere));
}

float ReadFloat(const object& a_oObj, std::string_view a_oWhere) {
    switch (a_oObj.type) {
    case mtype::FLOAT32:
    case mtype::FLOAT64:
        return static_cast<float>(a_oObj.via.f64);
    case mtype::POSITIVE_INTEGER:
        return static_cast<float>(a_oObj.via.u64);
    case mtype::NEGATIVE_INTEGER:
        return static_cast<float>(a_oObj.via.i64);
    default:
        FailKind(a_oObj, "a float", a_oWhere);
    }
}

std::string ReadString(const object& a_oObj, std::string_view a_oWhere) {
    if (a_oObj.type != mtype::STR) FailKind(a_oObj, "a string", a_oWhere);
    return std::string(a_oObj.via.str.ptr, a_oObj.via.str.size);
}

std::optional<std::string> ReadOptionalString(const object& a_oObj, std::string_view a_oWhere) {
    if (a_oObj.type == mtype::NIL) return std::nullopt;
    return ReadString(a_oObj, a_oWhere);
}

bool ReadValue(const object& a_oObj, bool*, std::string_view a_oWhere) {
    return ReadBool(a_oObj, a_oWhere);
}
std::int32_t ReadValue(const object& a_oObj, std::int32_t*, std::string_view a_oWhere) {
    return ReadInt(a_oObj, a_oWhere);
}
float ReadValue(const object& a_oObj, float*, std::string_view a_oWhere) {
    return ReadFloat(a_oObj, a_oWhere);
}
// A nil text in a string map reads as the empty text (the maps hold no absent values).
std::string ReadValue(const object& a_oObj, std::string*, std::string_view a_oWhere) {
    return ReadOptionalString(a_oObj, a_oWhere).value_or(std::string());
}

// Nil leaves the map as it is (empty): an absent map reads as an empty one. A repeated
// key is an error.
template <typename T>
void ReadMap(const object& a_oObj, COrderedMap<T>& a_oMap, std::string_view a_oWhere) {
    if (a_oObj.type == mtype::NIL) return;
    if (a_oObj.type != mtype::MAP) FailKind(a_oObj, "a map", a_oWhere);

    const std::uint32_t nSize = a_oObj.via.map.size;
    constexpr std::uint32_t MAX_LINEAR_CHECK = 16;
    std::unordered_set<std::string_view> oSeenKeys;
    if (nSize > MAX_LINEAR_CHECK) oSeenKeys.reserve(nSize);
    a_oMap.Reserve(nSize);

    for (std::uint32_t i = 0; i < nSize; ++i) {
        const msgpack::object_kv& oPair = a_oObj.via.map.ptr[i];
        if (oPair.key.type != mtype::STR) FailKind(oPair.key, "a string key", a_oWhere);
        std::string_view oKey(oPair.key.via.str.ptr, oPair.key.via.str.size);
        bool bIsRepeated = nSize > MAX_LINEAR_CHECK ? !oSeenKeys.insert(oKey).second : a_oMap.Contains(oKey);
        if (bIsRepeated) {
            Fail(fmt::format("{0}: An item with the same key has already been added. Key: {1}", a_oWhere,
                             oKey));
        }
        a_oMap.Append(std::string(oKey), ReadValue(oPair.val, static_cast<T*>(nullptr), a_oWhere));
    }
}

void ReadVersionInfo(const object& a_oObj, STVersionInfo& a_stVersion) {
    if (a_oObj.type == mtype::NIL) Fail(CInfoCodec::ERROR_NIL_STRUCT);
    if (a_oObj.type != mtype::ARRAY) FailKind(a_oObj, "an array", "version stamp");
    const msgpack::object_array& oArray = a_oObj.via.array;
    if (oArray.size > 0) a_stVersion.m_oVersion = ReadOptionalString(oArray.ptr[0], "version");
    if (oArray.size > 1 && oArray.ptr[1].type != mtype::NIL) {
        a_stVersion.m_oExtraInfoList.emplace();
        ReadMap(oArray.ptr[1], *a_stVersion.m_oExtraInfoList, "extra info");
    }
}

// ---- Record layouts ----
//
// One description per record class: the elements of its array in position order, each
// knowing how to write and read its field. Every record starts with the version stamp and
// the four maps; the game record adds PlayTimes, the board record its two block lists. The
// writer writes every element of the description, the reader reads the positions the file
// holds and skips the rest. A block record inside a list uses its own layout.

template <typename T>
std::optional<T> ReadRecord(const object& a_oObj, std::string_view a_oWhere);

struct STVersionElement {
    void Pack(CPacker& a_oPacker, const CBaseInfo& a_oInfo) const {
        const STVersionInfo& stVersion = a_oInfo.m_stVersionInfo;
        a_oPacker.pack_array(2);
        if (stVersion.m_oVersion)
            PackString(a_oPacker, *stVersion.m_oVersion);
        else
            a_oPacker.pack_nil();
        if (stVersion.m_oExtraInfoList)
            PackMap(a_oPacker, *stVersion.m_oExtraInfoList);
        else
            a_oPacker.pack_nil();
    }
    void Read(const object& a_oObj, CBaseInfo& a_oInfo) const {
        ReadVersionInfo(a_oObj, a_oInfo.m_stVersionInfo);
    }
};

// A typed map of the record (nil reads as empty).
template <typename TOwner, typename TValue>
struct STMapElement {
    COrderedMap<TValue> TOwner::*m_pMember;
    std::string_view m_oName;
    void Pack(CPacker& a_oPacker, const TOwner& a_oOwner) const { PackMap(a_oPacker, a_oOwner.*m_pMember); }
    void Read(const object& a_oObj, TOwner& a_oOwner) const { ReadMap(a_oObj, a_oOwner.*m_pMember, m_oName); }
};

template <typename TOwner>
constexpr auto MapElements() {
    return std::make_tuple(STMapElement<TOwner, bool>{&TOwner::m_oBoolList, "BoolList"},
                           STMapElement<TOwner, std::int32_t>{&TOwner::m_oIntList, "IntList"},
                           STMapElement<TOwner, float>{&TOwner::m_oFloatList, "FloatList"},
                           STMapElement<TOwner, std::string>{&TOwner::m_oStringList, "StringList"});
}

// Nil reads as three zeros; a list of another length is padded with zeros or cut to three.
struct STPlayTimesElement {
    void Pack(CPacker& a_oPacker, const CGameInfo& a_oInfo) const {
        a_oPacker.pack_array(static_cast<std::uint32_t>(a_oInfo.PlayTimes.size()));
        for (float fTime : a_oInfo.PlayTimes)
            a_oPacker.PackFloat32(fTime);
    }
    void Read(const object& a_oObj, CGameInfo& a_oInfo) const {
        if (a_oObj.type == mtype::NIL) return;
        if (a_oObj.type != mtype::ARRAY) FailKind(a_oObj, "an array", "PlayTimes");
        for (std::uint32_t i = 0; i < a_oObj.via.array.size; ++i) {
            float fTime = ReadFloat(a_oObj.via.array.ptr[i], "PlayTimes");
            if (i < a_oInfo.PlayTimes.size()) a_oInfo.PlayTimes[i] = fTime;
        }
    }
};

// Nil reads as an empty list. A nil entry is an absent block and is left out, so every
// block of the list is a real record.
struct STBlockListElement {
    std::vector<CBlockInfo> CBoardInfo::*m_pMember;
    std::string_view m_oName;
    void Pack(CPacker& a_oPacker, CBoardInfo& a_oInfo) const {
        std::vector<CBlockInfo>& oList = a_oInfo.*m_pMember;
        a_oPacker.pack_array(static_cast<std::uint32_t>(oList.size()));
        for (CBlockInfo& oBlock : oList)
            PackRecord(a_oPacker, oBlock);
    }
    void Read(const object& a_oObj, CBoardInfo& a_oInfo) const {
        if (a_oObj.type == mtype::NIL) return;
        if (a_oObj.type != mtype::ARRAY) FailKind(a_oObj, "an array", m_oName);
        std::vector<CBlockInfo>& oList = a_oInfo.*m_pMember;
        oList.reserve(a_oObj.via.array.size);
        for (std::uint32_t i = 0; i < a_oObj.via.array.size; ++i) {
            if (auto oBlock = ReadRecord<CBlockInfo>(a_oObj.via.array.ptr[i], "block")) {
                oList.push_back(std::move(*oBlock));
            }
        }
    }
};

// The layouts: app, user and block records hold the base elements only.
template <typename T>
struct CRecordLayout {
    static constexpr auto ELEMENTS =
        std::tuple_cat(std::make_tuple(STVersionElement{}), MapElements<CBaseInfo>());
};
template <>
struct CRecordLayout<CGameInfo> {
    static constexpr auto ELEMENTS =
        std::tuple_cat(CRecordLayout<CBaseInfo>::ELEMENTS, std::make_tuple(STPlayTimesElement{}));
};
template <>
struct CRecordLayout<CBoardInfo> {
    static constexpr auto ELEMENTS = std::tuple_cat(
        CRecordLayout<CBaseInfo>::ELEMENTS,
        std::make_tuple(STBlockListElement{&CBoardInfo::BlockInfoList, "BlockInfoList"},
                        STBlockListElement{&CBoardInfo::DropBlockInfoList, "DropBlockInfoList"}));
};
// [array of texts, the four maps]; no save file holds it.
template <>
struct CRecordLayout<STCustomTypeWrapper> {
    struct STStrListElement {
        void Pack(CPacker& a_oPacker, const STCustomTypeWrapper& a_stWrapper) const {
            a_oPacker.pack_array(static_cast<std::uint32_t>(a_stWrapper.m_oStrList.size()));
            for (const std::string& oText : a_stWrapper.m_oStrList)
                PackString(a_oPacker, oText);
        }
        void Read(const object& a_oObj, STCustomTypeWrapper& a_stWrapper) const {
            if (a_oObj.type == mtype::NIL) return;
            if (a_oObj.type != mtype::ARRAY) FailKind(a_oObj, "an array", "StrList");
            for (std::uint32_t j = 0; j < a_oObj.via.array.size; ++j) {
                a_stWrapper.m_oStrList.push_back(
                    ReadOptionalString(a_oObj.via.array.ptr[j], "StrList").value_or(std::string()));
            }
        }
    };
    static constexpr auto ELEMENTS =
        std::tuple_cat(std::make_tuple(STStrListElement{}), MapElements<STCustomTypeWrapper>());
};

// The tagged base form keys each class by its place in this list.
using CTaggedRecords = std::tuple<CAppInfo, CUserInfo, CGameInfo, CBoardInfo, CBlockInfo>;

template <typename T>
constexpr const auto& ElementsOf() {
    return CRecordLayout<std::remove_const_t<T>>::ELEMENTS;
}
template <typename T>
constexpr std::uint32_t ElementCount() {
    return static_cast<std::uint32_t>(std::tuple_size_v<std::remove_cvref_t<decltype(ElementsOf<T>())>>);
}

// Writes the elements of T's layout as one array.
template <typename T>
void PackElements(CPacker& a_oPacker, T& a_oValue) {
    a_oPacker.pack_array(ElementCount<T>());
    std::apply([&](const auto&... oElement) { (oElement.Pack(a_oPacker, a_oValue), ...); }, ElementsOf<T>());
}

// Reads every element of the array that T's layout defines; further positions are skipped.
template <typename T>
void ReadElements(const msgpack::object_array& a_oArray, T& a_oValue) {
    const std::uint32_t nCount = std::min(a_oArray.size, ElementCount<T>());
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::apply(
            [&](const auto&... oElement) {
                std::uint32_t nPosition = 0;
                ((nPosition++ == i ? oElement.Read(a_oArray.ptr[i], a_oValue) : void()), ...);
            },
            ElementsOf<T>());
    }
}

// The record after its before-writing hook, in its class's layout.
template <typename T>
void PackRecord(CPacker& a_oPacker, T& a_oInfo) {
    a_oInfo.OnBeforeSerialize();
    PackElements(a_oPacker, a_oInfo);
}

template <typename T>
std::optional<T> ReadRecord(const object& a_oObj, std::string_view a_oWhere) {
    if (a_oObj.type == mtype::NIL) return std::nullopt;
    if (a_oObj.type != mtype::ARRAY) FailKind(a_oObj, "an array", a_oWhere);

    // A new record of the class (its constructor sets the current times of the app
    // record); the stamp is absent until the array provides one.
    std::optional<T> oInfo(std::in_place);
    oInfo->m_stVersionInfo = STVersionInfo();
    ReadElements(a_oObj.via.array, *oInfo);
    oInfo->OnAfterDeserialize();
    return oInfo;
}

} // namespace

CInfoCodec::Bytes CInfoCodec::Serialize(CAppInfo* a_oInfo) {
    return SerializeRecord(a_oInfo);
}
CInfoCodec::Bytes CInfoCodec::Serialize(CUserInfo* a_oInfo) {
    return SerializeRecord(a_oInfo);
}
CInfoCodec::Bytes CInfoCodec::Serialize(CGameInfo* a_oInfo) {
    return SerializeRecord(a_oInfo);
}
CInfoCodec::Bytes CInfoCodec::Serialize(CBoardInfo* a_oInfo) {
    return SerializeRecord(a_oInfo);
}
CInfoCodec::Bytes CInfoCodec::Serialize(CBlockInfo* a_oInfo) {
    return SerializeRecord(a_oInfo);
}

template <typename T>
std::optional<T> CInfoCodec::Deserialize(ByteSpan a_oBytes) {
    msgpack::object_handle oHandle = Unpack(a_oBytes);
    return ReadRecord<T>(oHandle.get(), "record");
}

template std::optional<CAppInfo> CInfoCodec::Deserialize<CAppInfo>(ByteSpan);
template std::optional<CUserInfo> CInfoCodec::Deserialize<CUserInfo>(ByteSpan);
template std::optional<CGameInfo> CInfoCodec::Deserialize<CGameInfo>(ByteSpan);
template std::optional<CBoardInfo> CInfoCodec::Deserialize<CBoardInfo>(ByteSpan);
template std::optional<CBlockInfo> CInfoCodec::Deserialize<CBlockInfo>(ByteSpan);

CInfoCodec::Bytes CInfoCodec::SerializeBaseInfo(CBaseInfo* a_oInfo) {
    Bytes oBytes;
    CByteSink oSink{oBytes};
    CPacker oPacker(oSink);
    const bool bIsTagged = a_oInfo != nullptr&& [&]<std::size_t... KEY>(std::index_sequence<KEY...>) {
        auto PackIf = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
            using T = std::tuple_element_t<K, CTaggedRecords>;
            if (typeid(*a_oInfo) != typeid(T)) return false;
            oPacker.pack_array(2);
            oPacker.pack_fix_int32(static_cast<std::int32_t>(K));
            PackRecord(oPacker, static_cast<T&>(*a_oInfo));
            return true;
        };
        return (PackIf(std::integral_constant<std::size_t, KEY>{}) || ...);
    }
    (std::make_index_sequence<std::tuple_size_v<CTaggedRecords>>{});
    if (!bIsTagged) oPacker.pack_nil();
    return oBytes;
}

std::unique_ptr<CBaseInfo> CInfoCodec::DeserializeBaseInfo(ByteSpan a_oBytes) {
    msgpack::object_handle oHandle = Unpack(a_oBytes);
    const object& oObj = oHandle.get();
    if (oObj.type == mtype::NIL) return nullptr;
    if (oObj.type != mtype::ARRAY || oObj.via.array.size != 2) Fail(ERROR_INVALID_UNION);

    const std::int32_t nKey = ReadInt(oObj.via.array.ptr[0], "type key");
    const object& oRecord = oObj.via.array.ptr[1];
    std::unique_ptr<CBaseInfo> oResult;
    [&]<std::size_t... KEY>(std::index_sequence<KEY...>) {
        auto ReadIf = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
            using T = std::tuple_element_t<K, CTaggedRecords>;
            if (nKey != static_cast<std::int32_t>(K)) return false;
            if (std::optional<T> oInfo = ReadRecord<T>(oRecord, detail::ClassName(typeid(T))))
                oResult = std::make_unique<T>(std::move(*oInfo));
            return true;
        };
        (ReadIf(std::integral_constant<std::size_t, KEY>{}) || ...);
    }
    (std::make_index_sequence<std::tuple_size_v<CTaggedRecords>>{});
    return oResult;
}

CInfoCodec::Bytes CInfoCodec::Serialize(const STCustomTypeWrapper& a_stWrapper) {
    Bytes oBytes;
    CByteSink oSink{oBytes};
    CPacker oPacker(oSink);
    PackElements(oPacker, a_stWrapper);
    return oBytes;
}

STCustomTypeWrapper CInfoCodec::DeserializeCustomTypeWrapper(ByteSpan a_oBytes) {
    msgpack::object_handle oHandle = Unpack(a_oBytes);
    const object& oObj = oHandle.get();
    if (oObj.type == mtype::NIL) Fail(ERROR_NIL_STRUCT);
    if (oObj.type != mtype::ARRAY) FailKind(oObj, "an array", "STCustomTypeWrapper");
    STCustomTypeWrapper stWrapper;
    ReadElements(oObj.via.array, stWrapper);
    return stWrapper;
}

CInfoCodec::Bytes CInfoCodec::Serialize(const STAppCustomTypeWrapper&) {
    Bytes oBytes;
    CByteSink oSink{oBytes};
    CPacker oPacker(oSink);
    oPacker.pack_array(0);
    return oBytes;
}

STAppCustomTypeWrapper CInfoCodec::DeserializeAppCustomTypeWrapper(ByteSpan a_oBytes) {
    msgpack::object_handle oHandle = Unpack(a_oBytes);
    const object& oObj = oHandle.get();
    if (oObj.type == mtype::NIL) Fail(ERROR_NIL_STRUCT);
    if (oObj.type != mtype::ARRAY) FailKind(oObj, "an array", "STAppCustomTypeWrapper");
    return {};
}
