/*
 * Keeps the goal counters of an attempt and tells the HUD how they change. LoadData fills the set
 * that belongs to the current mode, the Check methods and UpdateLine move single counters, and
 * isFinished reads the same set back. The mode is asked of the GameManager each time, so it must
 * not change between loading and checking. Counters change at once, while the tokens that fly to
 * the icons arrive later and affect no count here.
 */
#include "level/player.h"

#include "board/ball.h"
#include "engine/core/game_object.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/trail_ball.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/pool_mgr.h"

namespace {

// Without a GameManager the answer is false, so the ball counters are the ones used.
bool IsConnect() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->type == Game_Type::Connect;
}

bool Done(int counter) { return counter == 0 || counter == -1; }

// Goal icon indices of the link-mode HUD.
constexpr int kRedIcon = 0, kGreenIcon = 1, kBlueIcon = 2, kOrangeIcon = 3, kPurpleIcon = 4;
// These indices do not fit the connect-mode icons, which UpdateLine numbers in another order: red
// is 0 here and 1 there.
constexpr int kAnyIcon = 5, kPearlIcon = 6, kWaterIcon = 7, kIceIcon = 8;

}  // namespace

void Player::LoadData(const Level& d) {
    currentMove = d.moveNum;
    // Only one set is filled. The other keeps its old values, which does no harm because
    // isFinished looks at the set of the current mode.
    if (IsConnect()) {
        currentRedLine = d.redLine;
        currentOrangeLine = d.orangeLine;
        currentGreenLine = d.greenLine;
        currentPurpleLine = d.purpleLine;
        currentBlueLine = d.blueLine;
        currentPinkLine = d.pinkLine;
        return;
    }
    currentRedBall = d.redBallCount;
    currentOrangeBall = d.orangeBallCount;
    currentGreenBall = d.greenBallCount;
    currentPurpleBall = d.purpleBallCount;
    currentBlueBall = d.blueBallCount;
    currentAnyBall = d.anyBallCount;
    pearl = d.pearlCount;
    water = d.waterCount;
    ice = d.iceCount;
}

void Player::SendToken(const std::string& key, eng::Vector3 from, int index) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool) return;
    // The object may arrive later or be null, so the start point and icon are captured by value. A
    // missing token loses only the flight, as the caller has already counted the ball.
    pool->GetObjAsync(key, [from, index](eng::GameObject* go) {
        if (!go) return;
        go->transform()->SetPosition(from);
        if (auto* trail = go->GetComponent<TrailBall>()) trail->DoMove(index);
    });
}

void Player::CountColour(int& counter, const std::string& key, eng::Vector3 from, int index) {
    // With 1 red left, a red ball brings the counter to 0, sends a token and ticks the goal. The
    // next red ball skips this block, as does any colour at -1, but both still count toward the
    // any-colour goal below.
    if (counter > 0) {
        --counter;
        SendToken(key, from, index);
        if (counter == 0) StaticUI_Inside::CompleteGoal(index);
    }
    CheckAnyTarget(key, from);
}

void Player::CheckTarget(Ball* ball) {
    if (!ball) return;
    eng::Vector3 from = ball->transform()->position();
    switch (ball->type) {
        case EColor_Type::Bule: CountColour(currentBlueBall, "Trail_Bule", from, kBlueIcon); break;
        case EColor_Type::Green: CountColour(currentGreenBall, "Trail_Green", from, kGreenIcon); break;
        case EColor_Type::Orange: CountColour(currentOrangeBall, "Trail_Orange", from, kOrangeIcon); break;
        case EColor_Type::Purple: CountColour(currentPurpleBall, "Trail_Purple", from, kPurpleIcon); break;
        case EColor_Type::Red: CountColour(currentRedBall, "Trail_Red", from, kRedIcon); break;
        case EColor_Type::Pink: break;  // counts toward no goal
        case EColor_Type::Pearl:
            // The pearl flies to its icon itself; a pearl past the goal replays the tick.
            if (pearl == -1) break;
            if (pearl > 0) --pearl;
            if (pearl == 0) StaticUI_Inside::CompleteGoal(kPearlIcon);
            break;
    }
}

void Player::CheckAnyTarget(const std::string& str, eng::Vector3 postion) {
    // Only -1 stops it: a ball cleared at 0 still flies to the ticked icon and leaves -1 behind.
    if (currentAnyBall == -1) return;
    // From 1 the counter goes to 0 and ticks the goal, and one more ball takes it to -1, where it
    // stops. Done accepts both values, so the extra ball does not undo the goal.
    --currentAnyBall;
    SendToken(str, postion, kAnyIcon);
    if (currentAnyBall == 0) StaticUI_Inside::CompleteGoal(kAnyIcon);
}

void Player::CheckIceTarget() {
    // Covers both a level without ice (-1) and a goal already met (0), so the tick is given once,
    // on the step from 1 to 0.
    if (ice <= 0) return;
    --ice;
    if (auto* hud = StaticUI_Inside::Current()) hud->UpdateBallsNum(kIceIcon);
    if (ice == 0) StaticUI_Inside::CompleteGoal(kIceIcon);
}

void Player::CheckWaterTarget() {
    if (water <= 0) return;
    --water;
    if (auto* hud = StaticUI_Inside::Current()) hud->UpdateBallsNum(kWaterIcon);
    if (water == 0) StaticUI_Inside::CompleteGoal(kWaterIcon);
}

void Player::UpdateLine(Ball* ball, int value) {
    if (!ball) return;
    // Pearl returns before the pointer is used and the other types set it. A new EColor_Type needs
    // a case here, or the pointer stays null.
    int* counter = nullptr;
    int icon = 0;  // index in the connect-mode icon list
    switch (ball->type) {
        case EColor_Type::Bule: counter = &currentBlueLine; icon = 0; break;
        case EColor_Type::Red: counter = &currentRedLine; icon = 1; break;
        case EColor_Type::Green: counter = &currentGreenLine; icon = 2; break;
        case EColor_Type::Orange: counter = &currentOrangeLine; icon = 3; break;
        case EColor_Type::Purple: counter = &currentPurpleLine; icon = 4; break;
        case EColor_Type::Pink: counter = &currentPinkLine; icon = 5; break;
        case EColor_Type::Pearl: return;
    }
    *counter += value;
    // The HUD hears of every change, not just of completion: with value -1 a counter of 2 reports
    // false at 1 and true at 0, and a later +1 reports false again.
    if (auto* hud = StaticUI_Inside::Current()) hud->UpdateLineFX(icon, *counter == 0);
}

bool Player::isFinished() const {
    if (IsConnect())
        return Done(currentRedLine) && Done(currentOrangeLine) && Done(currentGreenLine) && Done(currentPurpleLine) &&
               Done(currentBlueLine) && Done(currentPinkLine);
    // Every goal has to be done, and an absent one counts as done, so a record with all goals at
    // -1 is finished at the first check.
    return Done(currentRedBall) && Done(currentOrangeBall) && Done(currentGreenBall) && Done(currentPurpleBall) &&
           Done(currentBlueBall) && Done(currentAnyBall) && Done(pearl) && Done(ice) && Done(water);
}
