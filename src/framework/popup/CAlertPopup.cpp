#include "framework/popup/CAlertPopup.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CExtensionScene.h"
#include "framework/resources/CResManager.h"

#include <algorithm>
#include <cmath>

namespace {

using CExtension::ExFindUnder;

float TemplateWidth(const eng::Text* a_oText) {
    // Gives 0 for a missing text, which FitText takes as no width limit.
    return a_oText && a_oText->rectTransform() ? a_oText->rectTransform()->rect().w : 0;
}

// Sizes the text's rectangle to its text, no wider than a_fMaxWidth (lines wrap there).
// A quarter em to spare keeps a line from wrapping when it is drawn at a pixel size
// other than the one it was measured at.
void FitText(eng::Text* a_oText, float a_fMaxWidth) {
    eng::RectTransform* rect = a_oText ? a_oText->rectTransform() : nullptr;
    if (!rect) return;
    // For example, a preferred width of 101.3 at font size 24 gives 107.3, rounded up to 108; a
    // limit of 100 then makes it 100.
    float width = std::ceil(a_oText->preferredWidth() + a_oText->fontSize() / 4);
    if (a_fMaxWidth > 0) width = std::min(width, a_fMaxWidth);
    // The width is set first with the old height, because the preferred height read next depends
    // on where lines wrap at that width.
    rect->SetSize({width, rect->rect().h});
    rect->SetSize({width, std::ceil(a_oText->preferredHeight())});
}

eng::Vec2 SizeOf(const eng::Graphic* a_oGraphic) {
    eng::RectTransform* rect = a_oGraphic ? a_oGraphic->rectTransform() : nullptr;
    return rect ? rect->size() : eng::Vec2{};
}

void Place(const eng::Graphic* a_oGraphic, eng::Vec2 a_stPos) {
    if (eng::RectTransform* rect = a_oGraphic ? a_oGraphic->rectTransform() : nullptr)
        rect->SetAnchoredPosition(a_stPos);
}

} // namespace

CAlertPopup::FontPathGetter& CAlertPopup::FontPath() {
    static FontPathGetter s_oGetter;
    return s_oGetter;
}

void CAlertPopup::SetFontPathGetter(FontPathGetter a_oGetter) {
    FontPath() = std::move(a_oGetter);
}

void CAlertPopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oTextRootName = eng::json::Get<std::string>(a_oData, "textRoot", "");
    m_oBtnRootName = eng::json::Get<std::string>(a_oData, "btnRoot", "");
    // Passing the current value as the default keeps it when the key is absent.
    MinBGSize = eng::json::Get(a_oData, "minBGSize", MinBGSize);
}

void CAlertPopup::Awake() {
    CPopup::Awake();
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    auto root = [contents](const std::string& a_oName) {
        eng::GameObject* found = a_oName.empty() ? nullptr : contents->Find(a_oName);
        return found ? found : contents;
    };
    m_oTextRoot = root(m_oTextRootName);
    m_oBtnRoot = root(m_oBtnRootName);

    auto bind = [this](std::string_view a_oName, bool a_bIsOK, eng::Ref<eng::Text>& a_rText,
                       eng::Ref<eng::Image>& a_rImage) {
        eng::GameObject* object = ExFindUnder(m_oBtnRoot.Get(), a_oName);
        if (!object) return;
        if (auto* button = object->GetComponent<eng::Button>()) {
            button->onClick().AddListener([self = eng::Ref<CAlertPopup>(this), a_bIsOK] {
                if (CAlertPopup* popup = self.Get())
                    a_bIsOK ? popup->OnTouchOKBtn() : popup->OnTouchCancelBtn();
            });
        }
        a_rText = object->GetComponentInChildren<eng::Text>(true);
        a_rImage = object->GetComponentInChildren<eng::Image>(true);
    };
    bind(KDefine::U_OBJ_NAME_ALERT_P_OK_BTN, true, m_oOKBtnText, m_oOKBtnImg);
    bind(KDefine::U_OBJ_NAME_ALERT_P_CANCEL_BTN, false, m_oCancelBtnText, m_oCancelBtnImg);

    auto text = [this](std::string_view a_oName) -> eng::Text* {
        eng::GameObject* object = ExFindUnder(m_oTextRoot.Get(), a_oName);
        return object ? object->GetComponent<eng::Text>() : nullptr;
    };
    m_oTitleText = text(KDefine::U_OBJ_NAME_ALERT_P_TITLE_TEXT);
    m_oMsgText = text(KDefine::U_OBJ_NAME_ALERT_P_MSG_TEXT);
    if (eng::GameObject* bg = contents->Find(KDefine::U_OBJ_NAME_ALERT_P_BG_IMG, false))
        m_oAlertPopupBGImg = bg->GetComponent<eng::Image>();
    m_fMaxTitleWidth = TemplateWidth(m_oTitleText.Get());
    m_fMaxMsgWidth = TemplateWidth(m_oMsgText.Get());

    const std::string fontPath = FontPath() ? FontPath()() : std::string();
    if (!fontPath.empty()) {
        for (eng::Text* t : {TitleText(), MsgText(), OKBtnText(), CancelBtnText()}) {
            if (!t) continue;
            if (auto font = CResManager::Instance()->GetFontInWeightOf(fontPath, t->font().get()))
                t->SetFont(font);
        }
    }
}

