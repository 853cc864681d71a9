#pragma once
// Demo-scene button: opens the alert popup over the scene; the answer is shown as a
// toast.
#include "framework/base/CComponent.h"

class CDemoAlertBtn : public CComponent {
public:
    void Start() override;

private:
    void OnTap();
};
