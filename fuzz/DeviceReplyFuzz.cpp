// Feeds arbitrary text to the device reply handler while a callback waits for every
// command. Nothing may crash; a reply is either delivered or ignored.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/CDeviceMsgReceiver.h"
#include "services/KDeviceDefine.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    static eng::Engine* s_pEngine = [] {
        eng::Log::SetQuiet(true);
        return new eng::Engine();
    }();
    (void)s_pEngine;
    auto* pReceiver = CDeviceMsgReceiver::Instance();
    for (auto oCmd : {KDefine::B_CMD_GET_DEVICE_ID, KDefine::B_CMD_GET_COUNTRY_CODE,
                      KDefine::B_CMD_GET_STORE_VERSION, KDefine::B_CMD_SHOW_ALERT}) {
        pReceiver->AddCallbackInfo(std::string(oCmd), {true, [](const std::string&, const std::string&) {}});
    }
    std::string oReply(reinterpret_cast<const char*>(a_pData), a_nSize);
    pReceiver->HandleDeviceMsg(oReply);
    CDeviceMsgReceiver::ParseDeviceMsg(oReply);
    return 0;
}
