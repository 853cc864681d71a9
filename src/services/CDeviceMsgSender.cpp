/*
 * Turns typed requests into a command name and a text payload and passes both to SendMsg, which
 * either calls the native plugin or answers at once with an empty message. Payloads with several
 * values are built by the Make functions and serialised by Dump. A callback is parked in
 * CDeviceMsgReceiver under the command name, and the reply reaches it from there. Sharing takes
 * its own route, through a handler kept in a process-wide static.
 */
#include "services/CDeviceMsgSender.h"

#include "engine/core/Application.h"
#include "engine/core/DevicePlugin.h"
#include "foundation/Func.h"
#include "framework/sound/CSndManager.h"
#include "services/CServicesLog.h"
#include "services/KDeviceDefine.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// A function-local static is built on first use, so a handler can be installed before a sender
// exists, and it stays installed when the sender is destroyed.
CDeviceMsgSender::ShareHandler& Sharer() {
    static CDeviceMsgSender::ShareHandler s_oSharer;
    return s_oSharer;
}

// Gives the shortest text that reads back as the same float: 0.3f becomes "0.3" and 1.0f becomes
// "1", where std::to_string would pad to six decimals.
std::string ToText(float a_fValue) {
    return fmt::format("{}", a_fValue);
}

// The ordered type keeps members as they were listed, and indent -1 puts the object on one line.
// With the replace handler, bytes that are not valid UTF-8 turn into U+FFFD; the library's default
// handler would throw, for instance on a title cut in the middle of a character.
std::string Dump(const nlohmann::ordered_json& a_oJson) {
    return a_oJson.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

void CDeviceMsgSender::Awake() {
    CSingleton::Awake();
    // The sound manager may hold this function longer than the sender lives, so it captures a
    // reference and tests it on each call instead of capturing this. It also reorders the
    // arguments: duration comes first here but third in SendVibrateMsg.
    eng::Ref<CDeviceMsgSender> oSelf(this);
    CSndManager::SetVibrateSender([oSelf](float a_fDuration, int a_nType, int a_nStyle, float a_fIntensity) {
        if (auto* pSender = oSelf.Get()) {
            pSender->SendVibrateMsg(static_cast<EVibrateType>(a_nType), static_cast<EVibrateStyle>(a_nStyle),
                                    a_fDuration, a_fIntensity);
        }
    });
}

void CDeviceMsgSender::OnDestroy() {
    if (!eng::Application::isQuitting()) CSndManager::SetVibrateSender(nullptr);
    CSingleton::OnDestroy();
}

void CDeviceMsgSender::SendMsg(const std::string& a_oCmd, const std::string& a_oMsg, Callback a_oCallback,
                               bool a_bIsAutoRemove) {
    if (!Func::IsMobilePlatform()) {
        if (a_oCallback) a_oCallback(a_oCmd, "");
        return;
    }
    // The callback is registered before the command goes out, so a reply finds it waiting. The
    // command name is the key: if an earlier callback still waits under it, the new one is
    // dropped, yet the command is still sent.
    if (a_oCallback)
        CDeviceMsgReceiver::Instance()->AddCallbackInfo(a_oCmd, {a_bIsAutoRemove, std::move(a_oCallback)});
    if (auto* pPlugin = eng::DevicePlugin::Current()) {
        pPlugin->Send(a_oCmd, a_oMsg);
    } else {
        Func::ShowLogWarning("CDeviceMsgSender.SendMsg: no device plugin for {0}", a_oCmd);
    }
}

void CDeviceMsgSender::SendGetDeviceIDMsg(Callback a_oCallback) {
    SendMsg(std::string(KDefine::B_CMD_GET_DEVICE_ID), "", std::move(a_oCallback), true);
}

void CDeviceMsgSender::SendGetCountryCodeMsg(Callback a_oCallback) {
    SendMsg(std::string(KDefine::B_CMD_GET_COUNTRY_CODE), "", std::move(a_oCallback), true);
}

void CDeviceMsgSender::SendGetStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion,
                                              float a_fTimeout, Callback a_oCallback) {
    SendMsg(std::string(KDefine::B_CMD_GET_STORE_VERSION),
            MakeStoreVersionMsg(a_oAppID, a_oVersion, a_fTimeout), std::move(a_oCallback), true);
}

