// Board queries: each is a linear scan of the board list in its order (highest first), so
// the first hit is the highest block.
#include "game/board/BoardValues.h"
#include "game/board/CBoardModel.h"

#include <algorithm>
#include <cmath>

namespace {

// A block's height in the list being sorted.
struct STHeight {
    float m_fPosY;
    int m_nBlock;
};

// Highest first, a stable merge sort: nearly equal heights compare equal, which is no
// strict order, so the result depends on the algorithm; this one is kept.
void StableSortByHeight(std::vector<STHeight>& a_oList, std::vector<STHeight>& a_oScratch) {
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(a_oList.size());
    a_oScratch.resize(a_oList.size());
    auto isAfter = [](const STHeight& a_rLhs, const STHeight& a_rRhs) {
        return !Board::IsNearlyEqual(a_rLhs.m_fPosY, a_rRhs.m_fPosY) && !(a_rLhs.m_fPosY > a_rRhs.m_fPosY);
    };
    auto sortRange = [&](auto& self, std::ptrdiff_t left, std::ptrdiff_t right) -> void {
        if (left >= right) return;
        const std::ptrdiff_t middle = (left + right) / 2;
        self(self, left, middle);
        self(self, middle + 1, right);
        std::ptrdiff_t i = left, j = middle + 1, k = left;
        while (i <= middle && j <= right)
            a_oScratch[k++] = isAfter(a_oList[i], a_oList[j]) ? a_oList[j++] : a_oList[i++];
        while (i <= middle)
            a_oScratch[k++] = a_oList[i++];
        while (j <= right)
            a_oScratch[k++] = a_oList[j++];
        std::copy(a_oScratch.begin() + left, a_oScratch.begin() + right + 1, a_oList.begin() + left);
    };
    sortRange(sortRange, 0, count - 1);
}

} // namespace

int CBoardModel::BoardEnd() const {
    const int size = static_cast<int>(m_oBoardList.size());
    const int end = size - KDefine::GS_NUM_BLOCKS_ON_ROW * m_nNumFloorRows + KDefine::GS_NUM_BLOCKS_ON_ROW;
    return std::clamp(end, 0, size);
}

int CBoardModel::BlockRangeEnd() const {
    return std::max(0, BoardEnd() - KDefine::GS_NUM_BLOCKS_ON_ROW);
}

bool CBoardModel::IsBusy() const {
    if (!m_oDropList.empty()) return true;
    const int end = BoardEnd();
    for (int i = 0; i < end; ++i) {
        if (At(m_oBoardList[std::size_t(i)]).m_bIsMerging) return true;
    }
    return false;
}

bool CBoardModel::IsShotWaiting() const {
    return m_nShot >= 0 && !At(m_nShot).m_bIsBoardBlock;
}

int CBoardModel::FindBlockAt(const STBoardVec& a_stPos) const {
    const int end = BoardEnd();
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        if (At(id).Box().Contains(a_stPos)) return id;
    }
    return -1;
}

int CBoardModel::FindBlockOfValueAt(const STBoardVec& a_stPos, EBlockType a_eValue) const {
    const int id = FindBlockAt(a_stPos);
    if (id < 0) return -1;
    const EBlockType value = At(id).m_eValue;
    if (value == EBlockType::BG || value == EBlockType::BOARD) return -1;
    return value == a_eValue ? id : -1;
}

std::vector<int> CBoardModel::FindBlocksOfValue(EBlockType a_eValue) const {
    std::vector<int> found;
    const int end = BoardEnd();
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        if (At(id).m_eValue == a_eValue && At(id).IsIdle()) found.push_back(id);
    }
    return found;
}

std::vector<int> CBoardModel::FindNormalBlocks() const {
    std::vector<int> found;
    const int end = BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        const STBoardBlock& block = At(id);
        if (block.m_eKind == EBlockKinds::NORMAL && Board::IsNumberValue(block.m_eValue) && block.IsIdle())
            found.push_back(id);
    }
    return found;
}

EBlockType CBoardModel::FindMinValue() const {
    EBlockType min = EBlockType::NONE;
    const int end = BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const STBoardBlock& block = At(m_oBoardList[std::size_t(i)]);
        if (block.m_eKind != EBlockKinds::NORMAL || !block.IsIdle() || block.m_eValue == EBlockType::NONE)
            continue;
        if (min == EBlockType::NONE || block.m_eValue < min) min = block.m_eValue;
    }
    return min;
}

float CBoardModel::BoardHeight() const {
    float height = 0;
    const int end = BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const STBoardBlock& block = At(m_oBoardList[std::size_t(i)]);
        if (block.m_eKind == EBlockKinds::NORMAL) height = std::max(height, std::fabs(block.m_stPos.y));
    }
    return height;
}

