#pragma once
// Demo-scene button: counts the taps on the button it sits on and shows the count in
// the text named by "countText".
#include "framework/base/CComponent.h"

#include <string>

class CDemoTapCounter : public CComponent {
public:
    void Start() override;
    void Load(const nlohmann::json& a_oData) override;
    int count() const { return m_nCount; }

private:
    void OnTap();
    std::string m_oCountTextName = "TapCountText";
    int m_nCount = 0;
};
