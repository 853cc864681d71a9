#pragma once
// The menu buttons' shared helpers: the click event of a menu button, routed by the
// screen it was pressed on, and the support mail.
#include "engine/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Func {

// The running game's score, for the click events of the pause screens. The game scene
// installs it; without one the game record's score is sent.
using ScoreGetter = std::function<std::int64_t()>;
void SetMainBtnScoreGetter(ScoreGetter a_oGetter);

// By the name of the sender's object: "SceneManager" (the title) sends c_scene_home,
// "GameOverPopup" c_scene_result, "PausePopup" and "PauseMenuPopup" c_scene_play with the
// game's score; any other sends nothing.
void SendMainBtnClickLog(const eng::GameObject* a_oLogSender, const std::string& a_oBtnName);

// Opens "mailto:" the recipient with the subject "[<product> - v<build version>] " and an
// empty body.
void SendSupportMail(const std::string& a_oRecipient);
// The support mail's subject.
std::string SupportMailSubject();

} // namespace Func
