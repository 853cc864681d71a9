// Frames of the game scene, headless: a steady frame with a full board (goal: at most
// 10 us and no heap allocation), the frames of a merge cascade, and the frame in which a
// shot lands and the board comes to rest, with its save of three records.
//
// Instructions per steady frame: under callgrind each run of the steady loop is dumped on
// its own ("steady"); the last dump's inclusive cost of eng::Engine::Step over its calls
// is the figure:
//   valgrind --tool=callgrind ./bench/bench_game --benchmark_filter='Steady.*drawn:1/scoring:1'
//   callgrind_annotate --inclusive=yes callgrind.out.<pid>.<last>
#include "GameHarness.h"

#include "data/storage/CSaveQueue.h"
#include "engine/ui/Text.h"
#include "framework/scene/FuncScene.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(a_pName)
#endif

#include <chrono>
#include <ctime>

namespace {

// No two neighbours equal, left, right or below: 2^(1 + (c + 2r) mod 5).
EBlockType CheckerValue(int a_nCol, int a_nRow) {
    return static_cast<EBlockType>(1 << (1 + (a_nCol + 2 * a_nRow) % 5));
}

// Rows 0 to 4 full: the fullest board that does not overflow.
void FillBoard(CGameSceneManager* a_oGame) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            GameHarness::PutBlock(a_oGame, col, row, CheckerValue(col, row));
}

void ClearBoard(CGameSceneManager* a_oGame) {
    const std::vector<int>& list = a_oGame->Board().BoardList();
    a_oGame->RemoveBlocks(std::vector<int>(list.begin(), list.begin() + a_oGame->Board().BlockRangeEnd()));
}

// Keeps the frame steady: the shot never reaches the board, no coin block comes.
void KeepShotUp(CGameSceneManager* a_oGame) {
    a_oGame->DelayCoinBlock();
    const STBoardBlock* shot = a_oGame->Board().Block(a_oGame->Board().ShotBlock());
    if (shot && shot->m_stPos.y < 740) a_oGame->PlaceShot(shot->m_eValue, shot->m_stPos.x, 760.5f);
}

// Drops the waiting shot of that value from the board position, as a release does.
void Shoot(CGameSceneManager* a_oGame, EBlockType a_eValue, int a_nCol, float a_fPosY) {
    a_oGame->PlaceShot(a_eValue, Board::ColumnX(a_nCol), a_fPosY);
    a_oGame->AimAndRelease(Board::ColumnX(a_nCol));
}

// CPU time of the calling thread: what the frame costs the main thread, waits excluded.
double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void ReportAllocations(benchmark::State& a_oState, long long a_nBefore, double a_dFrames) {
    a_oState.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - a_nBefore) / a_dFrames);
}

// With "scoring", the frames of a board whose merges land every 15 frames: each changes
// the score text and floats a "+N" text up from a board block (for 30 frames), so two
// texts are always moving.
void BM_GameSteadyFrameFullBoard(benchmark::State& a_oState) {
    GameHarness harness("bench-steady", a_oState.range(0) != 0);
    const bool isScoring = a_oState.range(1) != 0;
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    eng::Text* scoreText = Func::FindComponent<eng::Text>(KDefine::GS_OBJ_NAME_SCORE_TEXT);
    int frame = 0;
    auto step = [&] {
        if (isScoring && frame++ % 15 == 0) {
            const int gain = 2 << (frame / 15 % 10);
            if (scoreText) scoreText->SetText(std::to_string(frame * gain));
            const int block = game->Board().BoardList()[std::size_t(frame / 15) % 25];
            game->CreateScoreText(game->BlockView(block)->Pos(), gain);
        }
        harness.Step();
        KeepShotUp(game);
    };
    for (int i = 0; i < 90; ++i) // the pools of floating texts and tweens at their steady size
        step();
    const long long before = bench::AllocationCount();
    CALLGRIND_ZERO_STATS;
    for (auto _ : a_oState)
        step();
    CALLGRIND_DUMP_STATS_AT("steady");
    ReportAllocations(a_oState, before, static_cast<double>(a_oState.iterations()));
    if (game->GameState() != EGameState::PLAY) a_oState.SkipWithError("the board did not stay at rest");
}
BENCHMARK(BM_GameSteadyFrameFullBoard)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"drawn", "scoring"})
    ->Unit(benchmark::kMicrosecond);

