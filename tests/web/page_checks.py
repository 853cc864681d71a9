"""What the browser test's checks share: the scripts that play the game's start, and the
checks' own vocabulary."""

RUN_SECONDS = 120  # a run that has not reported by then has failed


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


# A first run shows the agreement (the desktop's country asks for it); accepted, the
# start-up goes on to the title.
AGREE = "wait-popup AgreePopup\nwait 0.5\ntap AgreeBtn\ntap AgreeBtn#2\n"
TO_TITLE = "wait-scene 01.TitleScene\nwait 0.5\n"


# A new game from the title: through the boost choice to play, shots dropped in turn
# in each column until two blocks have merged, then the application pause, which saves
# the board.
START_GAME = [AGREE.strip(), "wait-scene 01.TitleScene", "wait 0.5", "tap StartBtn", "wait-scene 02.GameScene",
              "wait-popup BoostItemPopup", "wait 0.6", "tap BoostItemPopup/StartBtn", "wait-state PLAY"]
GAME_SCRIPT = "\n".join(
    START_GAME
    + [line for col in (1, 1, 2, 2, 3, 3, 4, 4, 5, 5) for line in (f"key {col}", "key Space", "wait 1",
                                                                  "wait-state PLAY")]
    + ["pause", "wait 0.5", "quit"])


def board_cells(dump):
    return sorted((b["col"], b["row"], b["value"]) for b in dump["game"]["board"])
