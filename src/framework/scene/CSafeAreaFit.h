#pragma once
// Keeps a group of objects (the board, the title's Play button) inside the room the safe
// area leaves between the bands of UI pinned to its edges: "content" is the group's
// rectangle in its own frame (x, y, w, h in reference units), "top" and "bottom" the
// heights of the bands at the safe area's top and bottom edges, "side" the margin at its
// left and right. Where the content fits, the group keeps its designed place, moved only
// as far as it must to stay in the room; where it does not, it is scaled down (never up)
// to fit and centred in the room. Laid out again after every new layout (a resized
// window, another safe area); only the object's local position and scale are changed. The
// room is measured in the parent's frame at the parent's own scale, so the group may sit
// under a popup's contents while they open.
#include "engine/base/Math.h"
#include "framework/base/CComponent.h"

class CSafeAreaFit : public CComponent {
public:
    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void Update() override;

private:
    // The room in the parent's frame (x, y, w, h).
    eng::Rect Room() const;
    // Lays the group out for the present layout.
    void Apply();

    eng::Rect m_stContent{0, 0, 0, 0};
    float m_fTopBand = 0;
    float m_fBottomBand = 0;
    float m_fSideBand = 0;
    eng::Vec3 m_stDesignedPos;
    int m_nRevision = -1;
};
