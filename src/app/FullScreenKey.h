#pragma once
// F11 toggles full screen, as on any desktop (the desktop back end delivers Alt+Enter as
// F11 too). The request goes through Screen; the back end applies it before the next
// frame, and a run without a window only notes it.
#include "engine/core/Engine.h"

namespace kestrova {

class FullScreenKeySystem : public eng::EngineSystem {
public:
    eng::SystemOrder order() const override { return eng::SystemOrder::Input; }
    void PreUpdate() override;
};

} // namespace kestrova
