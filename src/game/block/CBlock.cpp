#include "game/block/CBlock.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/touch/CEventDispatcher.h"
#include "game/base/KGameDefine.h"
#include "game/block/FuncBlock.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr std::string_view kIdleState = "Idle";

template <typename T>
eng::Ref<T> FindPart(eng::GameObject* a_oRoot, std::string_view a_oName) {
    eng::GameObject* object = a_oRoot->Find(a_oName, false);
    return object ? object->GetComponent<T>() : nullptr;
}

// A hidden part's object is inactive, so the engine's frame passes over it.
template <typename T>
void Show(const eng::Ref<T>& a_oPart, bool a_bIsShow) {
    T* part = a_oPart.Get();
    if (!part) return;
    eng::GameObject* object = part->gameObject();
    if (object->activeSelf() != a_bIsShow) object->SetActive(a_bIsShow);
}

} // namespace

eng::Vec3 CBlock::Pos() const {
    return gameObject()->transform()->localPosition();
}

void CBlock::SetPos(const eng::Vec3& a_stPos) {
    gameObject()->transform()->SetLocalPosition(a_stPos);
}

void CBlock::Awake() {
    CComponent::Awake();
    eng::GameObject* root = gameObject();
    m_oNumberText = FindPart<eng::Text>(root, KDefine::GS_OBJ_NAME_BLOCK_TEXT);
    m_oRemoveImg = FindPart<eng::SpriteRenderer>(root, KDefine::GS_OBJ_NAME_REMOVE_IMG);
    m_oBlockSprite = FindPart<eng::SpriteRenderer>(root, KDefine::GS_OBJ_NAME_BLOCK_SPRITE);
    m_oShadowSprite = FindPart<eng::SpriteRenderer>(root, KDefine::GS_OBJ_NAME_SHADOW_SPRITE);
    m_oOutlineSprite = FindPart<eng::SpriteRenderer>(root, KDefine::GS_OBJ_NAME_OUTLINE_SPRITE);
    m_oBlindSprite = FindPart<eng::SpriteRenderer>(root, KDefine::GS_OBJ_NAME_BLIND_SPRITE);
    m_oHitController = FindPart<eng::Animator>(root, KDefine::GS_OBJ_NAME_HIT_CONTROLLER);
    m_oMergeParticle = FindPart<eng::ParticleSystem>(root, KDefine::GS_OBJ_NAME_MERGE_PARTICLE_A);
    m_oCollider = root->GetComponent<eng::BoxCollider>();
    if (eng::Rigidbody* body = m_oRigidbody.Get()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    if (eng::Animator* animator = m_oHitController.Get()) {
        animator->SetUseUnscaledTime(true);
        animator->ResetTrigger(KDefine::GS_PARAMETER_NAME_MERGE_TRIGGER);
        animator->SetEnabled(false);
    }
    // The burst's object is active only while it plays.
    if (eng::ParticleSystem* particles = m_oMergeParticle.Get()) {
        eng::GameObject* burst = particles->gameObject();
        if (auto* dispatcher = burst->GetComponent<CEventDispatcher>())
            dispatcher->ParticleCallback = [](CEventDispatcher* a_oSender) {
                a_oSender->gameObject()->SetActive(false);
            };
        burst->SetActive(false);
    }
}

void CBlock::Reset(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds,
                   const STSortingOrderInfo& a_stSortingOrderInfo) {
    BlockType = a_eBlockType;
    BlockKinds = a_eBlockKinds;
    const bool isNumber = a_eBlockType != EBlockType::BG && a_eBlockType != EBlockType::BOARD;
    if (eng::Text* number = m_oNumberText.Get()) {
        number->SetText(isNumber ? fmt::format("{0}", static_cast<int>(a_eBlockType)) : std::string());
        Show(m_oNumberText, isNumber);
    }
    Show(m_oRemoveImg, false);
    Show(m_oBlindSprite, false);
    Show(m_oShadowSprite, false);
    if (eng::SpriteRenderer* face = m_oBlockSprite.Get()) {
        face->SetSprite(Func::GetBlockSprite(a_eBlockType, a_eBlockKinds));
        face->SetColor(eng::Color::White());
        Show(m_oBlockSprite, true);
        face->transform()->SetLocalScale(KDefine::B_SCALE_NORMAL);
    }
    Show(m_oOutlineSprite,
         a_eBlockKinds == EBlockKinds::NORMAL && (IsBoardBlock || a_eBlockType == EBlockType::BOARD));
    SetSortingOrderInfo(a_stSortingOrderInfo);
}

// With order 5 the face gets 5, the blind overlay 6, shadow and outline 3. With a_bIsIgnoreOutline
// the last two keep both their old layer and their old order, so they stop following the face
// until the next full call.
void CBlock::SetSortingOrderInfo(const STSortingOrderInfo& a_stSortingOrderInfo, bool a_bIsIgnoreOutline) {
    SortingOrderInfo = a_stSortingOrderInfo;
    auto apply = [&](const eng::Ref<eng::SpriteRenderer>& a_oPart, int a_nOrder) {
        if (eng::SpriteRenderer* part = a_oPart.Get()) {
            part->SetSortingLayerName(a_stSortingOrderInfo.m_oSortingLayer);
            part->SetSortingOrder(a_nOrder);
        }
    };
    apply(m_oBlockSprite, a_stSortingOrderInfo.m_nOrder);
    apply(m_oBlindSprite, a_stSortingOrderInfo.m_nOrder + 1);
    if (a_bIsIgnoreOutline) return;
    apply(m_oShadowSprite, a_stSortingOrderInfo.m_nOrder - 2);
    apply(m_oOutlineSprite, a_stSortingOrderInfo.m_nOrder - 2);
}

// The kind test blocks hiding as well: on a block that is not NORMAL, a call with false leaves the
// part as it is.
void CBlock::SetEnableBlind(bool a_bIsEnable) {
    if (BlockKinds == EBlockKinds::NORMAL) Show(m_oBlindSprite, a_bIsEnable);
}

void CBlock::SetEnableShadow(bool a_bIsEnable) {
    if (BlockKinds == EBlockKinds::NORMAL) Show(m_oShadowSprite, a_bIsEnable);
}

void CBlock::SetEnableOutline(bool a_bIsEnable) {
    if (BlockKinds == EBlockKinds::NORMAL) Show(m_oOutlineSprite, a_bIsEnable);
}

void CBlock::SetEnableRemove(bool a_bIsEnable) {
    if (BlockKinds == EBlockKinds::NORMAL) Show(m_oRemoveImg, a_bIsEnable);
}

void CBlock::RemovePhysicsComponents() {
    if (eng::BoxCollider* collider = m_oCollider.Get()) collider->SetEnabled(false);
    if (eng::Rigidbody* body = m_oRigidbody.Get()) body->SetEnabled(false);
}

void CBlock::RestorePhysicsComponents() {
    if (eng::BoxCollider* collider = m_oCollider.Get()) collider->SetEnabled(true);
    if (eng::Rigidbody* body = m_oRigidbody.Get()) body->SetEnabled(true);
}

void CBlock::StartMergeAnimation() {
    PlayBurst();
    // Has to come before the trigger is set: it clears "Merge", so called afterwards it would take
    // back the animation just asked for.
    StopMergeAnimation();
    if (eng::Animator* animator = m_oHitController.Get())
        animator->SetTrigger(KDefine::GS_PARAMETER_NAME_MERGE_TRIGGER);
}

void CBlock::StopMergeAnimation() {
    gameObject()->transform()->SetLocalScale(KDefine::B_SCALE_NORMAL);
    if (eng::SpriteRenderer* face = m_oBlockSprite.Get())
        face->transform()->SetLocalScale(KDefine::B_SCALE_NORMAL);
    if (eng::Animator* animator = m_oHitController.Get()) {
        animator->SetTrigger(KDefine::GS_PARAMETER_NAME_CANCEL_TRIGGER);
        animator->ResetTrigger(KDefine::GS_PARAMETER_NAME_MERGE_TRIGGER);
    }
}

void CBlock::PlayBurst() {
    // The burst's object is inactive between bursts, so it is switched on before Play.
    Show(m_oMergeParticle, true);
    if (eng::ParticleSystem* particles = m_oMergeParticle.Get()) particles->Play(true);
}

// Hides parts only: the block's own object stays active, since the burst is its child and would
// vanish with it. The blind overlay, the state marks and the collider are left alone; Reset shows
// the face again.
void CBlock::StartRemoveAnimation() {
    PlayBurst();
    Show(m_oNumberText, false);
    Show(m_oRemoveImg, false);
    Show(m_oBlockSprite, false);
    Show(m_oShadowSprite, false);
    Show(m_oOutlineSprite, false);
}
