"""Writes the templates of the game items: the item shop GS_GameItemStorePopup and the
aiming layer GS_GameItemUsePopup (Prefabs/GameScene/).

Both popups are laid out on the 720 x 1280 reference screen with the origin of
"Contents" at its centre. The aiming area of GS_GameItemUsePopup covers the six rows of
the board of 02.GameScene (base line 300 from the bottom, rows 117 apart, columns from
x = 68 to 652), so a touch elsewhere (the HUD, the floor) picks nothing."""

import sys
from pathlib import Path

from layout import button, image, localized, text, ui, write

ASSETS = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets"

GOLD = "#FFD54A"
PALE = "#E8ECFF"
HEADER_INK = "#5A3A00"

# The board's six rows in the coordinates of "Contents" (centre of the screen at 0).
BOARD_BASE_Y = 300 - 640
BOARD_AREA = ((0, BOARD_BASE_Y + 351), (600, 712))


def touch_btn(sprite, **extra):
    return [image(sprite, raycast=True, sliced=True, **extra), {"type": "Button"},
            {"type": "CTouchScaler"}, {"type": "CTouchSndPlayer"}]


def tab(name, item, pos):
    """A shop tab: the item's icon, which plays the buy effect, and its stock."""
    get = {
        "type": "Animator", "updateMode": "UnscaledTime", "defaultState": "Idle",
        "states": [
            {"name": "Idle"},
            {"name": "ItemGet", "duration": 0.45, "next": "Idle",
             "tracks": [{"target": "", "property": "localScale",
                         "keys": [[0, 1], [0.15, [1.35, 1.35, 1]], [0.3, [0.92, 0.92, 1]], [0.45, 1]]}]},
        ],
        "transitions": [{"trigger": "ItemGet", "to": "ItemGet"}, {"trigger": "Cancel", "to": "Idle"}],
    }
    return ui(name, pos=pos, size=(150, 150),
              components=[image("GS_ItemBtn", raycast=True), {"type": "Button"},
                          {"type": "CTouchSndPlayer"}],
              children=[
                  ui("ItemIcon", pos=(0, 12), size=(88, 88),
                     components=[image(f"GS_ItemIcon_{item:02}"), get]),
                  ui("NumberText", pos=(0, -50), size=(120, 36), components=[text("0", 28, "#FFFFFF")]),
              ])


def item_panel(name, key, default, pos):
    return ui(name, pos=pos, size=(540, 72), components=[image("G_Pill", color=[1, 1, 1, 0.08], sliced=True)],
              children=[ui("DescText", size=(500, 64),
                           components=[text(default, 26, PALE, wrap=False, bestFit=True), localized(key)])])


def row(index, pos):
    """One pack: the icon, the name, the buy button with the coin price or the free mark,
    and the advertisement purchases left."""
    return ui(f"GameItem_{index:02}", pos=pos, size=(540, 124),
              components=[image("G_Panel", sliced=True)],
              children=[
                  ui("ItemIconBGImg", pos=(-200, 0), size=(96, 96),
                     components=[image("U_Circle", color=[1, 1, 1, 0.08])]),
                  ui("ItemImg", pos=(-200, 0), size=(76, 76), components=[image("GS_ItemIcon_01")]),
                  ui("NameText", pos=(-46, 0), size=(188, 60),
                     components=[text("", 32, "#FFFFFF", "MiddleLeft", wrap=False, bestFit=True)]),
                  ui("BuyBtn", pos=(150, 0), size=(190, 84), components=touch_btn("G_greem_Btn"), children=[
                      ui("PriceText", pos=(20, 3), size=(100, 48), components=[text("0", 30, "#FFFFFF")],
                         children=[ui("CoinIcon", pos=(-70, 0), size=(40, 40), components=[image("G_Coin")])]),
                      ui("PriceImg", pos=(-44, 3), size=(52, 52), components=[image("G_Icon_Ads")],
                         children=[ui("FreeText", pos=(82, 0), size=(113, 48),
                                      components=[text("Free", 24, "#FFFFFF", wrap=False, bestFit=True),
                                                  localized("GAME_ISP_ADS_BTN_TEXT")])]),
                  ]),
                  ui("BuyTimesImg", pos=(238, 36), size=(46, 46),
                     components=[image("U_Circle", color=[0.93, 0.3, 0.36, 1])],
                     children=[ui("BuyTimesText", size=(46, 40), components=[text("3", 24, "#FFFFFF")])]),
              ])


