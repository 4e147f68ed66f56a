// One move after the release: the chain bursts ball by ball, the balls above fall, new balls
// drop in, pearls on the bottom row are collected, and the game flow has its say.
#include <algorithm>
#include <array>

#include "board/ball_manager.h"
#include "board/rocket_item.h"
#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/tutorial_manager.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"

namespace {

constexpr int kRocketChain = 9;  // a chain this long earns a rocket

// A chain of nine leaves a rocket on the cell of its last ball; it waits for the refill.
eng::GameObject* TakeChainRocket(Ball* last) {
    // Filled in by the callback, so this needs GetObj to run it before returning. Stays null
    // without a pool or when the object has no RocketItem.
    eng::GameObject* taken = nullptr;
    if (PoolMgr* pool = PoolMgr::Instance())
        pool->GetObj("Rocket", [&](eng::GameObject* obj) {
            if (auto* item = obj->GetComponent<RocketItem>()) {
                item->InitRocket(last, false);
                taken = obj;
            } else {
                pool->PushObj(obj->name, obj);
            }
        });
    return taken;
}

RocketItem* RocketOf(const eng::Ref<eng::GameObject>& rocket) {
    eng::GameObject* go = rocket.get();
    return go ? go->GetComponent<RocketItem>() : nullptr;
}

// The first counted chain ends the guided move.
void EndTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !TutorialManager::IsOn()) return;
    tutorial->IsTurorialOn = false;
    tutorial->CancelTutorial();
}

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

}  // namespace

const char* BallManager::BrokeFXPath(EColor_Type kind) {
    static constexpr std::array<const char*, 6> paths{"FX/Broke_Blue",   "FX/Broke_Green",  "FX/Broke_Orange",
                                                      "FX/Broke_Pink",   "FX/Broke_Purple", "FX/Broke_Red"};
    auto k = static_cast<size_t>(kind);
    return k < paths.size() ? paths[k] : nullptr;
}

const char* BallManager::PraiseText(int count) {
    switch (count) {
        case 5: return "Nice!";
        case 6: return "Wow!";
        case 7: return "Amazing!";
        case 8: return "Supreb!";
        default: return nullptr;
    }
}

int BallManager::StarsFor(int count) {
    if (count >= 7) return 2;
    return count >= 5 ? 1 : 0;
}

// Each ball is deselected while the list still reaches it, which also sends its selection frame
// back to the pool.
void BallManager::ClearList() {
    for (const eng::Ref<Ball>& b : chooseList)
        if (Ball* ball = b.get()) ball->ChangeSelect(false);
    chooseList.clear();
    lastChooseBall = nullptr;
}

void BallManager::CheckEliminate() {
    UpdateJinDu(0, false);
    // A closed square still lists its closing ball twice here, so a loop of four balls counts as 5
    // and earns "Nice!".
    const int count = static_cast<int>(chooseList.size());
    if (count < 3) {
        ClearList();
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (gm && count > 11) ++gm->Make12Link;
    if (const char* praise = PraiseText(count))
        if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->ShowText(praise);
    StartCoroutine(EliminateBallOrderly());
    EndTutorial();
    // EliminateBallOrderly waits at least once before EndMove switches input on again, so this
    // cannot undo that.
    if (gm) gm->canChooseBall = false;
}

void BallManager::GenerateBrokeFX(Ball* ball) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!ball || !pool) return;
    if (const char* path = BrokeFXPath(ball->type)) str = path;  // a pearl reuses the last path
    if (str.empty()) return;
    // Read now, since the ball goes to the pool without waiting for the effect.
    const eng::Vector3 at = ball->transform()->position();
    pool->GetObjAsync(str, [at](eng::GameObject* fx) { fx->transform()->SetPosition(at); });
}

// The effect and the ice need the ball's place, so they come before the pool takes it. The ball is
// still read after PushObj, here and by callers that look up its cell, so the pool must keep the
// object alive.
void BallManager::BrokenBall(Ball* ball) {
    if (!ball) return;
    GenerateBrokeFX(ball);
    BrokeIce(ball->rowIndex, ball->columIndex);
    if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(ball->gameObject->name, ball->gameObject);
    ball->transform()->SetLocalScale({Ball::kRestScale, Ball::kRestScale, Ball::kRestScale});
    if (GameManager* gm = GameManager::Instance()) gm->CheckTarget(ball);
}

