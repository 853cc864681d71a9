#pragma once
// A running engine with the device bridge, on the desktop or on the simulated phone.
#include "engine/core/Application.h"
#include "engine/core/DevicePlugin.h"
#include "engine/core/Engine.h"
#include "platform/sim/SimDevicePlugin.h"
#include "services/CDeviceMsgReceiver.h"
#include "services/CDeviceMsgSender.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class DeviceBridgeFixture : public ::testing::Test {
protected:
    struct Reply {
        std::string cmd;
        std::string msg;
        friend bool operator==(const Reply&, const Reply&) = default;
    };

    void TearDown() override {
        eng::DevicePlugin::Install(nullptr);
        eng::DevicePlugin::SetReplyHandler(nullptr);
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    }

    // Switches to the simulated phone with the given device.
    sim::SimDevicePlugin& UsePhone(sim::SimDeviceConfig a_stConfig = {}) {
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        auto oPlugin = std::make_unique<sim::SimDevicePlugin>(std::move(a_stConfig));
        auto& rPlugin = *oPlugin;
        eng::DevicePlugin::Install(std::move(oPlugin));
        return rPlugin;
    }

    // A device config changed by a_oChange.
    template <typename F>
    static sim::SimDeviceConfig Device(F a_oChange) {
        sim::SimDeviceConfig stConfig;
        a_oChange(stConfig);
        return stConfig;
    }

    // A callback that records every reply it gets.
    CDeviceMsgSender::Callback Recorder() {
        return [this](const std::string& a_oCmd, const std::string& a_oMsg) {
            m_oReplies.push_back({a_oCmd, a_oMsg});
        };
    }

    CDeviceMsgSender& Sender() { return *CDeviceMsgSender::Instance(); }
    CDeviceMsgReceiver& Receiver() { return *CDeviceMsgReceiver::Instance(); }

    eng::Engine m_oEngine;
    std::vector<Reply> m_oReplies;
};
