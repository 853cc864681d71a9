#pragma once
// Keeps its rect inside the safe area: stretched over its parent (the demo's canvas) and
// inset by the layout's offsets, laid out again after every new layout (a resized
// window). The demo has no scene manager and no edge roots, so its content sits under
// one such rect. On a short safe area the language list (its child "LanguageRoot") is
// scaled down to the room left above the page view ("PageView"), so the two never overlap.
#include "framework/base/CComponent.h"

namespace eng {
class RectTransform;
}

class CDemoSafeArea : public CComponent {
public:
    void Update() override;

private:
    void FitLanguageList(const eng::RectTransform* a_oArea);
    int m_nRevision = -1;
};