// The payload is a bare word, not JSON. With a null callback nothing is registered, so the
// auto-remove flag passed here has no effect.
void CDeviceMsgSender::SendSetBuildModeMsg(bool a_bIsDebug) {
    SendMsg(std::string(KDefine::B_CMD_SET_BUILD_MODE),
            std::string(a_bIsDebug ? KDefine::B_BUILD_MODE_DEBUG : KDefine::B_BUILD_MODE_RELEASE), nullptr,
            true);
}

void CDeviceMsgSender::SendShowToastMsg(const std::string& a_oMsg) {
    SendMsg(std::string(KDefine::B_CMD_SHOW_TOAST), a_oMsg, nullptr, true);
}

void CDeviceMsgSender::SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                                        const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText,
                                        Callback a_oCallback) {
    SendMsg(std::string(KDefine::B_CMD_SHOW_ALERT),
            MakeShowAlertMsg(a_oTitle, a_oMsg, a_oOKBtnText, a_oCancelBtnText), std::move(a_oCallback), true);
}

void CDeviceMsgSender::SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                                      float a_fIntensity) {
    // Counted before SendMsg looks at the platform, so the log includes vibrations asked for where
    // no plugin is called.
    CServicesLog::Instance().AddVibration();
    SendMsg(std::string(KDefine::B_CMD_VIBRATE), MakeVibrateMsg(a_eType, a_eStyle, a_fDuration, a_fIntensity),
            nullptr, true);
}

void CDeviceMsgSender::SendActivityIndicatorMsg(bool a_bIsStart) {
    SendMsg(std::string(KDefine::B_CMD_ACTIVITY_INDICATOR), a_bIsStart ? "True" : "False", nullptr, true);
}

void CDeviceMsgSender::SendShareMsg(const std::string& a_oMsg, ShareCallback a_oCallback,
                                    const std::string& a_oFilepath) {
    // An installed handler takes over the callback and decides when it runs. The fallback below
    // runs it before this call returns, with false and an empty target.
    if (Sharer()) {
        Sharer()(a_oMsg, a_oFilepath, std::move(a_oCallback));
        return;
    }
    eng::Log::Info(fmt::format("share: {}", a_oMsg));
    if (a_oCallback) a_oCallback(false, "");
}

// Passing an empty handler brings back the logging fallback.
void CDeviceMsgSender::SetShareHandler(ShareHandler a_oHandler) {
    Sharer() = std::move(a_oHandler);
}

// For "42", "1.2.0" and 30 the result is {"AppID":"42","Version":"1.2.0","Timeout":"30"}; the
// time-out travels as a string too.
std::string CDeviceMsgSender::MakeStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion,
                                                  float a_fTimeout) {
    return Dump({{"AppID", a_oAppID}, {"Version", a_oVersion}, {"Timeout", ToText(a_fTimeout)}});
}

std::string CDeviceMsgSender::MakeShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                                               const std::string& a_oOKBtnText,
                                               const std::string& a_oCancelBtnText) {
    return Dump({{"Title", a_oTitle},
                 {"Msg", a_oMsg},
                 {"OKBtnText", a_oOKBtnText},
                 {"CancelBtnText", a_oCancelBtnText}});
}

std::string CDeviceMsgSender::MakeVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                                             float a_fIntensity) {
    // The enums are sent as their integer values in text form. A duration of 2.5 is clamped and
    // sent as "1", an intensity of -0.2 as "0".
    return Dump({{"Type", std::to_string(static_cast<int>(a_eType))},
                 {"Style", std::to_string(static_cast<int>(a_eStyle))},
                 {"Duration", ToText(std::clamp(a_fDuration, 0.0f, 1.0f))},
                 {"Intensity", ToText(std::clamp(a_fIntensity, 0.0f, 1.0f))}});
}
