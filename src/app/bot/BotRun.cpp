#include "app/bot/BotRun.h"

#include "app/CommandLine.h"
#include "app/bot/BotPlayer.h"

#include <fmt/format.h>

namespace kestrova {

bool PrepareBotRun(Options& a_rOptions, std::optional<CTempDataDir>& a_rDir) {
    if (a_rOptions.windowSize.empty()) a_rOptions.headless = true;
    if (!a_rOptions.seed) a_rOptions.seed = 1u;
    if (a_rOptions.dataDirGiven) return true;
    a_rDir.emplace("kestrova-bot");
    a_rOptions.dataDir = a_rDir->path();
    return !a_rDir->path().empty();
}

std::unique_ptr<CBotPlayer> MakeBotPlayer(const Options& a_rOptions) {
    const EBotStrategy strategy =
        a_rOptions.botStrategy.empty() ? EBotStrategy::GREEDY : BotStrategyFromName(a_rOptions.botStrategy);
    return std::make_unique<CBotPlayer>(
        STBotConfig{a_rOptions.botGames.value_or(1), strategy, a_rOptions.seed.value_or(1)}, stdout);
}

int ReportBotRun(const CBotPlayer& a_rBot, std::chrono::steady_clock::duration a_oWallTime) {
    const int games = a_rBot.config().m_nGames;
    const int played = int(a_rBot.results().size());
    // The games played so far are summed up however the run ended.
    if (played > 0) {
        const STBotConfig& config = a_rBot.config();
        fmt::print("{}",
                   FormatBotSummary(a_rBot.results(), BotStrategyName(config.m_eStrategy), config.m_nSeed));
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(a_oWallTime).count();
    fmt::print(stderr, "bot: {} games in {:.2f} s of wall time, {:.2f} games per second\n", played, seconds,
               seconds > 0 ? played / seconds : 0.0);
    // Checked before the count, because a stuck run has also played too few games and its own
    // message tells more.
    if (!a_rBot.error().empty()) {
        fmt::print(stderr, "{}\n", a_rBot.error());
        return 1;
    }
    if (played < games) {
        fmt::print(stderr, "bot: {} of {} games played when the run ended\n", played, games);
        return 1;
    }
    return 0;
}

} // namespace kestrova
