/*
 * Follows commands from the sender to the simulated phone and back. UsePhone switches the platform
 * and installs a plugin whose reference lets a test inspect what arrived, while answers wait for
 * DeliverReplies before they reach the callback. Without a phone the callback runs inside the send
 * with an empty message. Payload texts are compared character by character, and sharing takes a
 * separate route through a handler set on the sender class.
 */
#include "DeviceBridgeFixture.h"

#include "framework/sound/CSndManager.h"

#include <nlohmann/json.hpp>

namespace {

using CDeviceMsgSenderTest = DeviceBridgeFixture;

TEST_F(CDeviceMsgSenderTest, OffMobileCallbacksRunInsideTheSendWithAnEmptyMessage) {
    Sender().SendGetDeviceIDMsg(Recorder());
    EXPECT_EQ(m_oReplies, (std::vector<Reply>{{"GetDeviceID", ""}}));
    Sender().SendGetStoreVersionMsg("app", "3", 30, Recorder());
    EXPECT_EQ(m_oReplies.back(), (Reply{"GetStoreVersion", ""}));
    EXPECT_FALSE(Receiver().IsWaiting("GetDeviceID"));
    // Commands without a callback do nothing there (and a plugin, if any, is not called).
    auto oPlugin = std::make_unique<sim::SimDevicePlugin>();
    // The reference is taken before the move and stays valid, since only ownership of the object
    // passes on. The platform is not switched here, so the installed plugin receives nothing.
    auto& rPlugin = *oPlugin;
    eng::DevicePlugin::Install(std::move(oPlugin));
    Sender().SendVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::LIGHT, 0.05f, 1);
    EXPECT_TRUE(rPlugin.commands().empty());
}

TEST_F(CDeviceMsgSenderTest, Payloads) {
    EXPECT_EQ(CDeviceMsgSender::MakeStoreVersionMsg("io.app", "12", 30),
              R"({"AppID":"io.app","Version":"12","Timeout":"30"})");
    // Out-of-range numbers are limited before they are written: a duration of 2 becomes 1 and an
    // intensity of -1 becomes 0. All values travel as text, the enums as their numbers.
    EXPECT_EQ(CDeviceMsgSender::MakeVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::LIGHT, 2, -1),
              R"({"Type":"2","Style":"0","Duration":"1","Intensity":"0"})");
    // Values inside the range pass unchanged and without trailing zeros, so 0.05 stays "0.05".
    EXPECT_EQ(CDeviceMsgSender::MakeVibrateMsg(EVibrateType::SELECTION, EVibrateStyle::HEAVY, 0.05f, 0.5f),
              R"({"Type":"0","Style":"2","Duration":"0.05","Intensity":"0.5"})");
    // Quotes inside a text must be escaped, or they would end the JSON string early.
    EXPECT_EQ(CDeviceMsgSender::MakeShowAlertMsg("T", "say \"hi\"", "OK", "Cancel"),
              R"({"Title":"T","Msg":"say \"hi\"","OKBtnText":"OK","CancelBtnText":"Cancel"})");
}

TEST_F(CDeviceMsgSenderTest, CommandsReachThePhone) {
    auto& rPhone = UsePhone();
    Sender().SendSetBuildModeMsg(false);
    Sender().SendActivityIndicatorMsg(true);
    Sender().SendShowToastMsg("hello");
    Sender().SendVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::LIGHT, 0.05f, 1);
    EXPECT_EQ(rPhone.buildMode(), "Release");
    EXPECT_TRUE(rPhone.isActivityIndicatorShown());
    Sender().SendActivityIndicatorMsg(false);
    EXPECT_FALSE(rPhone.isActivityIndicatorShown());
    EXPECT_EQ(rPhone.toasts(), (std::vector<std::string>{"hello"}));
    // ASSERT stops the test here when the list is empty, because the next lines index its first
    // element.
    ASSERT_EQ(rPhone.vibrations().size(), 1u);
    EXPECT_EQ(rPhone.vibrations()[0].type, 2);
    EXPECT_FLOAT_EQ(rPhone.vibrations()[0].duration, 0.05f);
    EXPECT_FLOAT_EQ(rPhone.vibrations()[0].intensity, 1.0f);
    // None of these answer.
    eng::DevicePlugin::DeliverReplies();
    EXPECT_TRUE(m_oReplies.empty());
}

