#pragma once
// A floating "+N" text that rises from the board: a score text, or a coin text with a
// coin icon beside it. Pooled ("TextObjPool"); the game scene manager resets it, starts
// its rise and takes it back when it arrives.
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "framework/base/CUIComponent.h"
#include "game/base/ETextType.h"

#include <functional>
#include <string>

namespace eng {
class Image;
class Text;
} // namespace eng

class CText : public CUIComponent {
public:
    using Callback = std::function<void(CText*)>;

    eng::Sequence m_oAnimation;
    eng::Ref<eng::Text> m_oText;
    eng::Ref<eng::Image> m_oIconSprite;

    // Finds the text and the icon among the children.
    void Awake() override;
    // Stops the rise (not while quitting).
    void OnDestroy() override;

    // Sets the text and hides the icon; at the end of the frame, once the text's width is
    // known, places the icon left of the text and shows it for COIN.
    virtual void Reset(const std::string& a_oString, ETextType a_eTextType);
    // Rises 168 units of its parent in 0.5 s (linear, real time), then calls back with
    // itself.
    virtual void StartMoveAnimation(Callback a_oCallback);
};
