#pragma once
// Demo-scene motion: shows the engine's routines and tweens at work on one object.
//   "slide": a routine that tweens the object between two x offsets, resting between
//   "pulse": a scale sequence that restarts itself when it completes
//   "fill":  a routine that sweeps the object's image fill once per second
//   "spin":  a routine that turns the object a little every frame
#include "engine/time/Tween.h"
#include "framework/base/CComponent.h"

#include <string>

class CDemoMotion : public CComponent {
public:
    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& a_oData) override;

private:
    eng::Routine Slide();
    eng::Routine Fill();
    eng::Routine Spin();
    void Pulse();

    std::string m_oMode = "pulse";
    float m_fDistance = 160;
    eng::Tween m_oTween;
};
