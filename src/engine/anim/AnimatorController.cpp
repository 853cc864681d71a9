#include "engine/anim/AnimatorController.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>

namespace eng {
namespace {

bool ParseProperty(const std::string& a_oName, AnimationTrack::Property& a_rOut) {
    if (a_oName == "localPosition")
        a_rOut = AnimationTrack::Property::LocalPosition;
    else if (a_oName == "localScale")
        a_rOut = AnimationTrack::Property::LocalScale;
    else if (a_oName == "localRotation")
        a_rOut = AnimationTrack::Property::LocalRotation;
    else
        return false;
    return true;
}

bool ParseKey(const nlohmann::json& a_oKey, float a_fFill, std::pair<float, Vec3>& a_rOut) {
    if (!a_oKey.is_array() || a_oKey.size() < 2 || !a_oKey[0].is_number()) return false;
    const auto& v = a_oKey[1];
    if (v.is_number()) {
        const float n = v.get<float>();
        a_rOut = {a_oKey[0].get<float>(), {n, n, n}};
    } else if (v.is_array()) {
        a_rOut = {a_oKey[0].get<float>(),
                  {json::Num(v, 0, a_fFill), json::Num(v, 1, a_fFill), json::Num(v, 2, a_fFill)}};
    } else {
        return false;
    }
    return true;
}

AnimatorState ParseState(const nlohmann::json& a_oNode) {
    AnimatorState state;
    state.name = json::Get<std::string>(a_oNode, "name", "");
    state.loop = json::Get(a_oNode, "loop", false);
    state.next = json::Get<std::string>(a_oNode, "next", "");
    float lastKey = 0;
    if (auto it = a_oNode.find("tracks"); it != a_oNode.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            AnimationTrack track;
            track.target = json::Get<std::string>(t, "target", "");
            if (!ParseProperty(json::Get<std::string>(t, "property", ""), track.property)) {
                Log::Warning(fmt::format("animator state {}: unknown track property", state.name));
                continue;
            }
            // Missing axes of a scale stay 1, of anything else 0.
            const float fill = track.property == AnimationTrack::Property::LocalScale ? 1.0f : 0.0f;
            if (auto keys = t.find("keys"); keys != t.end() && keys->is_array()) {
                for (const auto& k : *keys) {
                    std::pair<float, Vec3> key;
                    if (ParseKey(k, fill, key)) track.keys.push_back(key);
                }
            }
            if (track.keys.empty()) continue;
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            lastKey = std::max(lastKey, track.keys.back().first);
            state.tracks.push_back(std::move(track));
        }
    }
    if (auto it = a_oNode.find("events"); it != a_oNode.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (e.is_object())
                state.events.push_back({json::Get(e, "time", 0.0f), json::Get<std::string>(e, "name", "")});
        }
    }
    state.duration = std::max(json::Get(a_oNode, "duration", lastKey), 0.0f);
    return state;
}

} // namespace

Vec3 AnimationTrack::Sample(float a_fTime) const {
    if (keys.empty()) return {};
    if (a_fTime <= keys.front().first) return keys.front().second;
    if (a_fTime >= keys.back().first) return keys.back().second;
    auto hi = std::upper_bound(keys.begin(), keys.end(), a_fTime,
                               [](float t, const auto& k) { return t < k.first; });
    auto lo = hi - 1;
    const float span = hi->first - lo->first;
    return span > 0 ? Lerp(lo->second, hi->second, (a_fTime - lo->first) / span) : hi->second;
}

int AnimatorController::FindState(std::string_view a_oName) const {
    for (std::size_t i = 0; i < m_oStates.size(); ++i)
        if (m_oStates[i].name == a_oName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& a_oData) {
    auto controller = std::make_shared<AnimatorController>();
    if (!a_oData.is_object()) return controller;
    if (auto it = a_oData.find("states"); it != a_oData.end() && it->is_array()) {
        for (const auto& s : *it) {
            if (!s.is_object()) continue;
            AnimatorState state = ParseState(s);
            if (state.name.empty() || controller->FindState(state.name) >= 0) {
                Log::Warning(fmt::format("animator state without a name or named twice: \"{}\"", state.name));
                continue;
            }
            controller->m_oStates.push_back(std::move(state));
        }
    }
    if (auto it = a_oData.find("transitions"); it != a_oData.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            AnimatorTransition tr{json::Get<std::string>(t, "from", ""),
                                  json::Get<std::string>(t, "trigger", ""),
                                  json::Get<std::string>(t, "to", "")};
            if (tr.trigger.empty() || controller->FindState(tr.to) < 0) {
                Log::Warning(
                    fmt::format("animator transition on \"{}\" to unknown state \"{}\"", tr.trigger, tr.to));
                continue;
            }
            controller->m_oTransitions.push_back(std::move(tr));
        }
    }
    if (!controller->m_oStates.empty()) {
        const int named = controller->FindState(json::Get<std::string>(a_oData, "defaultState", ""));
        controller->m_nDefault = named >= 0 ? named : 0;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view a_oPath) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    if (auto it = cache.find(a_oPath); it != cache.end()) return it->second;
    auto data = Resources::LoadJson(a_oPath);
    if (!data) return nullptr;
    auto controller = FromJson(*data);
    cache.emplace(std::string(a_oPath), controller);
    return controller;
}

} // namespace eng
