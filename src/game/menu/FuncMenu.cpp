/*
 * Sends the click events and the support mail of the shared menu buttons. A click is routed by the
 * name of its sender's object, and only the pause screens need GameScore, which asks the installed
 * getter first and falls back to the stored game record, or to 0 when that storage has not been
 * created.
 */
#include "game/menu/FuncMenu.h"

#include "data/storage/CGameInfoStorage.h"
#include "foundation/Func.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CTableError.h"
#include "tables/FuncLocalize.h"

namespace {
constexpr std::string_view TS_TITLE_FORMAT_SUPPORT_MAIL = "[{0} - v{1}] ";

Func::ScoreGetter& ScoreGetterSlot() {
    static Func::ScoreGetter s_oGetter;
    return s_oGetter;
}

std::int64_t GameScore() {
    if (ScoreGetterSlot()) return ScoreGetterSlot()();
    return CGameInfoStorage::IsCreated() ? CGameInfoStorage::Instance()->GameInfo().Score() : 0;
}
} // namespace

void Func::SetMainBtnScoreGetter(ScoreGetter a_oGetter) {
    ScoreGetterSlot() = std::move(a_oGetter);
}

void Func::SendMainBtnClickLog(const eng::GameObject* a_oLogSender, const std::string& a_oBtnName) {
    if (!a_oLogSender) return;
    const std::string& name = a_oLogSender->name();
    if (name == "SceneManager")
        LogFunc::SendCSceneHomeLog(a_oBtnName);
    else if (name == "GameOverPopup")
        LogFunc::SendCSceneResultLog(a_oBtnName);
    else if (name == "PausePopup" || name == "PauseMenuPopup")
        LogFunc::SendCScenePlayLog(GameScore(), a_oBtnName);
}

// A project table that cannot be read does not stop the mail: the CTableError is logged and
// whatever was not yet read stays empty, so with neither part the subject is "[ - v] ".
std::string Func::SupportMailSubject() {
    std::string product, version;
    try {
        const CProjectInfoTable& table = CProjectInfoTable::Instance();
        product = table.ProductName();
        version = table.ProjectInfo().m_oBuildVersion;
    } catch (const CTableError& e) {
        Func::ShowLogWarning("support mail: no project table: {0}", e.what());
    }
    return Func::FormatString(TS_TITLE_FORMAT_SUPPORT_MAIL, product, version);
}

void Func::SendSupportMail(const std::string& a_oRecipient) {
    Func::SendMail(a_oRecipient, SupportMailSubject(), "");
}
