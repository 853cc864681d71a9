#pragma once
// The base of every saved record: a version stamp and four typed maps. A record is not a
// fixed structure; each property of a subclass is a named key in one of the maps with a
// default that applies while the key is absent (the default is never stored). The maps
// keep their keys in the order they were first added, which is also the order in which
// they are written; nothing removes a key, so keys no property names survive a read and
// a later write.
#include "data/records/COrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The version stamp. Both parts may be absent in a record read from a file that lacks them.
struct STVersionInfo {
    std::optional<std::string> m_oVersion;
    std::optional<COrderedMap<std::string>> m_oExtraInfoList;

    bool operator==(const STVersionInfo&) const = default;
};

class CBaseInfo {
public:
    // The stamp becomes the version with an empty extra-info map; the maps start empty.
    explicit CBaseInfo(std::string a_oVersion);
    virtual ~CBaseInfo() = default;
    CBaseInfo(const CBaseInfo&) = default;
    CBaseInfo& operator=(const CBaseInfo&) = default;
    CBaseInfo(CBaseInfo&&) = default;
    CBaseInfo& operator=(CBaseInfo&&) = default;

    // Called by the encoder just before the record is written: subclasses copy their plain
    // fields into the maps.
    virtual void OnBeforeSerialize() {}
    // Called by the decoder once the fields have been read: subclasses rebuild their plain
    // fields from the maps. Throws CInfoDecodeError when the record cannot be used.
    virtual void OnAfterDeserialize() {}

    STVersionInfo m_stVersionInfo;
    COrderedMap<bool> m_oBoolList;
    COrderedMap<std::int32_t> m_oIntList;
    COrderedMap<float> m_oFloatList;
    COrderedMap<std::string> m_oStringList;

protected:
    // Typed access for the properties of the subclasses.
    bool GetBool(std::string_view a_oKey, bool a_bDefault) const {
        return m_oBoolList.GetValue(a_oKey, a_bDefault);
    }
    std::int32_t GetInt(std::string_view a_oKey, std::int32_t a_nDefault) const {
        return m_oIntList.GetValue(a_oKey, a_nDefault);
    }
    float GetFloat(std::string_view a_oKey, float a_fDefault) const {
        return m_oFloatList.GetValue(a_oKey, a_fDefault);
    }
    std::string GetString(std::string_view a_oKey, std::string_view a_oDefault) const;

    void SetBool(std::string_view a_oKey, bool a_bValue) { m_oBoolList.SetValue(a_oKey, a_bValue); }
    void SetInt(std::string_view a_oKey, std::int32_t a_nValue) { m_oIntList.SetValue(a_oKey, a_nValue); }
    void SetFloat(std::string_view a_oKey, float a_fValue) { m_oFloatList.SetValue(a_oKey, a_fValue); }
    void SetString(std::string_view a_oKey, std::string a_oValue) {
        m_oStringList.SetValue(a_oKey, std::move(a_oValue));
    }
    // Enumerations are stored as their integer values.
    template <typename E>
    E GetEnum(std::string_view a_oKey, E a_eDefault) const {
        return static_cast<E>(GetInt(a_oKey, static_cast<std::int32_t>(a_eDefault)));
    }
    template <typename E>
    void SetEnum(std::string_view a_oKey, E a_eValue) {
        SetInt(a_oKey, static_cast<std::int32_t>(a_eValue));
    }

public:
    // Equal stamps and maps, entry order included.
    bool operator==(const CBaseInfo&) const = default;
};
