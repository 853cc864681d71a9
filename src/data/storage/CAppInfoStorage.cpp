#include "data/storage/CAppInfoStorage.h"

#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

// The text of a string member of the object, or empty.
std::string GetStringMember(const nlohmann::json& a_oObject, const char* a_pKey) {
    auto oIter = a_oObject.find(a_pKey);
    return oIter != a_oObject.end() && oIter->is_string() ? oIter->get<std::string>() : std::string();
}

bool IsTrueText(std::string a_oText) {
    // The cast to unsigned char matters, since tolower is undefined for negative char values.
    std::transform(a_oText.begin(), a_oText.end(), a_oText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a_oText == "true";
}

} // namespace

void CAppInfoStorage::SetStoreVersionQuery(StoreVersionQuery a_oQuery) {
    m_oStoreVersionQuery = std::move(a_oQuery);
}

void CAppInfoStorage::Awake() {
    CInfoStorage::Awake();
    PlatformName = std::string(KDefine::B_PLATFORM_NAME_GOOGLE);
}

void CAppInfoStorage::Validate() {
    const std::string* id = m_oInfo.m_oStringList.Find(CAppInfo::KEY_DEVICE_ID);
    if (!id) return;
    constexpr std::size_t kMaxDeviceIDLength = 256;
    const bool isControl = std::any_of(id->begin(), id->end(),
                                       [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
    if (id->size() <= kMaxDeviceIDLength && !isControl) return;
    Func::ShowLogWarning("app record: a DeviceID of {0} bytes{1} is no device identifier; it is asked again",
                         id->size(), isControl ? " with control characters" : "");
    m_oInfo.SetDeviceID("");
}

void CAppInfoStorage::SetupStoreVersion() {
    if (m_oStoreVersionQuery) m_oStoreVersionQuery(*this);
}

void CAppInfoStorage::OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg) {
    if (!Func::IsMobilePlatform()) return;
    // Passing false turns parse exceptions off; malformed text gives a discarded value, which
    // fails the object check below.
    nlohmann::json oReply = nlohmann::json::parse(a_oMsg, nullptr, false);
    if (!oReply.is_object()) {
        Func::ShowLogWarning("CAppInfoStorage.OnReceiveDeviceMsg: {0} reply is not a JSON object: {1}",
                             a_oCmd, a_oMsg);
        return;
    }
    StoreVersion = GetStringMember(oReply, "Version");
    // Set for any JSON object, even one whose "Result" is not true.
    IsLoadStoreVersion = true;
    IsValidStoreVersion = IsTrueText(GetStringMember(oReply, "Result"));
}
