#pragma once
// Sends commands to the native device plugin. On a mobile platform a command's callback
// waits in the receiver for the plugin's reply (there is no time-out on this side); on
// any other platform no plugin is called and the callback runs at once, inside the send,
// with an empty message.
#include "framework/base/CSingleton.h"
#include "services/CDeviceMsgReceiver.h"
#include "services/EVibrateType.h"

#include <functional>
#include <string>

class CDeviceMsgSender : public CSingleton<CDeviceMsgSender> {
public:
    using Callback = CDeviceMsgReceiver::Callback;
    // (whether the text was shared, the chosen target's name)
    using ShareCallback = std::function<void(bool a_bIsSuccess, const std::string& a_oTarget)>;
    // Opens the platform's share sheet; calls the callback (if any) when it closes.
    using ShareHandler = std::function<void(const std::string& a_oMsg, const std::string& a_oFilepath,
                                            ShareCallback a_oCallback)>;

    // The single path of every command.
    void SendMsg(const std::string& a_oCmd, const std::string& a_oMsg, Callback a_oCallback,
                 bool a_bIsAutoRemove);

    void SendGetDeviceIDMsg(Callback a_oCallback);
    void SendGetCountryCodeMsg(Callback a_oCallback);
    // The reply's message is a JSON object text {"Version", "Result"}.
    void SendGetStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion, float a_fTimeout,
                                Callback a_oCallback);
    void SendSetBuildModeMsg(bool a_bIsDebug);
    void SendShowToastMsg(const std::string& a_oMsg);
    void SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                          const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText,
                          Callback a_oCallback);
    // Duration (seconds) and intensity are clamped to 0..1.
    void SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration, float a_fIntensity);
    void SendActivityIndicatorMsg(bool a_bIsStart);
    // Shares the text, with the file at a_oFilepath attached when it is not empty, through
    // the platform's share facility (not the plugin).
    void SendShareMsg(const std::string& a_oMsg, ShareCallback a_oCallback = nullptr,
                      const std::string& a_oFilepath = "");

    // Creating the sender makes it the sound manager's way to vibrate the device.
    void Awake() override;
    void OnDestroy() override;

    // The platform's share facility; without one, sharing is logged and reports failure.
    static void SetShareHandler(ShareHandler a_oHandler);

    // The JSON payloads: compact objects of string members in the protocol's order.
    static std::string MakeStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion,
                                           float a_fTimeout);
    static std::string MakeShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                                        const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText);
    static std::string MakeVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                                      float a_fIntensity);
};
