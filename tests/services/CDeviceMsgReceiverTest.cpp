/*
 * Checks how replies from the simulated phone find the callback registered under their command
 * name. Sending a command registers its callback, and the reply reaches it later, when a frame
 * step or DeliverReplies hands it over; other tests skip the phone and feed JSON text straight to
 * HandleDeviceMsg. On both paths the callback made by Recorder appends to m_oReplies, so an
 * unchanged list means that it was not called.
 */
#include "DeviceBridgeFixture.h"

#include "engine/base/Log.h"

#include <iterator>

namespace {

using CDeviceMsgReceiverTest = DeviceBridgeFixture;

TEST_F(CDeviceMsgReceiverTest, ReplyGoesToTheWaitingCallbackOnceBetweenFrames) {
    UsePhone(Device([](auto& c) { c.countryCode = "kr"; }));
    Receiver();
    // The engine gets the address of this local and, as a fixture member, outlives it, so the
    // system has to be removed before the test returns.
    eng::DevicePluginSystem oDelivery;
    m_oEngine.AddSystem(&oDelivery);

    Sender().SendGetCountryCodeMsg(Recorder());
    EXPECT_TRUE(m_oReplies.empty()); // never inside the send
    EXPECT_TRUE(Receiver().IsWaiting("GetCountryCode"));

    m_oEngine.Step(1.0f / 60);
    EXPECT_EQ(m_oReplies, (std::vector<Reply>{{"GetCountryCode", "kr"}}));
    EXPECT_FALSE(Receiver().IsWaiting("GetCountryCode"));

    // The same reply again finds nobody waiting.
    Receiver().HandleDeviceMsg(R"({"Cmd":"GetCountryCode","Msg":"kr"})");
    EXPECT_EQ(m_oReplies.size(), 1u);
    m_oEngine.RemoveSystem(&oDelivery);
}

TEST_F(CDeviceMsgReceiverTest, SecondCommandOfTheSameNameDoesNotRegister) {
    UsePhone(Device([](auto& c) { c.deviceId = "dev"; }));
    std::vector<std::string> oSecond;
    Sender().SendGetDeviceIDMsg(Recorder());
    Sender().SendGetDeviceIDMsg(
        [&](const std::string&, const std::string& a_oMsg) { oSecond.push_back(a_oMsg); });
    // Two commands were sent, yet one reply is recorded: the first registration holds the name and
    // the second callback is never called.
    eng::DevicePlugin::DeliverReplies();
    EXPECT_EQ(m_oReplies, (std::vector<Reply>{{"GetDeviceID", "dev"}}));
    EXPECT_TRUE(oSecond.empty());
}

TEST_F(CDeviceMsgReceiverTest, CallbackMaySendItsOwnCommandAgain) {
    UsePhone(Device([](auto& c) { c.deviceId = "dev"; }));
    int nCalls = 0;
    // A named std::function, because the lambda has to refer to itself. The counter lets it send
    // again on the first call only, so the second reply ends the chain.
    std::function<void(const std::string&, const std::string&)> oAgain = [&](const std::string&,
                                                                             const std::string&) {
        if (++nCalls == 1) Sender().SendGetDeviceIDMsg(oAgain);
    };
    Sender().SendGetDeviceIDMsg(oAgain);
    eng::DevicePlugin::DeliverReplies(); // the reply to the re-sent command comes at the next delivery
    EXPECT_EQ(nCalls, 1);
    eng::DevicePlugin::DeliverReplies();
    EXPECT_EQ(nCalls, 2);
}

TEST_F(CDeviceMsgReceiverTest, MalformedRepliesAreIgnoredAndTheCallbackKeepsWaiting) {
    Receiver().AddCallbackInfo("GetDeviceID", {true, Recorder()});
    // The inputs fail at different stages: the empty text, the bare word and the object without
    // its closing brace are not JSON, while the rest parse but are no object or have no string
    // Cmd.
    const char* oReplies[] = {
        "",
        "GetDeviceID",
        "[\"GetDeviceID\"]",
        "{}",
        R"({"Cmd": 1, "Msg": "x"})",
        R"({"Cmd": null})",
        R"({"Msg": "x"})",
        R"({"Cmd": "GetDeviceID", "Msg": "x")",
        "\"GetDeviceID\"",
    };
    int nWarnings = 0;
    eng::Log::Subscribe("CDeviceMsgReceiverTest",
                        [&](std::string_view, std::string_view, eng::LogType a_eType) {
                            if (a_eType == eng::LogType::Warning) ++nWarnings;
                        });
    for (const char* pReply : oReplies)
        Receiver().HandleDeviceMsg(pReply);
    // The subscriber holds a reference to the local nWarnings, so it must go before the test
    // returns. Ending it here also keeps the message handled further down out of the count.
    eng::Log::Unsubscribe("CDeviceMsgReceiverTest");
    EXPECT_TRUE(m_oReplies.empty());
    EXPECT_TRUE(Receiver().IsWaiting("GetDeviceID"));
    EXPECT_EQ(nWarnings, static_cast<int>(std::size(oReplies))); // each one is reported

    // A reply without a string message still answers, with an empty one.
    Receiver().HandleDeviceMsg(R"({"Cmd": "GetDeviceID", "Msg": 5})");
    EXPECT_EQ(m_oReplies, (std::vector<Reply>{{"GetDeviceID", ""}}));
}

TEST_F(CDeviceMsgReceiverTest, RegistrationRules) {
    std::vector<std::string> oFirst;
    Receiver().AddCallbackInfo(
        "Cmd", {false, [&](const std::string&, const std::string& a_oMsg) { oFirst.push_back(a_oMsg); }});
    Receiver().AddCallbackInfo("Cmd", {false, Recorder()}); // dropped: the first stays
    Receiver().HandleDeviceMsg(R"({"Cmd":"Cmd","Msg":"a"})");
    Receiver().HandleDeviceMsg(R"({"Cmd":"Cmd","Msg":"b"})"); // not auto-removed: still waiting
    EXPECT_EQ(oFirst, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m_oReplies.empty());
    Receiver().RemoveCallbackInfo("Cmd");
    Receiver().HandleDeviceMsg(R"({"Cmd":"Cmd","Msg":"c"})");
    EXPECT_EQ(oFirst.size(), 2u);
}

} // namespace
