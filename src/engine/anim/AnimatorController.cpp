/*
 * Turns JSON into immutable animator controllers and evaluates their tracks. Load reads a resource
 * and hands it to FromJson, which parses the states first and then the transitions, since these
 * are checked against the states by name. Malformed states, tracks, keys and transitions are
 * dropped singly and the rest is kept. What survives meets what Animator relies on: unique state
 * names, non-empty sorted tracks and transitions with a known target.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>

namespace eng {
namespace {

bool ParseProperty(const std::string& name, AnimationTrack::Property& out) {
    if (name == "localPosition")
        out = AnimationTrack::Property::LocalPosition;
    else if (name == "localScale")
        out = AnimationTrack::Property::LocalScale;
    else if (name == "localRotation")
        out = AnimationTrack::Property::LocalRotation;
    else
        return false;
    return true;
}

// With fill 1, [0.15, [1.2, 1.2]] gives (1.2, 1.2, 1) at 0.15; a bare number, as in [0.3, 2],
// gives (2, 2, 2).
bool ParseKey(const nlohmann::json& key, float fill, std::pair<float, Vec3>& out) {
    if (!key.is_array() || key.size() < 2 || !key[0].is_number()) return false;
    const auto& v = key[1];
    if (v.is_number()) {
        const float n = v.get<float>();
        out = {key[0].get<float>(), {n, n, n}};
    } else if (v.is_array()) {
        out = {key[0].get<float>(), {json::Num(v, 0, fill), json::Num(v, 1, fill), json::Num(v, 2, fill)}};
    } else {
        return false;
    }
    return true;
}

AnimatorState ParseState(const nlohmann::json& node) {
    AnimatorState state;
    state.name = json::Get<std::string>(node, "name", "");
    state.loop = json::Get(node, "loop", false);
    state.next = json::Get<std::string>(node, "next", "");
    float lastKey = 0;
    if (auto it = node.find("tracks"); it != node.end() && it->is_array()) {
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
            // Also keeps back() below from being called on an empty list.
            if (track.keys.empty()) continue;
            // Sample needs ascending times for its binary search. A stable sort keeps keys of
            // equal time in file order, which allows a jump: with keys at 0, 0.2, 0.2 and 0.4, the
            // value runs up to the second key and goes on from the third at 0.2.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            lastKey = std::max(lastKey, track.keys.back().first);
            state.tracks.push_back(std::move(track));
        }
    }
    if (auto it = node.find("events"); it != node.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (e.is_object())
                state.events.push_back({json::Get(e, "time", 0.0f), json::Get<std::string>(e, "name", "")});
        }
    }
    // Events do not extend the default: a state with no keys, no duration and an event at 0.5
    // lasts 0 seconds, and Animator never reaches that event.
    state.duration = std::max(json::Get(node, "duration", lastKey), 0.0f);
    return state;
}

} // namespace

Vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // The two tests above guarantee a key on both sides of time. With keys at 0 and 0.2, time 0.05
    // gives hi at 0.2, lo at 0 and a blend of 0.25.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.first; });
    auto lo = hi - 1;
    const float span = hi->first - lo->first;
    return span > 0 ? Lerp(lo->second, hi->second, (time - lo->first) / span) : hi->second;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data) {
    auto controller = std::make_shared<AnimatorController>();
    if (!data.is_object()) return controller;
    if (auto it = data.find("states"); it != data.end() && it->is_array()) {
        for (const auto& s : *it) {
            if (!s.is_object()) continue;
            AnimatorState state = ParseState(s);
            // Of two states with one name the first stays, so FindState has a single answer.
            if (state.name.empty() || controller->FindState(state.name) >= 0) {
                Log::Warning(fmt::format("animator state without a name or named twice: \"{}\"", state.name));
                continue;
            }
            controller->m_states.push_back(std::move(state));
        }
    }
    if (auto it = data.find("transitions"); it != data.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            AnimatorTransition tr{json::Get<std::string>(t, "from", ""),
                                  json::Get<std::string>(t, "trigger", ""),
                                  json::Get<std::string>(t, "to", "")};
            // Animator enters the target's index without checking it, so an unknown target must
            // not get in. An unknown from is let through and simply never matches.
            if (tr.trigger.empty() || controller->FindState(tr.to) < 0) {
                Log::Warning(
                    fmt::format("animator transition on \"{}\" to unknown state \"{}\"", tr.trigger, tr.to));
                continue;
            }
            controller->m_transitions.push_back(std::move(tr));
        }
    }
    if (!controller->m_states.empty()) {
        const int named = controller->FindState(json::Get<std::string>(data, "defaultState", ""));
        // A missing or unknown defaultState falls back to the first state.
        controller->m_default = named >= 0 ? named : 0;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto data = Resources::LoadJson(path);
    // A missing resource is not cached, so a later call tries again.
    if (!data) return nullptr;
    auto controller = FromJson(*data);
    cache.emplace(std::string(path), controller);
    return controller;
}

} // namespace eng
