#pragma once
// Keeps a world object over a UI object of its scene ("target", found by name): at the
// screen point where the target shows and at the object's designed world scale, whatever
// the scale of its parents. Placed again after every new layout, in the late pass, so
// that groups fitted to the safe area during the frame have moved first.
#include "engine/base/Math.h"
#include "framework/base/CComponent.h"

#include <string>

class CUIPin : public CComponent {
public:
    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void LateUpdate() override;

private:
    // Places the object over the target (nothing without one).
    void Apply();

    std::string m_oTarget;
    eng::Vec3 m_stWorldScale{1, 1, 1};
    int m_nRevision = -1;
};
