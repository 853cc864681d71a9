"""Writes the template of the records popup TSS_RecordsPopup (Prefabs/TopStateScene/):
the player's own records, which the ranking button opens where the platform has no
leaderboard. Laid out on the 720 x 1280 reference screen with the origin of "Contents" at
its centre: the title and close button, four stat rows (label left, value right), then the
last games as a table of ten rows (number, score, best block) and the text shown while
there are none. The names are those CRecordsPopup looks up."""

import sys
from pathlib import Path

from layout import image, localized, text, ui, write

ASSETS = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets"

GOLD = "#FFD54A"
PALE = "#E8ECFF"
DIM = "#A8B0D8"

STATS = [("BestScore", "RECORDS_P_BEST_SCORE"), ("BestBlock", "RECORDS_P_BEST_BLOCK"),
         ("GamesPlayed", "RECORDS_P_GAMES_PLAYED"), ("PlayTime", "RECORDS_P_PLAY_TIME")]
NUM_GAMES = 10
STAT_TOP, STAT_STEP = 330, 62
GAMES_TOP, GAME_STEP = -20, 44
COL_RANK, COL_SCORE, COL_BLOCK = -230, -20, 190


def label(name, key, pos, size, align="MiddleLeft", color=PALE, font=28):
    return ui(name, pos=pos, size=size,
              components=[text("", size=font, color=color, align=align, bestFit=True), localized(key)])


def value(name, pos, size, align="MiddleRight", color="#FFFFFF", font=30):
    return ui(name, pos=pos, size=size, components=[text("", size=font, color=color, align=align)])


def stat_row(i, name, key):
    y = STAT_TOP - i * STAT_STEP
    return [label(name + "Label", key, (-95, y), (330, 52)), value(name + "Text", (180, y), (200, 52))]


def game_row(i):
    y = GAMES_TOP - i * GAME_STEP
    return ui(f"Game{i + 1}", pos=(0, y), size=(560, GAME_STEP), active=False, children=[
        value("RankText", (COL_RANK, 0), (60, GAME_STEP), align="MiddleCenter", color=DIM, font=24),
        value("ScoreText", (COL_SCORE, 0), (220, GAME_STEP), align="MiddleCenter", font=26),
        value("BlockText", (COL_BLOCK, 0), (160, GAME_STEP), align="MiddleCenter", color=GOLD, font=26),
    ])


def records_popup():
    header_y = GAMES_TOP + 50
    stats = [node for i, (name, key) in enumerate(STATS) for node in stat_row(i, name, key)]
    contents = ui("Contents", size=(720, 1280), children=[
        ui("BGImg", pos=(0, 10), size=(640, 1040),
           components=[image("G_Popup_BG", sliced=True)]),
        label("TitleText", "RECORDS_P_TITLE", (0, 455), (500, 60), align="MiddleCenter", color=GOLD,
              font=38),
        ui("CloseBtn", pos=(265, 470), size=(80, 80),
           components=[image("G_Btn_Close", raycast=True), {"type": "Button"}, {"type": "CTouchFader"},
                       {"type": "CTouchScaler"}, {"type": "CTouchSndPlayer"}]),
        ui("StatRoot", children=stats),
        label("LastGamesText", "RECORDS_P_LAST_GAMES", (0, header_y + 56), (540, 52),
              align="MiddleCenter", color=GOLD, font=30),
        label("ScoreHeader", "RECORDS_P_SCORE", (COL_SCORE, header_y), (220, 40), align="MiddleCenter",
              color=DIM, font=22),
        label("BlockHeader", "RECORDS_P_BLOCK", (COL_BLOCK, header_y), (160, 40), align="MiddleCenter",
              color=DIM, font=22),
        ui("GameRoot", children=[game_row(i) for i in range(NUM_GAMES)]),
        label("NoGamesText", "RECORDS_P_NO_GAMES", (0, GAMES_TOP - 2 * GAME_STEP), (540, 60),
              align="MiddleCenter", color=DIM, font=26),
    ])
    return ui("TSS_RecordsPopup", pos=(360, 640), size=(720, 1280),
              components=[{"type": "CRecordsPopup"}], children=[contents])


if __name__ == "__main__":
    write(ASSETS / "Prefabs" / "TopStateScene" / "TSS_RecordsPopup.json", records_popup())