void CAlertPopup::Init(const std::map<std::string, std::string>& a_oDataList, AlertCallback a_oCallback) {
    m_oCallback = std::move(a_oCallback);
    auto value = [&](std::string_view a_oKey) {
        auto it = a_oDataList.find(std::string(a_oKey));
        // A missing key yields an empty text; for the cancel button this also hides it during
        // layout.
        return it == a_oDataList.end() ? std::string() : it->second;
    };
    const std::pair<eng::Text*, std::string_view> texts[] = {
        {TitleText(), KDefine::U_KEY_ALERT_P_TITLE},
        {MsgText(), KDefine::U_KEY_ALERT_P_MSG},
        {OKBtnText(), KDefine::U_KEY_ALERT_P_OK_BTN_TEXT},
        {CancelBtnText(), KDefine::U_KEY_ALERT_P_CANCEL_BTN_TEXT},
    };
    for (const auto& [t, key] : texts) {
        if (t) t->SetText(value(key));
    }
}

void CAlertPopup::OnTouchOKBtn() {
    Answer(true);
}

void CAlertPopup::OnTouchCancelBtn() {
    Answer(false);
}

void CAlertPopup::Answer(bool a_bIsOK) {
    // Once the popup is closing or destroyed, further presses do not reach the callback.
    if (IsClose || IsDestroy) return;
    // Calls a copy, so the callback may replace m_oCallback while it runs. It comes before
    // ClosePopup and so still finds the popup open.
    if (AlertCallback callback = m_oCallback) callback(this, a_bIsOK);
    ClosePopup();
}

void CAlertPopup::SetupPopupContents() {
    CPopup::SetupPopupContents();
    eng::Text* title = TitleText();
    eng::Text* msg = MsgText();
    FitText(title, m_fMaxTitleWidth);
    FitText(msg, m_fMaxMsgWidth);
    for (const eng::Graphic* g : std::initializer_list<const eng::Graphic*>{
             title, msg, OKBtnImg(), CancelBtnImg(), AlertPopupBGImg()}) {
        if (eng::RectTransform* rect = g ? g->rectTransform() : nullptr) rect->SetPivot({0.5f, 0.5f});
    }

    const eng::Vec2 T = SizeOf(title), M = SizeOf(msg), O = SizeOf(OKBtnImg()), C = SizeOf(CancelBtnImg());
    float w = std::max(M.x, MinBGSize.x);
    float h = std::max(M.y, MinBGSize.y);

    const eng::Vec2 msgPos{0, 0};
    const eng::Vec2 titlePos{0, M.y / 2 + T.y / 2 + KDefine::G_V_OFFSET_ALERT_P_TITLE};
    w = std::max(w, T.x);
    h = std::max(h, std::abs(titlePos.y) + T.y / 2);

    const float btnY = -(M.y / 2 + O.y / 2 + KDefine::G_V_OFFSET_ALERT_P_BTN);
    const bool isCancel = CancelBtnText() && !CancelBtnText()->text().empty();
    eng::Vec2 okPos{0, btnY}, cancelPos{0, btnY};
    if (isCancel) {
        const float halfGap = KDefine::G_H_OFFSET_ALERT_P_BTN / 2;
        okPos.x = -(O.x / 2 + halfGap);
        cancelPos.x = O.x / 2 + halfGap;
    }
    if (eng::GameObject* cancel = ExFindUnder(m_oBtnRoot.Get(), KDefine::U_OBJ_NAME_ALERT_P_CANCEL_BTN))
        cancel->SetActive(isCancel);
    w = std::max(w, std::abs(okPos.x) + O.x / 2 + std::abs(cancelPos.x) + C.x / 2);
    h = std::max(h, std::max(O.y, C.y) / 2 + std::abs(okPos.y));

    if (eng::Image* bg = AlertPopupBGImg()) {
        eng::RectTransform* rect = bg->rectTransform();
        rect->SetSize({w + KDefine::G_H_OFFSET_ALERT_P_BG, 2 * h + KDefine::G_V_OFFSET_ALERT_P_BG});
        rect->SetAnchoredPosition(msgPos);
    }
    Place(title, {titlePos.x, titlePos.y + KDefine::G_V_EXTRA_OFFSET_ALERT_P_TITLE});
    Place(msg, {msgPos.x, msgPos.y + KDefine::G_V_EXTRA_OFFSET_ALERT_P_MSG});
    Place(OKBtnImg(), {okPos.x, okPos.y + KDefine::G_V_EXTRA_OFFSET_ALERT_P_BTN});
    Place(CancelBtnImg(), {cancelPos.x, cancelPos.y + KDefine::G_V_EXTRA_OFFSET_ALERT_P_BTN});
}