float CBoardModel::ColumnHeight(int a_nCol) const {
    float height = 0;
    const int end = BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const STBoardVec& pos = At(m_oBoardList[std::size_t(i)]).m_stPos;
        if (Board::ColumnOf(pos.x) == a_nCol) height = std::max(height, std::fabs(pos.y));
    }
    return height;
}

std::vector<int> CBoardModel::IdleBlocksUp(const STBoardVec& a_stPos) const {
    std::vector<int> found;
    STBoardVec pos = a_stPos;
    // A column holds at most the board's rows; the bound keeps a corrupt list finite.
    for (std::size_t i = 0; i <= m_oBoardList.size(); ++i, pos.y += KDefine::GS_PITCH_BLOCK) {
        const int id = FindBlockAt(pos);
        if (id < 0 || !At(id).IsIdle()) break;
        found.push_back(id);
    }
    return found;
}

bool CBoardModel::IsEnableDrop(int a_nBlock) const {
    if (a_nBlock < 0 || At(a_nBlock).m_bIsMerging) return false;
    const STBoardVec pos = At(a_nBlock).m_stPos;
    const int below = FindBlockAt({pos.x, pos.y - KDefine::GS_PITCH_BLOCK, pos.z});
    return below < 0 || !At(below).IsIdle();
}

STBoardVec CBoardModel::FindEmptyPosOnCol(const STBoardVec& a_stPos) const {
    STBoardVec pos = a_stPos;
    // Upward: a taken cell means the landing belongs on top of it.
    for (std::size_t i = 0; i <= m_oBoardList.size(); ++i) {
        const int id = FindBlockAt(pos);
        if (id < 0 || !At(id).IsIdle()) break;
        pos.y += KDefine::GS_PITCH_BLOCK;
    }
    return pos;
}

void CBoardModel::SortBoard() {
    SortByHeight(m_oBoardList);
}

void CBoardModel::SortByHeight(std::vector<int>& a_oList) {
    // A list already highest first (by exact heights) gives the merge sort nothing to move.
    bool isSorted = true;
    for (std::size_t i = 1; i < a_oList.size() && isSorted; ++i)
        isSorted = At(a_oList[i - 1]).m_stPos.y >= At(a_oList[i]).m_stPos.y;
    if (isSorted) return;
    static thread_local std::vector<STHeight> s_oList, s_oScratch;
    s_oList.clear();
    for (int id : a_oList)
        s_oList.push_back({At(id).m_stPos.y, id});
    // While no two different heights are nearly equal the comparison is an exact order, and
    // every stable sort gives the merge sort's result: an insertion sort does it in a pass
    // for the list, which is in order but for a block or two. Otherwise the merge sort.
    s_oScratch = s_oList;
    for (std::size_t i = 1; i < s_oScratch.size(); ++i) {
        const STHeight height = s_oScratch[i];
        std::size_t j = i;
        for (; j > 0 && s_oScratch[j - 1].m_fPosY < height.m_fPosY; --j)
            s_oScratch[j] = s_oScratch[j - 1];
        s_oScratch[j] = height;
    }
    bool isExact = true;
    for (std::size_t i = 1; i < s_oScratch.size() && isExact; ++i) {
        const float upper = s_oScratch[i - 1].m_fPosY, lower = s_oScratch[i].m_fPosY;
        isExact = upper >= lower && (upper == lower || !Board::IsNearlyEqual(upper, lower));
    }
    if (isExact)
        s_oList.swap(s_oScratch);
    else
        StableSortByHeight(s_oList, s_oScratch);
    for (std::size_t i = 0; i < a_oList.size(); ++i)
        a_oList[i] = s_oList[i].m_nBlock;
}

bool CBoardModel::TryMove(int a_nBlock, int* a_pHit) const {
    if (a_pHit) *a_pHit = -1;
    if (a_nBlock < 0) return true;
    const STBoardBox box = At(a_nBlock).Box();
    const int end = BoardEnd();
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        if (id == a_nBlock || !At(id).OffsetBox().Intersects(box)) continue;
        if (a_pHit) *a_pHit = id;
        return false;
    }
    return true;
}

std::vector<int> CBoardModel::FindDropableBlocks() const {
    std::vector<int> collected;
    for (int i = BlockRangeEnd() - 1; i >= 0; --i) {
        const int id = m_oBoardList[std::size_t(i)];
        if (IsEnableDrop(id)) collected.push_back(id);
    }
    std::vector<int> result = collected;
    for (int id : collected) {
        const STBoardVec pos = At(id).m_stPos;
        for (int above : IdleBlocksUp({pos.x, pos.y + KDefine::GS_PITCH_BLOCK, pos.z}))
            result.push_back(above);
    }
    return result;
}

void CBoardModel::StartDrop(int a_nBlock) {
    if (a_nBlock < 0) return;
    At(a_nBlock).m_bIsDropping = true;
    if (std::find(m_oDropList.begin(), m_oDropList.end(), a_nBlock) == m_oDropList.end())
        m_oDropList.push_back(a_nBlock);
}
