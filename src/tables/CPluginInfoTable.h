/*
 * Holds the plug-in settings as plain structs that the nlohmann macros convert to and from JSON.
 * On first use CScriptableObj calls Load and then Setup, which copies the Android entries into the
 * members behind the platform-neutral getters. The struct getters return references into the one
 * loaded instance, so they must not be kept past Unload.
 */
#pragma once
// The keys of the advertising and analytics services per platform, and the entries of
// the running build (Android). Settings, not secrets: they identify the app to services.
#include "foundation/EAdsType.h"
#include "tables/CScriptableObj.h"

struct STAppLovinPluginInfo {
    std::string m_oSDKKey;
    std::string m_oBannerAdsID;
    std::string m_oRewardAdsID;
    std::string m_oFullscreenAdsID;
    friend bool operator==(const STAppLovinPluginInfo&, const STAppLovinPluginInfo&) = default;
};
// A JSON object may omit fields: a missing one takes its value from a default-constructed struct,
// here an empty string. A field of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(STAppLovinPluginInfo, m_oSDKKey, m_oBannerAdsID,
                                                m_oRewardAdsID, m_oFullscreenAdsID)

struct STFlurryPluginInfo {
    std::string m_oAPIKey;
    friend bool operator==(const STFlurryPluginInfo&, const STFlurryPluginInfo&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(STFlurryPluginInfo, m_oAPIKey)

struct STFirebasePluginInfo {
    std::string m_oDatabaseURL;
    friend bool operator==(const STFirebasePluginInfo&, const STFirebasePluginInfo&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(STFirebasePluginInfo, m_oDatabaseURL)

NLOHMANN_JSON_SERIALIZE_ENUM(EAdsType, {{EAdsType::NONE, "NONE"}, {EAdsType::APP_LOVIN, "APP_LOVIN"}})

class CPluginInfoTable : public CScriptableObj<CPluginInfoTable> {
public:
    EAdsType BannerAdsType() const { return m_eBannerAdsType; }
    const STAppLovinPluginInfo& iOSAppLovinPluginInfo() const { return m_stiOSAppLovinPluginInfo; }
    const STAppLovinPluginInfo& AndroidAppLovinPluginInfo() const { return m_stAndroidAppLovinPluginInfo; }
    const STFlurryPluginInfo& iOSFlurryPluginInfo() const { return m_stiOSFlurryPluginInfo; }
    const STFlurryPluginInfo& AndroidFlurryPluginInfo() const { return m_stAndroidFlurryPluginInfo; }

    // The entries of the running build, chosen when the table is loaded.
    const STAppLovinPluginInfo& AppLovinPluginInfo() const { return m_stAppLovinPluginInfo; }
    const STFlurryPluginInfo& FlurryPluginInfo() const { return m_stFlurryPluginInfo; }
    const STFirebasePluginInfo& FirebasePluginInfo() const { return m_stFirebasePluginInfo; }

protected:
    void Load(const nlohmann::json& a_oData) override;
    // Must run after Load, because it copies what Load has just filled in.
    void Setup() override {
        m_stAppLovinPluginInfo = m_stAndroidAppLovinPluginInfo;
        m_stFlurryPluginInfo = m_stAndroidFlurryPluginInfo;
    }

private:
    // Stays NONE when the asset lacks the member. A text that matches no enum name also reads as
    // NONE, the first pair of the enum's JSON mapping.
    EAdsType m_eBannerAdsType = EAdsType::NONE;
    STAppLovinPluginInfo m_stiOSAppLovinPluginInfo;
    STAppLovinPluginInfo m_stAndroidAppLovinPluginInfo;
    STFlurryPluginInfo m_stiOSFlurryPluginInfo;
    STFlurryPluginInfo m_stAndroidFlurryPluginInfo;
    STFirebasePluginInfo m_stFirebasePluginInfo;
    // This and the next member are copies made in Setup and are not read from the asset.
    STAppLovinPluginInfo m_stAppLovinPluginInfo;
    STFlurryPluginInfo m_stFlurryPluginInfo;
};
