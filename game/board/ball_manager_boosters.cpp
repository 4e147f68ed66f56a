// The three boosters on the board: firing the armed one, the bomb's block, the rocket's row and
// column. Boosters spend no move.
#include "board/ball_manager.h"
#include "board/bomb.h"
#include "board/rocket_item.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"

namespace {

// The bomb's block after its centre, in clearing order.
constexpr int kBlastSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

// One booster of `index` leaves the stock, shown at once on its button and written at once: a
// game closed before the level ends must not hand it back.
void Spend(int index) {
    UserData* user = Global::Config::userdata.get();
    int* owned = user ? PropItem::OwnedCount(*user, index) : nullptr;
    if (!owned) return;
    --*owned;
    user->WriteData();
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdatePropsText(index, *owned);
}

void HideDescription() {
    BattleMain* bm = Global::Object::battleMain.get();
    if (bm && bm->propDescriptionPanel) bm->propDescriptionPanel->Hide();
}

}  // namespace

void BallManager::UseProp(Ball* ball) {
    GameManager* gm = GameManager::Instance();
    PoolMgr* pool = PoolMgr::Instance();
    if (!gm || !ball) return;
    const eng::Ref<Ball> target = ball;
    switch (gm->propType) {
        case Prop_Type::Change:
            SpawnerRandomBall();
            Sound("change");
            Spend(2);
            // Nothing was cleared, so nothing falls; the new colours may still offer no chain.
            StartCoroutine(EndMove({.refill = false, .putBoosterAway = true}));
            break;
        case Prop_Type::Rocket:
            if (pool)
                pool->GetObjAsync("Rocket", [target](eng::GameObject* obj) {
                    if (auto* item = obj->GetComponent<RocketItem>()) item->InitRocket(target.get(), true);
                });
            gm->canChooseBall = false;
            Spend(1);
            break;
        case Prop_Type::Bomb:
            if (pool)
                pool->GetObjAsync("Bomb", [target](eng::GameObject* obj) {
                    if (auto* bomb = obj->GetComponent<Bomb>()) bomb->InitBomb(target.get());
                });
            gm->canChooseBall = false;
            Spend(0);
            break;
    }
    HideDescription();
}

void BallManager::BoombEliminate(Ball* ball) {
    if (ball) {
        chooseList.emplace_back(ball);
        for (const auto& step : kBlastSteps) AddBall(ball->rowIndex + step[0], ball->columIndex + step[1]);
    }
    StartCoroutine(EliminateChooseBall());
}

eng::Routine BallManager::EliminateChooseBall() {
    for (size_t i = 0; i < chooseList.size(); ++i) {
        Ball* ball = chooseList[i].get();
        if (!ball) continue;
        Haptics::LightTap();
        GameManager* gm = GameManager::Instance();
        if (gm && ball->type == EColor_Type::Bule) ++gm->collectblueBalls;
        ball->ChangeSelect(false);
        BrokenBall(ball);
        EmptyCell(ball);
    }
    WaterCheck();
    co_await EndMove({.refill = true, .putBoosterAway = true});
}

void BallManager::RocketEliminate(Ball* ball) {
    if (!ball || InChain(ball)) return;
    Haptics::LightTap();
    Sound("broken");
    chooseList.emplace_back(ball);
    GameManager* gm = GameManager::Instance();
    if (gm && ball->type == EColor_Type::Bule) ++gm->collectblueBalls;
    BrokenBall(ball);
    EmptyCell(ball);
}

eng::Routine BallManager::RocketSpawner(eng::Ref<eng::GameObject> flying) {
    WaterCheck();
    co_await EndMove({.refill = true, .putBoosterAway = true});
    // The landed arms stay at the board's edges while the refill drops past them.
    if (eng::GameObject* rocketObj = flying.get()) eng::Destroy(rocketObj);
}
