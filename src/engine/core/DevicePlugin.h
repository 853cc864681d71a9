#pragma once
// The native device plugin of a phone build: it takes commands (a name and a text) and
// answers some of them later with a reply text. The app installs one when the platform
// has it; with none installed there is no plugin (desktop). Replies are collected by the
// plugin on any thread and handed to the reply handler on the main thread between
// frames, by DeliverReplies, which DevicePluginSystem calls at the start of every frame.
#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class DevicePlugin {
public:
    using ReplyHandler = std::function<void(const std::string& reply)>;

    virtual ~DevicePlugin() = default;

    // Hands one command to the plugin. Never replies from inside the call.
    virtual void Send(std::string_view cmd, std::string_view msg) = 0;
    // Moves the replies that arrived since the last call into replies, oldest first.
    virtual void TakeReplies(std::vector<std::string>& replies) = 0;

    // The installed plugin, or nullptr.
    static DevicePlugin* Current() { return s_current.get(); }
    // Installs (or, with nullptr, removes) the plugin; replies still waiting are dropped.
    static void Install(std::unique_ptr<DevicePlugin> plugin) { s_current = std::move(plugin); }
    // The receiver of every reply; replies that arrive while none is set are dropped.
    static void SetReplyHandler(ReplyHandler handler) { s_handler = std::move(handler); }

    // Delivers the replies that arrived before this call, in order. A handler may send
    // new commands; their replies come at the next delivery.
    static void DeliverReplies() {
        if (!s_current) return;
        std::vector<std::string> oReplies;
        s_current->TakeReplies(oReplies);
        for (const auto& oReply : oReplies) {
            if (s_handler) s_handler(oReply);
        }
    }

private:
    static inline std::unique_ptr<DevicePlugin> s_current;
    static inline ReplyHandler s_handler;
};

// Delivers the device plugin's replies at the start of every frame, with the input.
class DevicePluginSystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::DeviceReplies; }
    void PreUpdate() override { DevicePlugin::DeliverReplies(); }
};

} // namespace eng
