/*
 * Keeps one text widget in step with the current language. Awake finds the widget and saves its
 * font; after that, Start and the reset message both run ResetLocalize, which sets the font and
 * looks the key up again. Awake has to come first, since without a stored widget the later steps
 * change nothing. The language comes from one provider shared by all instances.
 */
#include "tables/CLocalizer.h"

#include "engine/core/GameObject.h"
#include "framework/resources/CResManager.h"
#include "tables/CLanguage.h"
#include "tables/CStringTable.h"
#include "tables/KTableDefine.h"

#include <nlohmann/json.hpp>

namespace {

// A function-local static is built on first use, so a provider can be installed during static
// initialisation in any order.
CLocalizer::LanguageProvider& Provider() {
    static CLocalizer::LanguageProvider s_oProvider;
    return s_oProvider;
}

} // namespace

void CLocalizer::SetLanguageProvider(LanguageProvider a_oProvider) {
    Provider() = std::move(a_oProvider);
}

std::string CLocalizer::CurrentLanguage() {
    return Provider() ? Provider()() : std::string(CLanguage::UNKNOWN);
}

void CLocalizer::Awake() {
    CComponent::Awake();
    auto* pText = gameObject() ? gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
    m_oText = pText;
    if (pText) m_oPrevFont = pText->font();
}

void CLocalizer::Start() {
    CComponent::Start();
    ResetLocalize();
}

void CLocalizer::OnMessage(std::string_view a_oName, const std::any&) {
    if (a_oName == KDefine::U_FUNC_NAME_RESET_LOCALIZE) ResetLocalize();
}

void CLocalizer::Load(const nlohmann::json& a_oData) {
    if (a_oData.is_object()) m_oKey = a_oData.value("m_oKey", m_oKey);
}

void CLocalizer::ResetLocalize() {
    if (auto* pText = m_oText.Get()) {
        // The Thai font is derived from the font saved in Awake, not from the one now set, so
        // repeated resets start from the same base.
        if (CurrentLanguage() == CLanguage::THAI) {
            pText->SetFont(CResManager::Instance()->GetFontInWeightOf(std::string(KDefine::G_FONT_PATH_THAI),
                                                                      m_oPrevFont.get()));
        } else {
            pText->SetFont(m_oPrevFont);
        }
    }
    SetString(m_oKey);
}

void CLocalizer::SetString(const std::string& a_oKey) {
    if (auto* pText = m_oText.Get()) pText->SetText(CStringTable::Instance()->GetString(a_oKey));
}
