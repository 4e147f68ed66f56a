/*
 * Carries an attempt from StartGame to the win bookkeeping or the fail panel. StartGame fixes the
 * mode and fills Player's counters, goal and move reports then pass through the forwarding
 * methods, and CheckWin or WinSkip leads into Win. From there timers take over: DelayFX, then
 * StarRoutine for the moves left, then DelaySuccess. isGameOver keeps the win from running twice,
 * and canChooseBall is shared with the panels that hold input.
 */
#include "level/game_manager.h"

#include <algorithm>

#include "ads/base_ads_manager.h"
#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "features/tasks/task_manager.h"
#include "profile/user_data.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "runtime/res_mgr.h"

namespace {

StaticUI_Inside* Hud() { return StaticUI_Inside::Current(); }

void AddTaskProgress(int index, int amount) { TaskManager::Instance()->AddProgress(index, amount); }
void FinishTaskUpdate() {
    TaskManager::Instance()->UpdateTaskComplete();
    TaskManager::Instance()->WriteData();
}

}  // namespace

Game_Type GameManager::ModeOf(int level) {
    // Levels 1 and 151 leave 1 modulo 150 and level 10 leaves 0 modulo 5, so all three are
    // Connect; level 7 meets neither test and is Eliminate.
    return (level % 150 == 1 || level % 5 == 0) ? Game_Type::Connect : Game_Type::Eliminate;
}

void GameManager::StartGame() {
    int level = Global::Config::userdata ? Global::Config::userdata->curLevel : 1;
    // Must be set before player->LoadData below, which reads the mode back through the GameManager
    // to choose which counters to fill.
    type = ModeOf(level);
    bool isConnect = type == Game_Type::Connect;
    if (isConnect && connect) connect->SetActive(true);
    if (!isConnect && eliminate) eliminate->SetActive(true);
    if (StaticUI_Inside* hud = Hud()) {
        if (isConnect && hud->DownUIs2) hud->DownUIs2->SetActive(true);
        if (!isConnect && hud->DownUIs1) hud->DownUIs1->SetActive(true);
    }
    // Copies from the LevelManager's current record, so the level has to be loaded before
    // StartGame is called.
    if (player) player->LoadData(LevelManager::Instance()->currentlevelData);
}

void GameManager::CheckTarget(Ball* ball) {
    if (player) player->CheckTarget(ball);
}

void GameManager::UpdateLine(Ball* ball, int value) {
    if (player) player->UpdateLine(ball, value);
    // A line change is tested for the win at once; CheckTarget and the ice and water forwards
    // leave that call to their caller.
    CheckWin();
}

void GameManager::ShowMoves() {
    if (StaticUI_Inside* hud = Hud(); hud && player) hud->UpdateMoveNum(player->currentMove);
}

void GameManager::UpdateMove() {
    if (!player) return;
    --player->currentMove;
    ++useMoveIndex;
    ShowMoves();
}

void GameManager::AddMove(int value) {
    if (!player) return;
    player->currentMove += value;
    ShowMoves();
    // CheckMove turned input off when the moves ran out. If a panel still holds input, LateUpdate
    // takes this back and remembers it for the release.
    canChooseBall = true;
}

void GameManager::CheckIceTarget() {
    if (player) player->CheckIceTarget();
}

void GameManager::CheckWaterTarget() {
    if (player) player->CheckWaterTarget();
}

void GameManager::Win() {
    canChooseBall = false;
    isGameOver = true;
    // Saved before the delay, so the reward does not depend on the celebration running to its end.
    SaveWin();
    Invoke("DelayFX", WIN_DELAY, [this] { DelayFX(); });
}

void GameManager::SaveWin() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    // Win makes the first call, which decides the reward; the call from DelaySuccess finds it
    // decided and only banks the stars.
    if (!winReward.decided()) {
        winReward.Decide(*user, LevelManager::Instance()->currentlevelData.brush, starNum);
        return;
    }
    winReward.BankStars(*user, starNum);
}

void GameManager::CheckWin() {
    if (!isGameOver && player && player->isFinished()) Win();
}

void GameManager::WinSkip() {
    // A second skip (the key held, a late ad reward) must not pay the win out twice.
    if (isGameOver) return;
    Win();
}

void GameManager::DelayFX() {
    int k = player ? player->currentMove : 0;
    StaticUI_Inside* hud = Hud();
    eng::Vector3 p = hud ? hud->MoveCounterWorldPosition() : eng::Vector3{};
    StartCoroutine(StarRoutine(k, p));
    if (SuccessFX) SuccessFX->SetActive(true);
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("cheer");
}