void BallManager::EmptyCell(Ball* ball) {
    const int row = ball->rowIndex, column = ball->columIndex;
    // A cell that already holds another ball is left alone.
    if (InGrid(row, column) && balls[row][column].get() == ball) balls[row][column] = nullptr;
}

void BallManager::BreakChainBall(Ball* ball) {
    Haptics::LightTap();
    Sound("broken");
    GameManager* gm = GameManager::Instance();
    if (gm && ball->type == EColor_Type::Bule) ++gm->collectblueBalls;
    // Done before pooling, so the ball does not come back selected with a frame still attached.
    ball->ChangeSelect(false);
    BrokenBall(ball);
    EmptyCell(ball);
}

// Bursts the chain one ball at a time, then ends the move in one of two ways: a chain that earned
// a rocket refills the board and hands over to the rocket's flight, any other goes through
// EndMove. The list can change during a wait, so its size is checked again before it is indexed.
eng::Routine BallManager::EliminateBallOrderly() {
    rocket = nullptr;
    tempIndex = 0;
    const bool square = hasRectangle;
    // A loop of four reads A B C D A; dropping the last A keeps that ball from being cleared
    // twice.
    if (square && !chooseList.empty()) chooseList.pop_back();  // the closing ball, listed twice
    eng::Vector3 lastPos = transform()->position();
    for (; tempIndex < static_cast<int>(chooseList.size()); ++tempIndex) {
        co_await eng::WaitForSeconds(BREAK_INTERVAL);
        if (tempIndex >= static_cast<int>(chooseList.size())) break;
        Ball* ball = chooseList[static_cast<size_t>(tempIndex)].get();
        if (!ball) continue;  // gone since the release: nothing left to clear
        lastPos = ball->transform()->position();
        BreakChainBall(ball);
        const bool lastEntry = tempIndex == static_cast<int>(chooseList.size()) - 1;
        // Counted after the closing ball is dropped: index 8 is the ninth ball, so a closed square
        // needs ten entries for a rocket.
        if (lastEntry && tempIndex >= kRocketChain - 1) {
            if (GameManager* gm = GameManager::Instance()) ++gm->triggerRocketsNum;
            rocket = TakeChainRocket(ball);
        }
    }
    WaterCheck();
    // Called here rather than in EndMove, which boosters share although they spend no move.
    if (GameManager* gm = GameManager::Instance()) gm->UpdateMove();
    if (square) {
        RectangleEliminate();
        hasRectangle = false;
        co_await eng::WaitForSeconds(SQUARE_PAUSE);
        co_await eng::WaitForSeconds(SETTLE_TIME);
    } else {
        // Only an open chain earns stars; they spawn while the board settles.
        if (int stars = StarsFor(static_cast<int>(chooseList.size())); stars > 0)
            StartCoroutine(GenerateStarItem(stars, lastPos));
        co_await eng::WaitForSeconds(SETTLE_TIME);
    }
    // Emptied before the refill: pooled balls come back as new ones, and the rocket spares listed balls.
    chooseList.clear();
    lastChooseBall = nullptr;
    if (RocketOf(rocket)) {
        DropAndRefill();
        co_await eng::WaitForSeconds(SETTLE_TIME);
        // The rocket's flight ends the move as a booster's would; one gone meanwhile leaves it to us.
        if (RocketItem* item = RocketOf(rocket)) {
            item->StartCoroutine(item->ShootRocket());
            // Leaves without EndMove, which would otherwise run twice for the same move.
            co_return;
        }
    }
    co_await EndMove({.refill = true, .putBoosterAway = false});
}

void BallManager::RectangleEliminate() {
    const bool hasWater = LevelManager::Instance()->currentlevelData.hasWater;
    GameManager* gm = GameManager::Instance();
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            Ball* ball = BallAt(row, column);
            if (!ball || ball->type != nowType || InChain(ball)) continue;
            ball->ChangeSelect(false);
            Haptics::LightTap();
            Sound("broken");
            if (gm && ball->type == EColor_Type::Bule) ++gm->collectblueBalls;
            BrokenBall(ball);
            // These balls are not in chooseList, so their water cells are noted here. The ball is
            // already pooled, but its indices must still name the cell.
            if (hasWater && CheckWaterBordering(ball))
                waterIndex.push_back({static_cast<float>(row), static_cast<float>(column)});
            balls[row][column] = nullptr;
        }
}

