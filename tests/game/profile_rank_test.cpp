/*
 * Draws random leaderboard places many times and compares the set of results with the exact set
 * expected. Each case names an operation and a starting pair of places, and both resulting numbers
 * are collected over 400 fresh profiles. The other tests cover damaged places, the two log lines
 * of a win and which operation writes the profile. The fixture sets the save folder and the random
 * seed before any draw.
 */
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/user_data.h"

namespace {

// The daily drop writes the profile on every call; on a memory disk the many draws below stay quick.
class ProfileRankTest : public gametest::GameTest {
protected:
    ProfileRankTest() {
        std::string pattern = "/dev/shm/linkhome-rank-XXXXXX";
        // mkdtemp replaces the X characters in pattern with the real folder name, so shm is set
        // only after it succeeds. Otherwise shm stays empty and the ordinary temporary folder is
        // used.
        if (std::filesystem::is_directory("/dev/shm") && mkdtemp(pattern.data())) shm = pattern;
        eng::Application::SetPersistentDataPath(shm.empty() ? disk.path() : shm);
        // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
        eng::Random::InitState(11);
    }
    ~ProfileRankTest() override {
        std::error_code ec;
        if (!shm.empty()) std::filesystem::remove_all(shm, ec);
    }
    eng::test::TempDir disk;
    std::string shm;
};

std::set<int> Span(int lo, int hi) {
    std::set<int> out;
    for (int i = lo; i <= hi; ++i) out.insert(i);
    return out;
}

// Every draw stays in its range and, over many draws, both ends of each range are reached.
TEST_F(ProfileRankTest, OperationsCoverExactlyTheirRanges) {
    using Op = std::function<void(UserData&)>;
    const Op down = [](UserData& u) { u.DownRankNum(); };
    const Op up = [](UserData& u) { u.UpRankNum(); };
    const Op daily = [](UserData& u) { u.InitRankNum(); };
    struct Case {
        const char* what;
        Op op;
        int rank;
        int showRank;
        std::set<int> ranks;
        std::set<int> showRanks;
    };
    // The two numbers are the starting rank and showRank, the two sets what each may become. For
    // example, a drop from 5 must give 6 or 7 for both, while a win at 40 moves rank to 45-50 and
    // showRank to 25-39.
    const Case cases[] = {
        {"down, top ten", down, 5, 1, Span(6, 7), Span(6, 7)},
        {"down, 11 to 30", down, 30, 1, Span(31, 35), Span(31, 35)},
        {"down, 31 to 60", down, 60, 1, Span(65, 70), Span(65, 70)},
        {"down, over 60", down, 61, 1, Span(71, 81), Span(71, 81)},
        {"down, capped at 100", down, 95, 1, {100}, {100}},
        {"daily, top ten", daily, 10, 1, Span(31, 40), Span(31, 40)},
        {"daily, 11 to 30", daily, 11, 1, Span(22, 31), Span(22, 31)},
        {"daily, 31 to 60", daily, 31, 1, Span(37, 41), Span(37, 41)},
        {"daily, capped at 100", daily, 98, 1, Span(99, 100), Span(99, 100)},
        {"win at 5/5 keeps the floor of 4", up, 5, 5, Span(6, 7), Span(4, 6)},
        {"win at 10 moves into the 11-30 row", up, 10, 10, Span(11, 12), Span(1, 6)},
        {"win at 11", up, 11, 11, Span(12, 16), Span(2, 10)},
        {"win at 40", up, 40, 40, Span(45, 50), Span(25, 39)},
        {"win at 90", up, 90, 90, Span(100, 100), Span(70, 79)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> ranks, showRanks;
        for (int i = 0; i < 400; ++i) {
            // A new profile for each draw keeps the steps from adding up.
            UserData u;
            u.rank = c.rank;
            u.showRank = c.showRank;
            c.op(u);
            ranks.insert(u.rank);
            showRanks.insert(u.showRank);
        }
        // Set equality fails both on a value outside the range and on one never drawn.
        EXPECT_EQ(ranks, c.ranks);
        EXPECT_EQ(showRanks, c.showRanks);
    }
}

TEST_F(ProfileRankTest, DamagedRankIsTreatedAsAPlaceOnTheBoard) {
    UserData u;
    // -40 ends at 2 or 3, the result of a drop of one or two places from 1.
    u.rank = -40;
    u.DownRankNum();
    EXPECT_GE(u.rank, 2);
    EXPECT_LE(u.rank, 3);
    u.rank = 5000;
    u.InitRankNum();
    EXPECT_EQ(u.rank, 100);
}

TEST_F(ProfileRankTest, WinLogsBothPairsAndLeavesTheWriteToItsCaller) {
    UserData u;
    u.rank = 50;
    u.showRank = 50;
    u.UpRankNum();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "50--50");
    EXPECT_EQ(log[1].text, std::to_string(u.rank) + "--" + std::to_string(u.showRank));
    // No file exists yet, so the one found below can only come from InitRankNum.
    EXPECT_FALSE(eng::FileUtil::Exists(UserData::SavePath()));

    u.InitRankNum();
    EXPECT_TRUE(eng::FileUtil::Exists(UserData::SavePath()));
}

}  // namespace