// From the landing of a shot to the board at rest: it lands on a 2, merges down into a 4,
// which merges with the 4 on its left, then the 8 with the 8 on its right, ...
void BM_GameMergeCascade(benchmark::State& a_oState) {
    GameHarness harness("bench-cascade");
    CGameSceneManager* game = harness.OpenNewGame();
    double frames = 0, worst = 0;
    for (auto _ : a_oState) {
        a_oState.PauseTiming();
        ClearBoard(game);
        GameHarness::PutBlock(game, 1, 0, EBlockType::BLOCK_TYPE_A);
        GameHarness::PutBlock(game, 0, 0, EBlockType::BLOCK_TYPE_B);
        GameHarness::PutBlock(game, 2, 0, EBlockType::BLOCK_TYPE_C);
        GameHarness::PutBlock(game, 3, 0, EBlockType::BLOCK_TYPE_D);
        GameHarness::PutBlock(game, 0, 1, EBlockType::BLOCK_TYPE_E);
        Shoot(game, EBlockType::BLOCK_TYPE_A, 1, 200);
        a_oState.ResumeTiming();
        int n = 0;
        do {
            const auto start = std::chrono::steady_clock::now();
            harness.Step();
            worst = std::max(
                worst,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            ++n;
        } while (game->GameState() != EGameState::PLAY && n < 600);
        frames += n;
    }
    a_oState.counters["frames"] = benchmark::Counter(frames / static_cast<double>(a_oState.iterations()));
    a_oState.counters["worst_us"] = worst;
    a_oState.counters["us/frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (game->Score() == 0) a_oState.SkipWithError("nothing merged");
}
BENCHMARK(BM_GameMergeCascade)->Unit(benchmark::kMillisecond);

// One frame: the shot lands on an empty column without a merge, the board is at rest and
// the running game is saved (user, game and board records encoded and queued; the file
// layer writes them away from the frame).
void BM_GameLandingFrameWithSave(benchmark::State& a_oState) {
    GameHarness harness("bench-landing");
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    const int col = 2;
    for (int row = 0; row < 5; ++row)
        game->RemoveBlocks({game->Board().FindBlockAt({Board::ColumnX(col), Board::RowY(row), 0})});
    double total = 0, worst = 0, cpu = 0;
    for (auto _ : a_oState) {
        a_oState.PauseTiming();
        const int landed = game->Board().FindBlockAt({Board::ColumnX(col), Board::RowY(0), 0});
        if (const STBoardBlock* block = game->Board().Block(landed);
            block && block->m_eKind == EBlockKinds::NORMAL && Func::IsNumberBlockType(block->m_eValue))
            game->RemoveBlocks({landed});
        game->DelayCoinBlock();
        // A value no neighbour of row 0 carries: nothing merges.
        Shoot(game, EBlockType::BLOCK_TYPE_Z, col, 90);
        a_oState.ResumeTiming();
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        harness.Step();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        cpu += ThreadCpuMicros() - cpuStart;
        total += us;
        worst = std::max(worst, us);
        if (game->GameState() != EGameState::PLAY) {
            a_oState.SkipWithError("the shot did not land at rest");
            break;
        }
    }
    // The frame alone, by the wall clock (the paused parts of a benchmark loop leak into
    // its own figure).
    a_oState.counters["frame_us"] = total / static_cast<double>(a_oState.iterations());
    a_oState.counters["frame_cpu_us"] = cpu / static_cast<double>(a_oState.iterations());
    a_oState.counters["worst_us"] = worst;
    CSaveQueue::Instance().Flush();
}
BENCHMARK(BM_GameLandingFrameWithSave)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
void BM_GameSaveAtRest(benchmark::State& a_oState) {
    GameHarness harness("bench-save");
    CGameSceneManager* game = harness.OpenNewGame();
    FillBoard(game);
    for (auto _ : a_oState)
        game->SaveGameInfo();
    CSaveQueue::Instance().Flush();
}
BENCHMARK(BM_GameSaveAtRest)->Unit(benchmark::kMicrosecond);
} // namespace