eng::Routine GameManager::StarRoutine(int k, eng::Vector3 p) {
    // k was copied before the first star, because the callbacks lower currentMove while this loop
    // runs. With 5 moves left the loop takes 5 * 0.1 s and the tail 1.5 s, so DelaySuccess follows
    // after about 2 s; with none left only the tail is waited.
    for (int i = 0; i < k; ++i) {
        // The move is taken when the star appears, whether or not its template loads.
        auto spend = [self = eng::Ref<GameManager>(this), p](eng::GameObject* star) {
            // A load can finish after this manager is destroyed, so the callback tests its Ref
            // before touching any member.
            if (!self) return;
            if (self->player) --self->player->currentMove;
            self->ShowMoves();
            if (star) star->transform()->SetPosition(p);
        };
        if (ResMgr* res = ResMgr::Instance())
            res->LoadAsync("StarItem", [spend](eng::GameObject* star) { spend(star); });
        else
            spend(nullptr);
        co_await eng::WaitForSeconds(STAR_INTERVAL);
    }
    co_await eng::WaitForSeconds(STAR_TAIL);
    DelaySuccess();
}

std::array<int, GameManager::TASK_COUNT> GameManager::TaskProgress(int level, bool firstEnter, int levelDiff) const {
    std::array<int, TASK_COUNT> add{};
    if (level <= 4) return add;
    add[0] = add[1] = add[2] = collectblueBalls;
    add[3] = firstEnter && levelDiff == 2 ? 1 : 0;
    // Counts a win in at most 10 moves: useMoveIndex 10 still gives the point, 11 does not.
    add[4] = useMoveIndex <= 10 && type == Game_Type::Eliminate ? 1 : 0;
    add[5] = add[6] = add[7] = 1;
    add[8] = Make12Link;
    add[9] = add[10] = add[11] = triggerRocketsNum;
    return add;
}

void GameManager::DelaySuccess() {
    std::shared_ptr<UserData> user = Global::Config::userdata;
    SaveWin();  // the stars of the left-over moves have landed by now
    // Without a profile SaveWin decides nothing and n falls back to 1. The win panel still shows,
    // but the n <= 4 test below then skips the tasks.
    int n = winReward.decided() ? winReward.level : 1;
    bool firstEnter = false;
    if (user) {
        user->rank = user->showRank;
        user->UpRankNum();
        size_t s = static_cast<size_t>(UserData::FlagIndex(n));
        // The bounds test also catches a negative index, which the cast to size_t turns into a
        // huge number; either way the level reads as not entered for the first time.
        firstEnter = s < user->isFirstEnterLevel.size() && user->isFirstEnterLevel[s];
        user->WriteData();
    }
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->SetCurrentLevel(n);
    if (BattleMain* bm = Global::Object::battleMain.get(); bm && bm->winPanel) bm->winPanel->Show();
    if (n <= 4) return;
    auto add = TaskProgress(n, firstEnter, LevelManager::Instance()->currentlevelData.levelDiff);
    // All amounts go in before FinishTaskUpdate, so completion is worked out and written once for
    // the whole win.
    for (int i = 0; i < TASK_COUNT; ++i) AddTaskProgress(i, add[static_cast<size_t>(i)]);
    FinishTaskUpdate();
}

void GameManager::CheckMove() {
    // A win on the last move has to be checked before this: it sets isGameOver, which keeps the
    // lack-of-moves panel away.
    if (!player || player->currentMove != 0 || isGameOver) return;
    if (BattleMain* bm = Global::Object::battleMain.get(); bm && bm->lackMovesPanel) bm->lackMovesPanel->Show();
    canChooseBall = false;
}

void GameManager::GameFail() {
    BattleMain* bm = Global::Object::battleMain.get();
    // The first failure only offers to continue and leaves isGameOver false; the next one ends the
    // attempt.
    if (isFirstOut) {
        isFirstOut = false;
        if (bm && bm->continuePanel) bm->continuePanel->Show();
        return;
    }
    eng::Debug::Log("GameOver");
    isGameOver = true;
    if (bm && bm->failPanel) bm->failPanel->Show();
}

void GameManager::HoldInput(eng::Component* holder) {
    if (!holder) return;
    for (const auto& h : inputHolders)
        if (h == holder) return;
    // Only the first holder may record the flag. A second one would find the false set by the
    // first and lose the real state.
    if (inputHolders.empty()) inputFound = canChooseBall;
    inputHolders.emplace_back(holder);
    canChooseBall = false;
}

void GameManager::ReleaseInput(eng::Component* holder) {
    auto held = std::find(inputHolders.begin(), inputHolders.end(), holder);
    if (!holder || held == inputHolders.end()) return;  // it held nothing: leave the input alone
    inputHolders.erase(held);
    // Holders destroyed without letting go are dropped too, or they would keep InputHeld true
    // after the last live panel has gone.
    std::erase_if(inputHolders, [](const eng::Ref<eng::Component>& h) { return !h; });
    // With two panels holding, the first release changes nothing. The second gives input back if
    // it was on before or was turned on meanwhile, but not once the game is over.
    if (!InputHeld()) canChooseBall = (canChooseBall || inputFound) && !isGameOver;
}

bool GameManager::IsEnding() const { return isGameOver || (player && player->currentMove <= 0); }

void GameManager::LateUpdate() {
    // A move that ended under a panel gave input back; keep it for when the panel goes.
    if (!InputHeld() || !canChooseBall) return;
    inputFound = true;
    canChooseBall = false;
}

void GameManager::Update() {
    // Development shortcut; never in a release build.
    if (eng::Application::isDebugBuild() && eng::Input::GetKeyDown(eng::KeyCode::W)) WinSkip();
}
