#include "game/base/Text.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/E.h"
#include "tests/game/data/SteadyPlayer.h"
#include "tests/support/GameDataTest.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace bramfin::test {
namespace {

constexpr int kLastLeagueId = 103;
constexpr int kLongestGameDays = 100;
constexpr int kLongestLeagueDays = 12;

/// Breakfast, lunch and evening, in hours from the first.
constexpr std::array kVisitHours{0, 5, 12};

/// Where BRAMFIN_ECONOMY_SAVES names a folder, each league's opening leaves a folder in it with the save and the
/// settings that hold its key, named for what comes next: `league` for the opening, `master` for the first match
/// against the master that the fish wins however its supporters do, or else for the try that won.
void keepSave(const GameEnvironment& game, std::uint32_t seed, std::string_view moment = "league") {
    namespace fs = std::filesystem;
    const char* root = std::getenv("BRAMFIN_ECONOMY_SAVES"); // NOLINT(concurrency-mt-unsafe)
    if (!root)
        return;

    const fs::path folder = fs::path(root) / format("seed-%d-%s-%d", seed, moment, LeagueManager::getCurrentLeagueId());
    fs::create_directories(folder);
    SQLiteDatabase::close();
    fs::copy(DatabaseManager::getInstance()->getDatabasePath(), folder, fs::copy_options::overwrite_existing);
    fs::copy(game.folder().path("settings.json"), folder, fs::copy_options::overwrite_existing);
    ASSERT_EQ(DatabaseManager::getInstance()->open(), DatabaseManager::OpenResult::Opened);
}

void expectNoOverflow() {
    const E* player = E::getInstance();
    EXPECT_GE(player->getCoin(), 0);
    EXPECT_GE(player->getCoinTotal(), 0);
    EXPECT_LT(player->getCoinTotal(), E::kMaxCoin.get());
    EXPECT_LT(B::getInstance()->getPower(), B::getInstance()->getLastNeedPower());
}

/// The parameter is the seed.
class Balance : public testing::TestWithParam<std::uint32_t> {
protected:
    void onLeagueWon(int leagueId) {
        if (victoryDays_.contains(leagueId))
            return;
        const E* player = E::getInstance();
        std::cout << format("league %3d  day %2d  generation %2d  rank %2d  visits of each career:%s\n", leagueId, day_,
                            B::getInstance()->getGeneration(), player->getBreederRank(), std::exchange(careers_, ""));
        EXPECT_LE(day_ - lastVictoryDay_, kLongestLeagueDays) << "league " << leagueId;
        lastVictoryDay_ = day_;
        victoryDays_[leagueId] = day_;
        if (leagueId != kLastLeagueId)
            keepSave(game_, GetParam());
    }

    void onRetired() {
        EXPECT_FALSE(isBornAfterSecondLeague_ && visits_ == birthVisit_)
            << "generation " << B::getInstance()->getGeneration() - 1 << " lasted one visit";
        careers_ += format(" %d", visits_ - birthVisit_ + 1);
        birthVisit_ = visits_;
        isBornAfterSecondLeague_ = E::getInstance()->getLeagueId() > 2;
    }

    FreshGame game_{GetParam()};
    int day_ = 1;
    int visits_ = 0;
    int birthVisit_ = 1;
    std::string careers_;
    bool isBornAfterSecondLeague_ = false;
    int lastVictoryDay_ = 0;
    std::map<int, int> victoryDays_;
    std::set<int> sureMasters_;
};

TEST_P(Balance, ThreeVisitsADayWinEveryLeagueInGoodTime) {
    // A whole game is tens of thousands of commits, and none of them needs to survive a power cut.
    SQLiteBase::execute("PRAGMA synchronous = OFF");
    SteadyPlayer player;
    player.onLeagueWon = [this](int leagueId) { onLeagueWon(leagueId); };
    player.onRetired = [this] { onRetired(); };
    player.onMaster = [this](bool isSure) {
        if (!sureMasters_.contains(LeagueManager::getCurrentLeagueId()))
            keepSave(game_, GetParam(), "master");
        if (isSure)
            sureMasters_.insert(LeagueManager::getCurrentLeagueId());
    };
    player.playTutorial();
    keepSave(game_, GetParam());

    for (; day_ <= kLongestGameDays && !victoryDays_.contains(kLastLeagueId) && !HasFatalFailure(); ++day_) {
        for (const int hour : kVisitHours) {
            const rill::AutoreleasePool pool;
            WallClock::set(kStartTime + ((day_ - 1) * 24 + hour) * UnixTime{3600});
            ++visits_;
            player.visit();
        }
        expectNoOverflow();
    }

    ASSERT_TRUE(victoryDays_.contains(kLastLeagueId));
    EXPECT_EQ(victoryDays_[1], 1);
    EXPECT_GE(victoryDays_[8], 30);
    EXPECT_LE(victoryDays_[8], 60);
}

INSTANTIATE_TEST_SUITE_P(economy, Balance, testing::Values(1, 2, 3));

} // namespace
} // namespace bramfin::test
