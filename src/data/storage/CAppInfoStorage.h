#pragma once
// Owns the app record (language, device identifier, install time) and the run-time values
// of this run that are never written: the country code, the store platform and the
// store-version reply. Loading and saving as every storage does (see CInfoStorage); an
// unreadable app record is reset and rewritten without a warning.
#include "data/records/CAppInfo.h"
#include "data/storage/CInfoStorage.h"

#include <functional>
#include <string>

class CAppInfoStorage : public CInfoStorage<CAppInfoStorage, CAppInfo> {
public:
    static constexpr const char* LOAD_WARNING = nullptr;

    // How SetupStoreVersion reaches the device: sends "GetStoreVersion" with the app
    // identifier and build number of the project table, a time-out of 30 seconds and
    // OnReceiveDeviceMsg as the reply handler. Installed by a layer that knows the device
    // bridge and the project table; without one SetupStoreVersion does nothing.
    using StoreVersionQuery = std::function<void(CAppInfoStorage&)>;
    static void SetStoreVersionQuery(StoreVersionQuery a_oQuery);

    // Creation hook: resets the record (install time now), then sets PlatformName.
    void Awake() override;

    CAppInfo& AppInfo() { return m_oInfo; }

    void SaveAppInfo(const std::string& a_oFilepath) { SaveInfo(a_oFilepath); }
    void LoadAppInfo(const std::string& a_oFilepath) { LoadInfo(a_oFilepath); }

    // Asks the store for its latest build number (see SetStoreVersionQuery).
    void SetupStoreVersion();
    // The store-version reply, a JSON object of strings. On mobile platforms it sets
    // StoreVersion from "Version", IsLoadStoreVersion, and IsValidStoreVersion from
    // "Result" ("True" or "False" in any letter case); a reply that is not a JSON object is
    // ignored with a warning. Elsewhere it does nothing.
    void OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg);

    // Upper-case country code of the device; "UNKNOWN" when a device gives none, "KR" off
    // mobile platforms.
    std::string CountryCode;
    // Store platform sent with attribution events.
    std::string PlatformName;
    // Latest build number published in the store, and the state of its reply.
    std::string StoreVersion;
    bool IsLoadStoreVersion = false;
    bool IsValidStoreVersion = false;

protected:
    // A device identifier longer than any device gives (256 bytes) or holding a control
    // character is emptied with a warning, so the start-up asks the device again.
    void Validate() override;

private:
    static inline StoreVersionQuery m_oStoreVersionQuery;
};
