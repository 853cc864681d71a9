#pragma once
// The generic alert: a title, a message, an OK button and an optional cancel button over
// a background that is laid out around them when the alert shows. An answer calls the
// callback with true (OK) or false (cancel) and closes the alert; the back key closes it
// without an answer.
//
// Template: "Contents" holds "BGImg", the text root (with "TitleText" and "MsgText") and
// the button root (with "OKBtn" and "CancelBtn", each a button with an image and a
// text). The roots are named by the component's "textRoot" and "btnRoot" fields (the
// content root when not given); "minBGSize" is the smallest text area the background
// frames. Each text's rectangle takes its text's size, up to the width the template gives
// it (longer lines wrap).
#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <functional>
#include <map>
#include <string>

class CAlertPopup : public CPopup {
public:
    using AlertCallback = std::function<void(CAlertPopup*, bool)>;
    // The font resource the alert's texts take in the current language; empty keeps the
    // template's font. The app installs it (the app record's language lives above the
    // framework).
    using FontPathGetter = std::function<std::string()>;

    eng::Vec2 MinBGSize;

    static void SetFontPathGetter(FontPathGetter a_oGetter);

    void Awake() override;
    void Load(const nlohmann::json& a_oData) override;

    // The texts by the keys "Title", "Msg", "OKBtnText" and "CancelBtnText" (a missing
    // key gives an empty text; an empty cancel text hides the cancel button).
    virtual void Init(const std::map<std::string, std::string>& a_oDataList, AlertCallback a_oCallback);
    // The answers; ignored once closing has begun, so a second tap answers nothing.
    virtual void OnTouchOKBtn();
    virtual void OnTouchCancelBtn();

    eng::Text* TitleText() const { return m_oTitleText.Get(); }
    eng::Text* MsgText() const { return m_oMsgText.Get(); }
    eng::Text* OKBtnText() const { return m_oOKBtnText.Get(); }
    eng::Text* CancelBtnText() const { return m_oCancelBtnText.Get(); }
    eng::Image* OKBtnImg() const { return m_oOKBtnImg.Get(); }
    eng::Image* CancelBtnImg() const { return m_oCancelBtnImg.Get(); }
    eng::Image* AlertPopupBGImg() const { return m_oAlertPopupBGImg.Get(); }

protected:
    // Lays the texts, buttons and background out (see the class comment).
    void SetupPopupContents() override;

    AlertCallback m_oCallback;
    eng::Ref<eng::Text> m_oTitleText, m_oMsgText, m_oOKBtnText, m_oCancelBtnText;
    eng::Ref<eng::Image> m_oOKBtnImg, m_oCancelBtnImg, m_oAlertPopupBGImg;
    eng::Ref<eng::GameObject> m_oTextRoot, m_oBtnRoot;

private:
    static FontPathGetter& FontPath();
    void Answer(bool a_bIsOK);

    std::string m_oTextRootName, m_oBtnRootName;
    // The widest each text may be (its template width).
    float m_fMaxTitleWidth = 0, m_fMaxMsgWidth = 0;
};
