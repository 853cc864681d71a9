#pragma once
// The data of an animator: named states, each a short clip of keyframed transform
// values and named events, and the transitions between states fired by triggers. A
// controller is immutable and shared by every animator that uses it.
//
// JSON form (inline in an "Animator" component, or a resource of its own):
//   {"defaultState": "Idle",                       -- the first state when absent
//    "states": [{"name": "Idle"},
//               {"name": "Hit", "duration": 0.3, "loop": false, "next": "Idle",
//                "tracks": [{"target": "", "property": "localScale",
//                            "keys": [[0, [1, 1, 1]], [0.15, [1.2, 1.2, 1]], [0.3, 1]]}],
//                "events": [{"time": 0.3, "name": "HitEnd"}]}],
//    "transitions": [{"from": "Idle", "trigger": "Hit", "to": "Hit"},
//                    {"trigger": "Cancel", "to": "Idle"}]}   -- no "from": any state
// A track's target is the name of a descendant of the animator's object ("" is the object
// itself); properties are "localPosition", "localScale" and "localRotation" (degrees, the
// key's first number). A key value may be a number n, standing for (n, n, n). A state's
// duration defaults to its last key's time.
#include "engine/base/Math.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct AnimationTrack {
    enum class Property { LocalPosition, LocalScale, LocalRotation };
    std::string target;
    Property property = Property::LocalScale;
    std::vector<std::pair<float, Vec3>> keys; // by time, ascending
    // The value at time t: linear between keys, held before the first and after the last.
    Vec3 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimatorState {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::string next; // entered when a non-looping state reaches its end; empty: stay
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimatorTransition {
    std::string from; // empty: any state
    std::string trigger;
    std::string to;
};

class AnimatorController {
public:
    // Parses the JSON form above; malformed parts are skipped, so the result may be empty.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data);
    // The controller of a JSON resource, parsed once and kept for the run; none when missing.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    const std::vector<AnimatorState>& states() const { return m_states; }
    const std::vector<AnimatorTransition>& transitions() const { return m_transitions; }
    int defaultState() const { return m_default; } // -1 when there are no states
    int FindState(std::string_view name) const;    // -1 when unknown

private:
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    int m_default = -1;
};

} // namespace eng
