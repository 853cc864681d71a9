#pragma once
// Puts the localized text of a key into the first text widget among its object and the
// object's children, and refreshes it (and the Thai font while the language is Thai) when
// it starts and on every "ResetLocalize" broadcast. The key is set in the scene file
// ({"m_oKey": "..."}).
#include "engine/core/Ref.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "framework/base/CComponent.h"

#include <functional>
#include <memory>
#include <string>

class CLocalizer : public CComponent {
public:
    // The language in force (the app record's Language). The layer that owns the app
    // record installs it; until then no language is known and no font changes.
    using LanguageProvider = std::function<std::string()>;
    static void SetLanguageProvider(LanguageProvider a_oProvider);
    static std::string CurrentLanguage();

    std::string m_oKey;

    // Re-applies the font and the text of m_oKey.
    void ResetLocalize();
    // Sets the text widget's text to the string table's text for the key; nothing when
    // the object has no text widget.
    void SetString(const std::string& a_oKey);

    void Awake() override;
    void Start() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    void Load(const nlohmann::json& a_oData) override;

private:
    eng::Ref<eng::Text> m_oText;
    std::shared_ptr<const eng::Font> m_oPrevFont;
};
