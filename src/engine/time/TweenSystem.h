#pragma once
// Runs every tween and sequence of the engine (see Tween.h and Sequence.h). The Engine
// owns one and ticks it after the frame's updates and routines (and after the timers),
// with the frame's game or real time step. Its storage is reused: once the set of
// running tweens has stopped growing, a frame allocates nothing.
#include "engine/core/Engine.h"
#include "engine/time/Tween.h"

#include <deque>
#include <vector>

namespace eng {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The running engine's system, or nullptr.
    static TweenSystem* Current();

    SystemOrder order() const override { return SystemOrder::Tweens; }
    void PostUpdate() override;
    // The application is quitting: every tween stops without completing.
    void OnQuit() override;

    // Stops every running tween and sequence; with complete each jumps to its end and
    // calls its completion, in the order they were made. Tweens made by those callbacks
    // keep running. Stopped tweens are released at the next frame's pass.
    void KillAll(bool complete = false);
    // Stops the tweens and sequences that animate the object or are linked to it; returns
    // how many were stopped.
    int KillTweensOf(const Object* object, bool complete = false);
    // Running tweens and sequences (the tweens inside a sequence are not counted).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    static constexpr std::uint32_t kNone = 0xffffffffu;

    enum class Kind : std::uint8_t { Property, Custom, Sequence };
    struct Step {
        float start = 0;
        std::uint32_t child = kNone; // a tween's slot, or kNone for a callback
        std::function<void()> callback;
        bool done = false;
    };
    struct Record {
        std::uint32_t serial = 0; // 0 while the slot is free
        Kind kind = Kind::Property;
        bool alive = false;   // neither finished nor killed
        bool started = false; // start value read
        bool unscaled = false;
        std::uint32_t parent = kNone; // the sequence that plays it
        std::int64_t createdFrame = 0;
        InstanceId target = 0;
        InstanceId link = 0;
        float delay = 0;
        float duration = 0;  // for a sequence: the end of its last part
        float lastStart = 0; // sequence: where a joined part starts
        double elapsed = 0;
        Ease ease = Ease::Default;
        TweenValue from, to;
        Tween::Getter get = nullptr;
        Tween::Setter set = nullptr;
        std::function<float()> customGet;
        std::function<void(float)> customSet;
        std::function<void()> onComplete;
        std::vector<Step> steps;
    };
    struct Running {
        std::uint32_t slot;
        std::uint32_t serial;
    };

    std::uint32_t Make(Kind kind);
    Record* Find(std::uint32_t slot, std::uint32_t serial);
    const Record* Find(std::uint32_t slot, std::uint32_t serial) const;
    // The record of a handle in the running engine while it is neither finished nor killed.
    static Record* Live(const Tween& tween);
    bool IsActive(const Record& record) const;
    bool TargetsAlive(const Record& record) const;
    bool RefersTo(const Record& record, InstanceId id) const;
    // Plays the record at time seconds of its own clock; true once it has reached its end.
    bool Advance(std::uint32_t slot, double time);
    void ReadStart(Record& record);
    void Apply(Record& record, float progress);
    void Complete(std::uint32_t slot);
    void KillRecord(std::uint32_t slot, bool complete);
    void Free(std::uint32_t slot);
    void Compact();

    // A deque keeps every record in place while callbacks make new ones mid-pass.
    std::deque<Record> m_records;
    std::vector<std::uint32_t> m_free;
    // Top-level tweens and sequences in the order they were made.
    std::vector<Running> m_running;
    static inline std::uint32_t s_nextSerial = 1; // unique for the run, across engines
};

} // namespace eng
