/*
 * Runs the guided move of the profile's current level. Start switches the tutorial on or off,
 * InitTutorial dims the board, takes over the scripted balls and starts the hand, and
 * CancelTutorial hands the balls back and switches everything off. The static queries read
 * IsTurorialOn, and Allows also reads the list of balls that SetBall fills.
 */
#include "level/tutorial_manager.h"

#include <algorithm>
#include <string>

#include "board/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "profile/user_data.h"
#include "level/tutorial/tutorial_script.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"

namespace {

// Without a profile this gives 0, which matches no script, so no tutorial runs.
int CurrentLevel() { return Global::Config::userdata ? Global::Config::userdata->curLevel : 0; }

}  // namespace

bool TutorialManager::IsOn() {
    TutorialManager* t = Instance();
    return t && t->IsTurorialOn;
}

bool TutorialManager::Allows(const Ball* ball) {
    TutorialManager* t = Instance();
    if (!t || !t->IsTurorialOn) return true;
    // While the tutorial runs, a null ball is refused. This also keeps a list entry whose ball is
    // gone from matching.
    return ball && std::any_of(t->tutorialChooseBalls.begin(), t->tutorialChooseBalls.end(),
                               [ball](const eng::Ref<Ball>& b) { return b.get() == ball; });
}

bool TutorialManager::HasTutorial(int level) { return TutorialScript::Find(level) != nullptr; }

void TutorialManager::Start() {
    IsTurorialOn = HasTutorial(CurrentLevel());
    if (!IsTurorialOn) gameObject->SetActive(false);
}

// Deactivating the object ends the hand's endless loop, whichever path led there.
void TutorialManager::OnDisable() { StopHand(); }

void TutorialManager::InitTutorial() {
    const TutorialScript* script = TutorialScript::Find(CurrentLevel());
    if (!script) {
        // Nothing to guide: a dimmed board with no linkable ball would leave no way on.
        IsTurorialOn = false;
        gameObject->SetActive(false);
        return;
    }
    ShowOverlay(true);
    if (eng::SortingGroup* group = sortingGroup.get()) group->SetEnabled(true);
    // The balls move first, so the hand reads their positions from their new parent.
    TakeBalls(*script);
    PlayHand(*script);
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdateTutorialContent(std::string(script->text));
}

void TutorialManager::SetBall(Ball* ball) {
    if (!ball) return;
    tutorialChooseBalls.emplace_back(ball);
    // The local position is kept, so the ball stays on its cell only while this object's transform
    // matches the board's.
    ball->transform()->SetParent(transform(), false);
}

void TutorialManager::TakeBalls(const TutorialScript& script) {
    BallManager* board = BallManager::Instance();
    if (!board) return;
    for (eng::Vector2 cell : script.cells) SetBall(board->GetBall(cell));
}

void TutorialManager::PlayHand(const TutorialScript& script) {
    // An earlier loop must end first, or two tweens would pull the same hand.
    StopHand();
    eng::Transform* hand = tutorialHand.get();
    BallManager* board = BallManager::Instance();
    if (!hand || !board) return;
    // By cell rather than by list entry, so a cell a broken level file left empty only drops its leg.
    auto at = [&](size_t k) -> Ball* { return k < script.cells.size() ? board->GetBall(script.cells[k]) : nullptr; };
    Ball* first = at(0);
    if (!first) return;
    // The hand is placed before it is shown, so it does not flash at its old position.
    hand->SetPosition(first->transform()->position());
    hand->gameObject->SetActive(true);

    handTween = eng::Tweens::Sequence();
    int legs = 0;
    auto leg = [&](size_t k, float duration) {
        if (Ball* b = at(k)) {
            handTween.Append(eng::DOMove(hand, b->transform()->position(), duration));
            ++legs;
        }
    };
    if (script.hand == TutorialScript::HandPath::Square) {
        // The walk ends on ball 0, where the loop restarts, so the hand does not jump between
        // rounds.
        for (size_t k : {1u, 2u, 3u, 0u}) leg(k, SQUARE_LEG);
    } else {
        // One slide straight to ball 2; ball 1 gets no stop of its own, and each restart puts the
        // hand back on ball 0.
        leg(2, STROKE_TIME);
    }
    if (legs == 0) {
        StopHand();  // an endless loop of nothing would never yield
        return;
    }
    handTween.SetLoops(-1, eng::LoopType::Restart);
}

void TutorialManager::StopHand() {
    handTween.Kill();
    handTween = {};
}

void TutorialManager::ShowOverlay(bool on) {
    StaticUI_Inside* hud = StaticUI_Inside::Current();
    if (!hud) return;
    if (eng::GameObject* overlay = hud->tutorialPart.get()) overlay->SetActive(on);
    // The label stays on screen after the overlay goes, so the hint leaves with it.
    if (!on) hud->UpdateTutorialContent("");
}

void TutorialManager::CancelTutorial() {
    // From here Allows lets every ball link, even though the list of chosen balls stays filled.
    IsTurorialOn = false;
    ShowOverlay(false);
    if (eng::SortingGroup* group = sortingGroup.get()) group->SetEnabled(false);
    BallManager* board = BallManager::Instance();
    for (const eng::Ref<Ball>& ref : tutorialChooseBalls) {
        Ball* ball = ref.get();
        // A ball already cleared belongs to the pool now; only those still held here go back.
        if (ball && board && ball->transform()->parent() == transform())
            ball->transform()->SetParent(board->transform(), false);
    }
    // This comes last: a ball still parented here would vanish along with the object.
    gameObject->SetActive(false);
}
