#include "app/bot/BotStrategy.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace kestrova {
namespace {

using Grid = std::array<std::array<int, kBotRows>, kBotCols>;

struct STCell {
    int m_nCol, m_nRow;
};

bool IsNumber(int a_nValue) {
    return a_nValue > kBotCoin;
}

// Blocks over a gap fall to the block below them; returns the cells of the blocks that moved.
std::vector<STCell> ApplyGravity(Grid& a_rGrid) {
    std::vector<STCell> moved;
    for (int col = 0; col < kBotCols; ++col) {
        int free = 0;
        for (int row = 0; row < kBotRows; ++row) {
            const int value = a_rGrid[col][row];
            if (!value) continue;
            if (row != free) {
                a_rGrid[col][free] = value;
                a_rGrid[col][row] = 0;
                moved.push_back({col, free});
            }
            ++free;
        }
    }
    return moved;
}

} // namespace

EBotStrategy BotStrategyFromName(const std::string& a_oName) {
    if (a_oName == "random") return EBotStrategy::RANDOM;
    if (a_oName == "greedy") return EBotStrategy::GREEDY;
    return EBotStrategy::NONE;
}

const char* BotStrategyName(EBotStrategy a_eStrategy) {
    return a_eStrategy == EBotStrategy::RANDOM ? "random" : "greedy";
}

STBotShotOutcome SimulateBotShot(const STBotBoard& a_rBoard, int a_nCol, int a_nValue,
                                 const std::array<int, 3>& a_oMultiply) {
    STBotShotOutcome out;
    Grid grid = a_rBoard.m_oCells;
    // The shot passes through the coin block (collecting it) and lands on the stack.
    for (int& cell : grid[a_nCol]) {
        if (cell == kBotCoin) cell = 0;
    }
    ApplyGravity(grid);
    const int row = a_rBoard.Height(a_nCol);
    out.m_nLandingRow = row;
    if (row >= kBotRows) {
        out.m_bIsOverflow = true;
        return out;
    }
    out.m_bIsKeepOrder = row == 0 || grid[a_nCol][row - 1] >= a_nValue;
    grid[a_nCol][row] = a_nValue;

    // Each block that comes to rest merges with its equal neighbours left, right and below;
    // the merged block stays, or moves down when its only neighbour is below it. Every merge
    // removes a block, so the chain ends.
    std::vector<STCell> pending{{a_nCol, row}};
    while (!pending.empty()) {
        const STCell cell = pending.front();
        pending.erase(pending.begin());
        const int value = grid[cell.m_nCol][cell.m_nRow];
        if (!IsNumber(value)) continue;
        const STCell near[] = {
            {cell.m_nCol - 1, cell.m_nRow}, {cell.m_nCol + 1, cell.m_nRow}, {cell.m_nCol, cell.m_nRow - 1}};
        int count = 0;
        bool below = false;
        for (const STCell& n : near) {
            if (n.m_nCol < 0 || n.m_nCol >= kBotCols || n.m_nRow < 0) continue;
            if (grid[n.m_nCol][n.m_nRow] != value) continue;
            grid[n.m_nCol][n.m_nRow] = 0;
            below = n.m_nRow < cell.m_nRow;
            ++count;
        }
        if (!count) continue;
        const long long merged = (long long)value * a_oMultiply[std::size_t(count - 1)];
        out.m_nScore += merged;
        ++out.m_nMerges;
        STCell at = cell;
        grid[cell.m_nCol][cell.m_nRow] = 0;
        if (count == 1 && below) at.m_nRow -= 1;
        grid[at.m_nCol][at.m_nRow] = int(std::min<long long>(merged, 67108864));
        std::vector<STCell> moved = ApplyGravity(grid);
        // The merged block merges again where it rests (a block that fell is among the
        // moved ones), then every block that fell.
        pending.push_back(at);
        pending.insert(pending.end(), moved.begin(), moved.end());
    }
    for (int col = 0; col < kBotCols; ++col) {
        if (IsNumber(grid[col][kBotRows - 1])) out.m_bIsOverflow = true;
    }
    return out;
}

int ChooseBotColumn(EBotStrategy a_eStrategy, const STBotBoard& a_rBoard,
                    const std::array<int, 3>& a_oMultiply, std::mt19937& a_rRandom) {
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
        const STBotShotOutcome o = SimulateBotShot(a_rBoard, col, a_rBoard.m_nShotValue, a_oMultiply);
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
