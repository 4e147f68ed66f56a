// The rank operations of UserData.
#include <algorithm>

#include "engine/core/debug.h"
#include "profile/rank_bands.h"
#include "profile/user_data.h"

namespace {

// A damaged file could hold any number; the bands assume a real leaderboard place.
int Place(int rank) { return std::clamp(rank, RankBands::BEST, RankBands::WORST); }

}  // namespace

void UserData::DownRankNum() {
    rank = Place(rank);
    rank += RankBands::Draw(RankBands::DOWN, rank);
    rank = std::min(rank, RankBands::WORST);
    showRank = rank;
}

void UserData::UpRankNum() {
    eng::Debug::Log(fmt::format("{}--{}", rank, showRank));
    DownRankNum();
    int step = RankBands::Draw(RankBands::UP, rank);
    showRank = rank <= 10 ? std::max(showRank - step, 4) : showRank - step;
    eng::Debug::Log(fmt::format("{}--{}", rank, showRank));
}

void UserData::InitRankNum() {
    rank = Place(rank);
    rank += RankBands::Draw(RankBands::DAILY, rank);
    rank = std::min(rank, RankBands::WORST);
    showRank = rank;
    WriteData();
}
