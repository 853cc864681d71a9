#pragma once
// Demo-scene back key: the demo has no scene manager to route the back key, so this
// hands it to the top of the navigation stack (the top popup closes).
#include "framework/base/CComponent.h"

class CDemoBackKey : public CComponent {
public:
    void Update() override;
};
