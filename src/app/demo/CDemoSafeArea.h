#pragma once
// Keeps its rect inside the safe area: stretched over its parent (the demo's canvas) and
// inset by the layout's offsets, laid out again after every new layout (a resized
// window). The demo has no scene manager and no edge roots, so its content sits under
// one such rect.
#include "framework/base/CComponent.h"

class CDemoSafeArea : public CComponent {
public:
    void Update() override;

private:
    int m_nRevision = -1;
};