TEST_F(CDeviceMsgSenderTest, StoreVersionReplyCarriesAJsonMessage) {
    struct Case {
        sim::SimDeviceConfig config;
        const char* version;
        const char* result;
    };
    const Case oCases[] = {
        {{}, "12", "True"}, // no newer build: the game's own number
        {Device([](auto& c) { c.storeVersion = "15"; }), "15", "True"},     // a newer build in the store
        {Device([](auto& c) { c.isStoreReachable = false; }), "", "False"}, // the query failed
    };
    for (const auto& c : oCases) {
        // Each case gets a new phone, but the receiver is shared. The reply must arrive before the
        // next round, as a callback still waiting under the same command name would keep the next
        // one from registering.
        UsePhone(c.config);
        m_oReplies.clear();
        Sender().SendGetStoreVersionMsg("io.app", "12", 30, Recorder());
        eng::DevicePlugin::DeliverReplies();
        ASSERT_EQ(m_oReplies.size(), 1u);
        // The message is itself JSON text inside the reply, so it is parsed separately. Result
        // holds the words "True" or "False", not a JSON boolean.
        auto oMsg = nlohmann::json::parse(m_oReplies[0].msg);
        EXPECT_EQ(oMsg.at("Version"), c.version);
        EXPECT_EQ(oMsg.at("Result"), c.result);
    }
}

TEST_F(CDeviceMsgSenderTest, PhoneThatNeverAnswersLeavesTheCallbackWaiting) {
    UsePhone(Device([](auto& c) { c.isAnswering = false; }));
    Sender().SendGetDeviceIDMsg(Recorder());
    // Several deliveries, so that an answer that is merely late would show up too.
    for (int i = 0; i < 3; ++i)
        eng::DevicePlugin::DeliverReplies();
    EXPECT_TRUE(m_oReplies.empty());
    EXPECT_TRUE(Receiver().IsWaiting("GetDeviceID"));
}

TEST_F(CDeviceMsgSenderTest, ShareGoesToTheShareFacility) {
    std::vector<std::string> oShared;
    // Starts as true so that the false expected below can only come from the callback having run.
    bool bIsShared = true;
    Sender().SendShareMsg("text", [&](bool a_bIsSuccess, const std::string&) { bIsShared = a_bIsSuccess; });
    EXPECT_FALSE(bIsShared); // no facility: reported as not shared

    // The handler is kept beyond this call and refers to the local oShared, so it has to be
    // cleared before the test ends. The callback is optional, which is why it is tested before
    // use.
    CDeviceMsgSender::SetShareHandler([&](const std::string& a_oMsg, const std::string&, auto a_oCallback) {
        oShared.push_back(a_oMsg);
        if (a_oCallback) a_oCallback(true, "Mail");
    });
    Sender().SendShareMsg("score 96",
                          [&](bool a_bIsSuccess, const std::string&) { bIsShared = a_bIsSuccess; });
    Sender().SendShareMsg("no callback");
    CDeviceMsgSender::SetShareHandler(nullptr);
    EXPECT_TRUE(bIsShared);
    EXPECT_EQ(oShared, (std::vector<std::string>{"score 96", "no callback"}));
}

TEST_F(CDeviceMsgSenderTest, SoundManagerVibratesThroughTheSender) {
    auto& rPhone = UsePhone();
    Sender();
    auto* pSnd = CSndManager::Instance();
    // The duration of 2 reaches the phone as 1, the same limit that the payload test shows.
    pSnd->Vibrate(2.0f, EVibrateType::IMPACT, EVibrateStyle::HEAVY, 1.0f);
    ASSERT_EQ(rPhone.vibrations().size(), 1u);
    EXPECT_EQ(rPhone.vibrations()[0].style, 2);
    EXPECT_FLOAT_EQ(rPhone.vibrations()[0].duration, 1.0f);
    pSnd->IsDisableVibrate = true;
    pSnd->Vibrate(0.05f, EVibrateType::IMPACT, EVibrateStyle::LIGHT, 1.0f);
    // The count is still 1: with the flag set, the second call never gets to the phone.
    EXPECT_EQ(rPhone.vibrations().size(), 1u);
}

} // namespace