def store_popup():
    contents = ui("Contents", size=(720, 1280), children=[
        ui("BGImg", pos=(0, 30), size=(620, 800), components=[image("G_Popup_BG", sliced=True)]),
        ui("HeaderImg", pos=(0, 414), size=(380, 88), components=[image("G_Popup_Header", sliced=True)],
           children=[ui("TitleText", pos=(0, 4), size=(360, 60),
                        components=[text("Items", 40, HEADER_INK), localized("GAME_ISP_TITLE")])]),
        ui("CloseBtn", pos=(262, 372), size=(80, 80), components=touch_btn("G_Btn_Close")),
        tab("ItemABtn", 1, (-100, 240)),
        tab("ItemBBtn", 2, (100, 240)),
        item_panel("GameItemAUI", "GAME_ISP_ITEM_A_DESC", "Clears every block of the smallest number", (0, 118)),
        item_panel("GameItemBUI", "GAME_ISP_ITEM_B_DESC", "Removes one block of your choice", (0, 118)),
        ui("GameItemRoot", pos=(0, -150), size=(540, 420), children=[
            row(1, (0, 140)), row(2, (0, 0)), row(3, (0, -140)),
        ]),
    ])
    return ui("GS_GameItemStorePopup", pos=(360, 640), size=(720, 1280),
              components=[{"type": "CGameItemStorePopup", "gameItemAUI": "GameItemAUI",
                           "gameItemBUI": "GameItemBUI", "gameItemRoot": "GameItemRoot"}],
              children=[contents])


def guide_panel(name, item, key, default):
    """The instructions at the top of the screen, over the HUD."""
    return ui(name, pos=(0, 496), size=(640, 184), components=[image("G_Popup_BG", sliced=True)], children=[
        ui("IconBGImg", pos=(-244, 8), size=(112, 112), components=[image("U_Circle", color=[1, 1, 1, 0.1])]),
        ui("IconImg", pos=(-244, 8), size=(88, 88), components=[image(f"GS_ItemIcon_{item:02}")]),
        # Each line fits its own rectangle (one line, or wrapped at a smaller size), and the
        # two rectangles do not meet: the message never runs into the cancel line.
        ui("MsgText", pos=(56, 32), size=(460, 100),
           components=[text(default, 30, "#FFFFFF", wrap=False, bestFit=True), localized(key)]),
        ui("CancelText", pos=(56, -50), size=(460, 56),
           components=[text("Tap the item again to cancel", 24, GOLD, wrap=False, bestFit=True),
                       localized("GAME_IUP_CANCEL_MSG")]),
    ])


def use_popup():
    (area_pos, area_size) = BOARD_AREA
    contents = ui("Contents", size=(720, 1280), children=[
        ui("GameItemTouchResponder", pos=area_pos, size=area_size,
           components=[image(color=[0, 0, 0, 0], raycast=True), {"type": "CTouchDispatcher"}]),
        guide_panel("GameItemAUI", 1, "GAME_IUP_ITEM_A_MSG", "Tap the board to clear every block of the smallest number"),
        guide_panel("GameItemBUI", 2, "GAME_IUP_ITEM_B_MSG", "Tap a block to remove it"),
    ])
    return ui("GS_GameItemUsePopup", pos=(360, 640), size=(720, 1280),
              components=[{"type": "CGameItemUsePopup", "gameItemAUI": "GameItemAUI", "gameItemBUI": "GameItemBUI",
                           "gameItemTouchResponder": "GameItemTouchResponder"}],
              children=[contents])


def main():
    write(ASSETS / "Prefabs" / "GameScene" / "GS_GameItemStorePopup.json", store_popup())
    write(ASSETS / "Prefabs" / "GameScene" / "GS_GameItemUsePopup.json", use_popup())


if __name__ == "__main__":
    main()
