#pragma once
// The app record: the language in use, the device identifier and the install time.
// The install time is kept in two plain fields and written as text under "InstallTime";
// a record read without a well-formed install time is unreadable.
#include "data/records/CBaseInfo.h"
#include "data/records/STDateTime.h"

#include <string>
#include <string_view>

class CAppInfo : public CBaseInfo {
public:
    static constexpr std::string_view KEY_LANGUAGE = "Language";
    static constexpr std::string_view KEY_DEVICE_ID = "DeviceID";
    static constexpr std::string_view KEY_INSTALL_TIME = "InstallTime";

    // The install time becomes the current local time (and its universal time).
    CAppInfo();

    // The name of the language whose string table is in use; "Unknown" while unset.
    std::string Language() const { return GetString(KEY_LANGUAGE, "Unknown"); }
    void SetLanguage(std::string a_oLanguage) { SetString(KEY_LANGUAGE, std::move(a_oLanguage)); }
    // The device plugin's identifier, or "Unknown"; empty while unset.
    std::string DeviceID() const { return GetString(KEY_DEVICE_ID, ""); }
    void SetDeviceID(std::string a_oDeviceID) { SetString(KEY_DEVICE_ID, std::move(a_oDeviceID)); }
    // The stored text of the install time ("yyyyMMdd HH:mm:ss"); empty until first written.
    std::string InstallTimeString() const { return GetString(KEY_INSTALL_TIME, ""); }

    // Local install time; UTCInstallTime is the same moment in universal time.
    const STDateTime& InstallTime() const { return m_stInstallTime; }
    const STDateTime& UTCInstallTime() const { return m_stUTCInstallTime; }
    void SetInstallTime(const STDateTime& a_stLocalTime);

    // Stores the install time's text under "InstallTime".
    void OnBeforeSerialize() override;
    // Parses "InstallTime" back into both times (throws CInfoDecodeError when it is absent
    // or not in the exact form). A language name that is not one the game knows becomes
    // "Unknown": the name is used to build a resource path.
    void OnAfterDeserialize() override;

    // The names a stored language may have: the device-language names (including
    // "Unknown") and the country codes "MY" and "IN" that stand for languages the list lacks.
    static bool IsKnownLanguageName(std::string_view a_oName);

    bool operator==(const CAppInfo&) const = default;

private:
    STDateTime m_stInstallTime;
    STDateTime m_stUTCInstallTime;
};
