#include "app/bot/BotStrategy.h"

#include "game/board/CBoardModel.h"

#include <algorithm>
#include <tuple>

namespace kestrova {

EBotStrategy BotStrategyFromName(const std::string& a_oName) {
    if (a_oName == "random") return EBotStrategy::RANDOM;
    if (a_oName == "greedy") return EBotStrategy::GREEDY;
    return EBotStrategy::NONE;
}

const char* BotStrategyName(EBotStrategy a_eStrategy) {
    return a_eStrategy == EBotStrategy::RANDOM ? "random" : "greedy";
}

STBotShotOutcome SimulateBotShot(const CBoardModel& a_rModel, int a_nCol) {
    const STBoardBlock* shot = a_rModel.Block(a_rModel.ShotBlock());
    const CBoardModel::STDropOutcome drop = a_rModel.PredictDrop(a_nCol);
    STBotShotOutcome out;
    out.m_nScore = drop.m_nScore;
    out.m_nMerges = drop.m_nMerges;
    out.m_bIsOverflow = drop.m_bIsOverflow;
    out.m_nLandingRow = std::max(0, drop.m_nLandingRow);
    out.m_bIsKeepOrder = drop.m_nLandingRow == 0 || (shot && drop.m_eBelow >= shot->m_eValue);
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
