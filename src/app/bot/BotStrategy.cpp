#include "app/bot/BotStrategy.h"

#include "game/board/CBoardModel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kestrova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The copy gives up after this long (a board rests within a few seconds).
constexpr int kMaxFrames = 60 * 60;

} // namespace

EBotStrategy BotStrategyFromName(const std::string& a_oName) {
    if (a_oName == "random") return EBotStrategy::RANDOM;
    if (a_oName == "greedy") return EBotStrategy::GREEDY;
    return EBotStrategy::NONE;
}

const char* BotStrategyName(EBotStrategy a_eStrategy) {
    return a_eStrategy == EBotStrategy::RANDOM ? "random" : "greedy";
}

STBotShotOutcome SimulateBotShot(const CBoardModel& a_rModel, int a_nCol) {
    STBotShotOutcome out;
    const STBoardBlock* shot = a_rModel.Block(a_rModel.ShotBlock());
    if (!shot) return out;
    // One copy for every look-ahead, so its lists keep their room.
    static thread_local CBoardModel copy;
    copy = a_rModel;
    // The copy draws no random number of the game's and launches its next shot far above
    // the board, out of the way.
    copy.SetRandom([](int a_nMin, int) { return a_nMin; });
    copy.SetLaunchPos([](float a_fPosX) { return STBoardVec{a_fPosX, 1e5f, 0}; });
    copy.TakeEvents();
    // The shot starts over the column a little above its top (the air above it changes
    // nothing but the time the fall takes).
    const float x = Board::ColumnX(a_nCol);
    const float top = copy.ColumnHeight(a_nCol) + KDefine::GS_PITCH_BLOCK + KDefine::GS_HALF_HEIGHT_BLOCK;
    copy.PlaceShot(shot->m_eValue, {x, std::min(shot->m_stPos.y, top), shot->m_stPos.z});
    if (!copy.Aim(x) || !copy.Release()) return out;
    const int score = copy.Score();
    bool isLanded = false;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        const bool isRest = isLanded && copy.State() == EGameState::PLAY && !copy.IsBusy();
        copy.Step(kFrame);
        copy.StepMerges(kFrame);
        for (const STBoardEventInfo& event : copy.TakeEvents()) {
            if (event.m_eType == EBoardEvent::MERGED) ++out.m_nMerges;
            if (event.m_eType == EBoardEvent::OVERFLOW) out.m_bIsOverflow = true;
            if (event.m_eType != EBoardEvent::LANDED) continue;
            isLanded = true;
            out.m_nLandingRow =
                static_cast<int>(std::lround((event.m_stPos.y - Board::RowY(0)) / KDefine::GS_PITCH_BLOCK));
            const STBoardBlock* below =
                copy.Block(copy.FindBlockAt({x, event.m_stPos.y - KDefine::GS_PITCH_BLOCK, 0}));
            out.m_bIsKeepOrder = out.m_nLandingRow == 0 || (below && below->m_eValue >= shot->m_eValue);
        }
        // A board come to rest is tested for the overflow in the step after.
        if (isRest || out.m_bIsOverflow) break;
    }
    out.m_nScore = copy.Score() - score;
    return out;
}

int ChooseBotColumn(EBotStrategy a_eStrategy, const STBotBoard& a_rBoard, const CBoardModel& a_rModel,
                    std::mt19937& a_rRandom) {
    std::vector<int> reachable;
    for (int col = 0; col < kBotCols; ++col) {
        if (a_rBoard.IsReachable(col)) reachable.push_back(col);
    }
    if (reachable.empty()) return a_rBoard.m_nShotCol;
    if (a_eStrategy == EBotStrategy::RANDOM) return reachable[a_rRandom() % reachable.size()];

    int best = reachable.front();
    std::tuple<bool, long long, bool, int, int> bestKey{};
    bool first = true;
    for (int col : reachable) {
        const STBotShotOutcome o = SimulateBotShot(a_rModel, col);
        const std::tuple<bool, long long, bool, int, int> key{!o.m_bIsOverflow, o.m_nScore, o.m_bIsKeepOrder,
                                                              -o.m_nLandingRow,
                                                              -std::abs(col - a_rBoard.m_nShotCol)};
        if (first || key > bestKey) {
            best = col;
            bestKey = key;
            first = false;
        }
    }
    return best;
}

} // namespace kestrova
