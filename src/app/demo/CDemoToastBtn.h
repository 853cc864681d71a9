#pragma once
// Demo-scene button: queues three toasts, shown one after another.
#include "framework/base/CComponent.h"

class CDemoToastBtn : public CComponent {
public:
    void Start() override;

private:
    void OnTap();
};
