"""Writes the game scene "02.GameScene" and the game's pooled object templates
(GS_Block, GS_Text, GS_DropParticle).

Board frame: the objects root "Objs" counts reference pixels from the bottom-left of the
720 x 1280 screen, and the play field under it is unscaled there, so the board root placed
in it at (0, BASE_Y) makes board units equal reference pixels: columns at x = 126 + 117 c,
rows at y = 58.5 + 117 r above the base. On a screen with less room the play field (board
and ready root together) is scaled down as a whole; board units stay the same.
The ready root shares the board root's origin and scale; the background root (the
launch slots) sits at the launch height above it."""

import sys
from pathlib import Path

from layout import button, image, localized, obj, scene_roots, sprite, text, ui, write

ASSETS = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets"

BASE_Y = 290          # the board's base line, in reference pixels from the bottom
LAUNCH_Y = 760.5      # the launch height in the ready root's frame (one pitch above row 5)
PREVIEW_UI = (632, -140)  # the next-block preview in the top bar, under the coin counter
BAND_TOP = 162        # the top bar's height under the safe area's top edge
BAND_BOTTOM = 172     # the bottom bar's height over the safe area's bottom edge
# The board frame with a margin, up to the top bar (x, y, w, h from the bottom-left of the
# reference screen).
FIELD = (40, BASE_Y - 24, 640, 1280 - BAND_TOP - (BASE_Y - 24))
# The bottom bar spans any screen's width (a landscape window too), not a phone's.
BOTTOM_PANEL_WIDTH = 3200

GOLD = "#FFD86B"
INK = "#1B2140"
PALE = "#C9D3FF"