// Packs each column towards row 0, the bottom. w is the next free row and never passes row, so no
// unread ball is overwritten. With rows 1 and 3 of six empty, the balls of rows 2, 4 and 5 move to
// 1, 2 and 3, leaving 4 and 5 for GenerateNewBall.
void BallManager::MoveBall() {
    for (int column = 0; column < columnCount(); ++column) {
        int w = 0;
        for (int row = 0; row < rowCount(); ++row) {
            Ball* ball = BallAt(row, column);
            if (!ball) continue;
            // Cleared first: when w equals row, the other order would erase the ball just written.
            balls[row][column] = nullptr;
            balls[w][column] = ball;
            tempBall = ball;
            ball->UpdatePosition(w, column, true);
            ++w;
        }
    }
    tempBall = nullptr;
}

void BallManager::GenerateNewBall() {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool || allBallType.empty()) return;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            if (BallAt(row, column)) continue;
            ballType = eng::Random::Range(0, static_cast<int>(allBallType.size()));
            pool->GetObjInObj(allBallType[static_cast<size_t>(ballType)], [&](eng::GameObject* obj) {
                Ball* ball = obj->GetComponent<Ball>();
                if (!ball) return;
                obj->transform()->SetParent(transform(), false);
                obj->transform()->SetLocalScale({Ball::kRestScale, Ball::kRestScale, Ball::kRestScale});
                // Set before UpdatePosition, which tweens from wherever the ball is. New balls in
                // a column share this start: on six rows they leave from row 7 and reach row 4 or
                // 5 in the same 0.3 seconds.
                obj->transform()->SetLocalPosition(StaticDef::CellPosition(StaticDef::ROW_COUNT + 1, column));
                ball->UpdatePosition(row, column, true);
                balls[row][column] = ball;
            });
        }
}

int BallManager::CollectPearls() {
    if (!LevelManager::Instance()->currentlevelData.haspearl) return 0;
    int collected = 0;
    for (int column = 0; column < columnCount(); ++column) {
        Ball* ball = BallAt(0, column);
        if (!ball || ball->type != EColor_Type::Pearl) continue;
        // Emptied first, so the pearl no longer stands in the grid and the top-edge fade leaves it
        // alone in flight. CollectBall pools it afterwards.
        balls[0][column] = nullptr;
        ball->CollectBall();
        ++collected;
    }
    return collected;
}

void BallManager::DropAndRefill() {
    MoveBall();
    GenerateNewBall();
}

eng::Routine BallManager::EndMove(MoveEnd end) {
    chooseList.clear();
    lastChooseBall = nullptr;
    if (end.refill) {
        WaterGenerate();
        DropAndRefill();
        co_await eng::WaitForSeconds(SETTLE_TIME);
        if (CollectPearls() > 0) {
            // The pearl's flight lasts 0.8 seconds, so the balls above start falling 0.2 seconds
            // before it ends. Pearls are collected once per move; one that reaches row 0 in this
            // second drop waits for the next move that refills.
            co_await eng::WaitForSeconds(PEARL_PAUSE);
            DropAndRefill();
            co_await eng::WaitForSeconds(SETTLE_TIME);
        }
    }
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    gm->canChooseBall = true;
    if (end.putBoosterAway) gm->isUseItem = false;
    gm->CheckWin();
    gm->CheckMove();
    // Read after both checks, so a game that is over keeps its board as it is.
    if (!gm->isGameOver) ReshuffleUntilChain();
}

eng::Routine BallManager::GenerateStarItem(int num, eng::Vector3 pos) {
    auto spawn = [](eng::Vector3 at) {
        ResMgr* res = ResMgr::Instance();
        eng::GameObject* star = res ? res->Load("StarItem") : eng::Instantiate(eng::PrefabRegistry::Find("StarItem"));
        if (star) star->transform()->SetPosition(at);
    };
    spawn(pos);
    // Only 2 gives a second star, a tenth of a second later and shifted by starOffset; other
    // values give one.
    if (num == 2) {
        co_await eng::WaitForSeconds(0.1f);
        spawn(pos + starOffset);
    }
}
