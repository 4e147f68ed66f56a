/*
 * Pays a won level into the profile. Decide comes first: it sets level, and until then BankStars
 * and Double return without paying. Stars can be banked in several calls, each paying only what
 * the total has grown by. Brushes and stars saturate or stop at a cap, and each real gain is
 * reported to analytics.
 */
#include "level_ui/win_reward.h"

#include <algorithm>
#include <string>

#include "analytics/economy_ga.h"
#include "analytics/pelk_ga.h"
#include "level_ui/win_panel.h"
#include "profile/saturating.h"

namespace {

Pelk::Reason ReasonOf(bool doubled) {
    return doubled ? Pelk::Reason::LevelPassRewardDouble : Pelk::Reason::LevelPassReward;
}

// A level never given up (failed and sent home, or quit) earns its crown from level 8 on.
void Crown(UserData& user, int level) {
    // The flag slot repeats but the test below uses the true level, so winning level 151 can crown
    // slot 0, which a win at level 1 cannot.
    size_t s = static_cast<size_t>(UserData::FlagIndex(level));
    bool firstTry = s < user.isFirstEnterLevel.size() && user.isFirstEnterLevel[s];
    if (firstTry && level > 7 && s < user.hascrown.size()) user.hascrown[s] = true;
}

}  // namespace

void WinReward::Decide(UserData& user, int recordBrush, int starNum) {
    if (decided()) return;
    // At least 1, because a level of 0 would read as undecided and let the win be paid again.
    level = std::max(user.curLevel, 1);
    brush = recordBrush;
    piggyBefore = user.piggyCoin;
    WinPanel::AddProp(level);
    Crown(user, level);
    // Must run before the brushes are added, so that lastbrush holds the count from before this
    // win.
    user.lastbrush = user.brush;
    user.curLevel = Saturating::Add(level, 1);
    user.brush = Saturating::Add(user.brush, brush);
    if (brush > 0) Pelk::PelkGA::CurrencyIncrease(EconomyGA::kBrush, brush, ReasonOf(false), std::to_string(level));
    BankStars(user, starNum);
    user.WriteData();
}

void WinReward::BankStars(UserData& user, int starNum) {
    if (!decided() || starNum <= stars) return;
    // With 3 stars banked, a total of 5 pays 2 more.
    AddPiggy(user, starNum - stars, false);
    stars = starNum;
}

bool WinReward::Double(UserData& user) {
    if (!decided() || doubled) return false;
    doubled = true;
    user.brush = Saturating::Add(user.brush, brush);
    if (brush > 0) Pelk::PelkGA::CurrencyIncrease(EconomyGA::kBrush, brush, ReasonOf(true), std::to_string(level));
    AddPiggy(user, stars, true);
    user.WriteData();
    return true;
}

void WinReward::AddPiggy(UserData& user, int amount, bool isDouble) const {
    int before = user.piggyCoin;
    user.piggyCoin = std::min(Saturating::Add(user.piggyCoin, amount), UserData::PIGGY_CAP);
    // Only what fitted is reported: 498 plus 5 stops at 500 and counts as 2.
    if (user.piggyCoin > before)
        Pelk::PelkGA::CurrencyIncrease(EconomyGA::kPiggyStar, user.piggyCoin - before, ReasonOf(isDouble),
                                       std::to_string(level));
}
