/*
 * Fills the table from its JSON asset member by member; the running build's entries are not read
 * here but copied afterwards in Setup.
 */
#include "tables/CPluginInfoTable.h"

void CPluginInfoTable::Load(const nlohmann::json& a_oData) {
    ReadMember(a_oData, "m_eBannerAdsType", m_eBannerAdsType);
    ReadMember(a_oData, "m_stiOSAppLovinPluginInfo", m_stiOSAppLovinPluginInfo);
    ReadMember(a_oData, "m_stAndroidAppLovinPluginInfo", m_stAndroidAppLovinPluginInfo);
    ReadMember(a_oData, "m_stiOSFlurryPluginInfo", m_stiOSFlurryPluginInfo);
    ReadMember(a_oData, "m_stAndroidFlurryPluginInfo", m_stAndroidFlurryPluginInfo);
    ReadMember(a_oData, "m_stFirebasePluginInfo", m_stFirebasePluginInfo);
}
