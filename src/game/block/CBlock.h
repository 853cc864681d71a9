#pragma once
// A block as drawn: a number block, the coin block, a column or cell background, a floor
// cell, the shot or the next-block preview. Blocks are pooled objects made from the
// template "GS_Block"; the game scene manager makes one for each block of the board model,
// resets it to the value and kind, places it where the model has it, and gives it back
// to the pool when the block leaves the board. The look (number,
// face sprite, outline, shadow, blind overlay, removal mark) follows from the value, the
// kind and the landed flag.
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "framework/base/CComponent.h"
#include "framework/base/KFrameworkDefine.h"

#include <string>

namespace eng {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Text;
} // namespace eng

class CBlock : public CComponent {
public:
    eng::Ref<eng::Text> m_oNumberText;
    eng::Ref<eng::SpriteRenderer> m_oRemoveImg;
    eng::Ref<eng::SpriteRenderer> m_oBlockSprite;
    eng::Ref<eng::SpriteRenderer> m_oShadowSprite;
    eng::Ref<eng::SpriteRenderer> m_oOutlineSprite;
    eng::Ref<eng::SpriteRenderer> m_oBlindSprite;
    eng::Ref<eng::Animator> m_oHitController;
    eng::Ref<eng::ParticleSystem> m_oMergeParticle;
    eng::Ref<eng::BoxCollider> m_oCollider;

    // Part of the board (a landed shot or a restored block): a number block shows its outline.
    bool IsBoardBlock = false;
    EBlockType BlockType = EBlockType::NONE;
    EBlockKinds BlockKinds = EBlockKinds::NONE;
    STSortingOrderInfo SortingOrderInfo;

    EBlockType Number() const { return BlockType; }
    // The block's position in its parent's frame (the board frame for board blocks).
    eng::Vec3 Pos() const;
    void SetPos(const eng::Vec3& a_stPos);

    // Finds the parts by child name; clears a pending "Merge".
    void Awake() override;

    // Gives the block its value, kind and draw layer; the look follows (see the class
    // comment).
    void Reset(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds,
               const STSortingOrderInfo& a_stSortingOrderInfo);
    // Face on (layer, order), blind overlay on order + 1; unless a_bIsIgnoreOutline,
    // shadow and outline on order - 2.
    void SetSortingOrderInfo(const STSortingOrderInfo& a_stSortingOrderInfo, bool a_bIsIgnoreOutline = false);
    // Each shows or hides its part; ignored unless the kind is NORMAL.
    void SetEnableBlind(bool a_bIsEnable);
    void SetEnableShadow(bool a_bIsEnable);
    void SetEnableOutline(bool a_bIsEnable);
    void SetEnableRemove(bool a_bIsEnable);
    // Takes the collision box away (until the block is taken from its pool again).
    void RemovePhysicsComponents();
    void RestorePhysicsComponents();
    // Restarts the burst and fires "Merge" on the face's animator.
    void StartMergeAnimation();
    // Back to normal scale; fires "Cancel" and clears a pending "Merge".
    void StopMergeAnimation();
    // Restarts the burst and hides number, removal mark, face, shadow and outline.
    void StartRemoveAnimation();

private:
    void PlayBurst();
};