def block_template():
    hit = {
        "type": "Animator", "updateMode": "UnscaledTime",
        "defaultState": "Idle",
        "states": [
            {"name": "Idle"},
            {"name": "Merge", "duration": 0.24, "next": "Idle",
             "tracks": [{"target": "", "property": "localScale",
                         "keys": [[0, 1], [0.08, [1.16, 1.16, 1]], [0.16, [0.96, 0.96, 1]], [0.24, 1]]}]},
        ],
        "transitions": [{"trigger": "Merge", "to": "Merge"}, {"trigger": "Cancel", "to": "Idle"}],
    }
    burst = {
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4,
        "lifetime": [0.25, 0.45], "speed": [160, 320], "size": [10, 18], "endSizeScale": 0.2,
        "startColor": [1, 1, 1, 0.95], "endColor": [1, 0.9, 0.5, 0],
        "bursts": [{"time": 0, "count": 14}], "maxParticles": 20, "arc": 360, "radius": 30,
        "sprite": "G_Particle_Star", "sortingLayer": "Overground", "sortingOrder": 9,
        "useUnscaledTime": True,
    }
    return obj("GS_Block", components=[
        {"type": "CBlock"},
        {"type": "BoxCollider", "size": [112, 112, 1]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
    ], children=[
        obj("ShadowSprite", pos=(0, -8, 0), components=[sprite("GS_Block_Shadow", order=-1)]),
        obj("OutlineSprite", components=[sprite("GS_Block_Outline", order=-1)]),
        obj("BlockSprite", components=[sprite("GS_Block_2", order=1), hit]),
        obj("BlindSprite", components=[sprite("GS_Block_Blind", order=2)]),
        obj("BlockDelete", components=[sprite("GS_Block_Delete", layer="Overground", order=8)]),
        obj("FX_Block_Hit", components=[burst, {"type": "CEventDispatcher"}]),
    ])


def text_template():
    return ui("GS_Text", size=(240, 64), components=[{"type": "CText"}], children=[
        ui("Text", size=(240, 64), components=[
            text("+0", 44, "#FFFFFF")]),
        ui("IconSprite", size=(40, 40), components=[image("G_Coin")]),
    ])


def drop_particle_template():
    dust = {
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.35,
        "lifetime": [0.25, 0.4], "speed": [60, 140], "size": [14, 24], "endSizeScale": 1.6,
        "startColor": [0.85, 0.88, 1, 0.55], "endColor": [0.85, 0.88, 1, 0],
        "bursts": [{"time": 0, "count": 8}], "maxParticles": 10, "direction": [0, 1, 0], "arc": 160,
        "radius": 40, "sprite": "G_Particle_Smoke", "sortingLayer": "Overground", "sortingOrder": 2,
    }
    return obj("GS_DropParticle", components=[{"type": "CParticle"}, dust, {"type": "CEventDispatcher"}])


def game_scene():
    # TopUIs count from the top-left corner (y down is negative), BottomUIs, UIs and the
    # object canvas from the bottom-left, all in reference pixels.
    # One top bar of BAND_TOP under the safe area's top edge, with the overlay's coin
    # counter (centred at 583.5, -85 and 208 x 52, drawn by "20.TopStateScene"): left, the
    # best score and the new-best notice; middle, the score with the boost B buttons under
    # it; right, the coin counter, and under it the preview beside its label. The board
    # fits in the room left under it (PlayField), so nothing overlaps on any screen (the
    # HUD layout test).
    top = [
        ui("BestScoreIcon", pos=(44, -46), size=(44, 44), components=[image("G_Icon_Crown")]),
        ui("BestScoreText", pos=(158, -46), size=(176, 48),
           components=[text("0", 34, GOLD, "MiddleLeft", wrap=False, bestFit=True)]),
        ui("BestScoreNoticeText", pos=(134, -106), size=(224, 68), active=False,
           components=[text("NEW BEST!", 30, GOLD, wrap=False, bestFit=True),
                       localized("GAME_SM_BEST_SCORE_NOTICE_TEXT")]),
        ui("ScoreText", pos=(360, -62), size=(210, 84),
           components=[text("0", 72, "#FFFFFF", wrap=False, bestFit=True)]),
        ui("AdsBtn", pos=(332, -140), size=(52, 44),
           components=[image("G_purple_Btn", sliced=True, raycast=True), button()],
           children=[ui("AdsIcon", size=(30, 30), components=[image("G_Icon_Ads")])]),
        ui("CoinBtn", pos=(422, -140), size=(104, 44),
           components=[image("G_orange_Btn", sliced=True, raycast=True), button()],
           children=[
               ui("CoinIcon", pos=(-30, 0), size=(30, 30), components=[image("G_Coin")]),
               ui("NumberText", pos=(14, 0), size=(64, 40),
                  components=[text("0", 24, "#FFFFFF", wrap=False, bestFit=True)]),
           ]),
        ui("NextText", pos=(PREVIEW_UI[0] - 100, PREVIEW_UI[1]), size=(108, 30),
           components=[text("NEXT", 20, PALE, "MiddleRight", wrap=False, bestFit=True),
                       localized("GAME_SM_NEXT_TEXT")]),
        ui("NextBlockImg", pos=PREVIEW_UI, size=(48, 48), components=[image("GS_Block_Next")]),
    ]
    bottom = [
        ui("BottomPanel", pos=(360, 86), size=(BOTTOM_PANEL_WIDTH, BAND_BOTTOM),
           components=[image("G_Panel", color=[0.06, 0.08, 0.18, 0.96], sliced=True)]),
        ui("ItemABtn", pos=(96, 86), size=(112, 112),
           components=[image("GS_ItemBtn", raycast=True), button()],
           children=[
               ui("ItemIcon", pos=(0, 8), size=(64, 64), components=[image("GS_ItemIcon_01")]),
               ui("NumberText", pos=(0, -38), size=(100, 30),
                  components=[text("0", 24, "#FFFFFF", wrap=False, bestFit=True)]),
           ]),
        ui("ItemBBtn", pos=(226, 86), size=(112, 112),
           components=[image("GS_ItemBtn", raycast=True), button()],
           children=[
               ui("ItemIcon", pos=(0, 8), size=(64, 64), components=[image("GS_ItemIcon_02")]),
               ui("NumberText", pos=(0, -38), size=(100, 30),
                  components=[text("0", 24, "#FFFFFF", wrap=False, bestFit=True)]),
           ]),
        ui("PauseBtn", pos=(630, 86), size=(96, 96), components=[image("G_Btn_Pause", raycast=True), button()]),
    ]
    uis = [
        ui("TouchResponder", pos=(360, 640), size=(1440, 2560),
           components=[image(color=[0, 0, 0, 0], raycast=True), {"type": "CTouchDispatcher"}]),
        ui("TestPanel", pos=(360, 640), size=(10, 10), active=False),
    ]
    board = obj("BoardRoot", pos=(0, BASE_Y, 0), children=[
        obj("BoardFrame", pos=(360, (LAUNCH_Y + 56) / 2, 0), components=[
            sprite("GS_Board_BG", layer="Underground", order=-5, drawMode="Sliced",
                   size=[612, LAUNCH_Y + 56 + 16])]),
    ])
    ready = obj("ReadyRoot", pos=(0, BASE_Y, 0), children=[
        obj("BGRoot", pos=(0, LAUNCH_Y, 0)),
        obj("ReadyBlockPos", pos=(PREVIEW_UI[0], 1280 + PREVIEW_UI[1] - BASE_Y, 0),
            components=[{"type": "CUIPin", "target": "NextBlockImg"}]),
    ])
    # The board and the launch row fitted into the room between the top bar and the bottom
    # bar: at its designed place where the room allows, scaled down where it does not (a
    # notch, a short window). Board units stay reference pixels inside it.
    field = obj("PlayField", components=[{
        "type": "CSafeAreaFit", "content": list(FIELD), "top": BAND_TOP, "bottom": BAND_BOTTOM}],
        children=[board, ready])
    fx = obj("FX_CriticalHit", pos=(360, 1180, 0), active=False, components=[{
        "type": "ParticleSystem", "playOnAwake": True, "looping": False, "duration": 1.2,
        "lifetime": [0.8, 1.4], "speed": [200, 480], "size": [14, 26], "endSizeScale": 0.3,
        "startColor": [1, 0.86, 0.4, 1], "endColor": [1, 0.5, 0.8, 0], "gravity": [0, -300, 0],
        "bursts": [{"time": 0, "count": 40}], "maxParticles": 48, "arc": 360, "radius": 20,
        "sprite": "G_Particle_Confetti", "sortingLayer": "Foreground", "sortingOrder": 20,
        "useUnscaledTime": True}])
    return scene_roots(
        "CSubGameSceneManager",
        ui_children={"UIs": uis, "TopUIs": top, "BottomUIs": bottom},
        obj_children={"Objs": [field, fx]})


def main():
    write(ASSETS / "Scenes" / "02.GameScene.json", game_scene())
    write(ASSETS / "Prefabs" / "GameScene" / "GS_Block.json", block_template())
    write(ASSETS / "Prefabs" / "GameScene" / "GS_Text.json", text_template())
    write(ASSETS / "Prefabs" / "GameScene" / "GS_DropParticle.json", drop_particle_template())


if __name__ == "__main__":
    main()
