#include "game/scene/GameItemStateQuery.h"

#include "data/storage/CGameInfoStorage.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/item/CGameItemStorePopup.h"
#include "game/item/CGameItemUsePopup.h"
#include "game/item/KGameItemDefine.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"

#include <fmt/format.h>

namespace {

std::string ItemName(EGameItemType a_eItemType) {
    switch (a_eItemType) {
    case EGameItemType::ITEM_A:
        return "ITEM_A";
    case EGameItemType::ITEM_B:
        return "ITEM_B";
    default:
        return "NONE";
    }
}

bool IsShown(const eng::GameObject* a_oObject) {
    return a_oObject && a_oObject->activeInHierarchy();
}

nlohmann::ordered_json TextOf(const eng::GameObject* a_oRoot, std::string_view a_oName) {
    eng::GameObject* object = a_oRoot ? a_oRoot->Find(a_oName) : nullptr;
    const auto* text = object ? object->GetComponentInChildren<eng::Text>(true) : nullptr;
    if (!text || !IsShown(object)) return nullptr;
    return text->text();
}

nlohmann::ordered_json ButtonState(const eng::Button* a_oButton) {
    if (!a_oButton) return nullptr;
    return {{"active", IsShown(a_oButton->gameObject())}, {"interactable", a_oButton->interactable()}};
}

nlohmann::ordered_json ItemBtnState(const eng::Button* a_oButton, const eng::Text* a_oText) {
    if (!a_oButton) return nullptr;
    const auto* image = a_oButton->gameObject()->GetComponent<eng::Image>();
    return {{"image", image && image->sprite() ? image->sprite()->name() : ""},
            {"text", a_oText ? a_oText->text() : ""}};
}

nlohmann::ordered_json StoreState(const CGameItemStorePopup* a_oStore) {
    if (!a_oStore) return nullptr;
    nlohmann::ordered_json out;
    out["item"] = ItemName(a_oStore->GameItemType());
    out["selected"] = ItemName(a_oStore->SelectedGameItemType());
    const eng::GameObject* contents = a_oStore->ContentRoot();
    out["tabs"] = {TextOf(contents ? contents->Find(KDefine::GS_OBJ_NAME_ITEM_A_BTN) : nullptr,
                          KDefine::GS_OBJ_NAME_NUMBER_TEXT),
                   TextOf(contents ? contents->Find(KDefine::GS_OBJ_NAME_ITEM_B_BTN) : nullptr,
                          KDefine::GS_OBJ_NAME_NUMBER_TEXT)};
    auto rows = nlohmann::ordered_json::array();
    const std::size_t numPacks =
        CGameItemStorePopup::GetGameItemInfoList(a_oStore->SelectedGameItemType()).size();
    for (std::size_t i = 0; contents && i < numPacks; ++i) {
        const eng::GameObject* row =
            contents->Find(fmt::format(fmt::runtime(KDefine::GS_OBJ_NAME_FORMAT_GAME_ISP_GAME_ITEM), i + 1));
        if (!row) continue;
        const eng::GameObject* buy = row->Find(KDefine::GS_OBJ_NAME_BUY_BTN);
        const auto* button = buy ? buy->GetComponent<eng::Button>() : nullptr;
        rows.push_back({{"name", TextOf(row, KDefine::GS_OBJ_NAME_NAME_TEXT)},
                        {"price", TextOf(row, KDefine::GS_OBJ_NAME_PRICE_TEXT)},
                        {"buyTimes", TextOf(row, KDefine::GS_OBJ_NAME_BUY_TIMES_TEXT)},
                        {"interactable", button && button->interactable()}});
    }
    out["rows"] = rows;
    return out;
}

template <typename T>
const T* FindPopup(const eng::GameObject* a_oRoot, std::string_view a_oName) {
    const eng::GameObject* popup = a_oRoot ? a_oRoot->Find(a_oName, false) : nullptr;
    return popup && !popup->IsBeingDestroyed() ? popup->GetComponent<T>() : nullptr;
}

} // namespace

nlohmann::ordered_json Func::GameItemStateJson() {
    const CGameSceneManager* game = FindGameSceneManager();
    if (!game) return nullptr;
    nlohmann::ordered_json out;
    out["freeBuyTimes"] = {game->FreeItemBuyTimes(EGameItemType::ITEM_A),
                           game->FreeItemBuyTimes(EGameItemType::ITEM_B)};
    out["boostB"] = CGameInfoStorage::Instance()->IsBuyBoostItemB;
    const CGameSceneManager::STHudParts hud = game->HudParts();
    const CBlock* ready = game->ReadyBlock();
    out["hud"] = {{"nextBlockImg", hud.m_oNextBlockImg && IsShown(hud.m_oNextBlockImg->gameObject())},
                  {"readyBlock", ready && IsShown(ready->gameObject())},
                  {"adsBtn", ButtonState(hud.m_oAdsBtn)},
                  {"coinBtn", ButtonState(hud.m_oCoinBtn)},
                  {"itemABtn", ItemBtnState(hud.m_oGameItemABtn, hud.m_oNumGameItemsAText)},
                  {"itemBBtn", ItemBtnState(hud.m_oGameItemBBtn, hud.m_oNumGameItemsBText)}};
    int marked = 0;
    const std::vector<int>& list = game->Board().BoardList();
    for (int i = 0; i < game->Board().BlockRangeEnd(); ++i) {
        const CBlock* block = game->BlockView(list[std::size_t(i)]);
        const eng::SpriteRenderer* mark = block ? block->m_oRemoveImg.Get() : nullptr;
        if (mark && mark->enabled() && mark->gameObject()->activeInHierarchy()) ++marked;
    }
    out["marked"] = marked;
    const eng::GameObject* popups = game->PopupUIRoot.Get();
    const auto* use = FindPopup<CGameItemUsePopup>(popups, KDefine::GS_OBJ_NAME_GAME_ITEM_USE_POPUP);
    out["use"] = use ? nlohmann::ordered_json{{"item", ItemName(use->ItemType())}, {"enable", use->IsEnable}}
                     : nlohmann::ordered_json();
    out["store"] =
        StoreState(FindPopup<CGameItemStorePopup>(popups, KDefine::GS_OBJ_NAME_GAME_ITEM_STORE_POPUP));
    return out;
}
