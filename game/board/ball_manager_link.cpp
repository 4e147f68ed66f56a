// Drawing a chain: adding balls, backing off, closing a square.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/ball_manager.h"
#include "board/draw_line.h"
#include "level/game_manager.h"
#include "profile/user_data.h"
#include "level/tutorial_manager.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

namespace {

// While the guided move runs only its balls may join the chain.
bool TutorialForbids(const Ball* ball) { return !TutorialManager::Allows(ball); }

// A panel showing over the board takes its input, even in the frame a move's end gave it back.
bool InputHeld() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->InputHeld();
}

// Without user data the level counts as 1.
int CurrentLevel() { return Global::Config::userdata ? Global::Config::userdata->curLevel : 1; }

// Squared distance from cell (0, 0). On an upright rectangle it is smallest at one corner and
// largest at the opposite one, which is how CheckRectangle finds its diagonal.
int Extent(const Ball* b) { return b->rowIndex * b->rowIndex + b->columIndex * b->columIndex; }

void LineTo(const Ball* ball) {
    if (DrawLine* line = DrawLine::Instance()) line->ChangeLine(ball->transform()->position());
}

}  // namespace

bool BallManager::InChain(const Ball* ball) const {
    return ball && std::any_of(chooseList.begin(), chooseList.end(), [ball](const eng::Ref<Ball>& b) { return b.get() == ball; });
}

void BallManager::PlayCombo(int number) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("combo" + std::to_string(number));
}

void BallManager::UpdateJinDu(int count, bool rectangle) {
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdateJinDu(count, nowType, rectangle);
}

bool BallManager::IsCanAddBall(Ball* ball) const {
    if (!ball) return false;
    if (chooseList.empty()) return true;
    const Ball* last = lastChooseBall.get();
    // Diagonal neighbours count, and so does the last ball itself. From (2, 3), cell (3, 4) passes
    // and (2, 5) does not.
    return last && std::abs(ball->rowIndex - last->rowIndex) <= 1 && std::abs(ball->columIndex - last->columIndex) <= 1;
}

// Takes one ball under the finger and either extends the chain, closes a square or backs off. The
// ball must match nowType even when the chain is empty, so nowType has to be set before the first
// ball. Once a square is closed, new balls are ignored until the player backs off.
void BallManager::ChangeChooseBall(Ball* ball) {
    if (!ball || ball->type != nowType || !IsCanAddBall(ball) || TutorialForbids(ball) || InputHeld()) return;
    if (InChain(ball)) {
        if (CurrentLevel() < kSquareLevel || !CheckRectangle(ball)) RemoveToChooseBall(ball);
    } else if (!hasRectangle) {
        AppendToChain(ball);
    }
    // The next neighbour test measures from this ball, so it must follow the chain's end after
    // growth and backing off alike.
    lastChooseBall = chooseList.empty() ? nullptr : chooseList.back().get();
}

void BallManager::AppendToChain(Ball* ball) {
    Haptics::LightTap();
    chooseList.emplace_back(ball);
    index = std::min(static_cast<int>(chooseList.size()), 8);
    PlayCombo(index);
    ball->ChangeSelect(true);
    ball->GenerateFrame();
    GenerateChooseFX(ball);
    LineTo(ball);
    UpdateJinDu(static_cast<int>(chooseList.size()), false);
}

// Pops entries until the given ball is last. The ball must already be in the chain, or the whole
// chain would be emptied.
void BallManager::RemoveToChooseBall(Ball* ball) {
    const size_t before = chooseList.size();
    DrawLine* line = DrawLine::Instance();
    while (!chooseList.empty() && chooseList.back().get() != ball) {
        Ball* last = chooseList.back().get();
        // With a square closed, the last entry is the closing ball's second one. Its first entry
        // stays in the chain, so the ball keeps its selection, and only the balls of that colour
        // outside the chain lose theirs.
        if (hasRectangle) {
            RectangleDisChoose(last);
            hasRectangle = false;
        } else if (last) {
            last->ChangeSelect(false);
        }
        chooseList.pop_back();
        if (line) line->RemoveLinePoint();
    }
    const int now = static_cast<int>(chooseList.size());
    // Resting on the last ball removes nothing and stays silent.
    if (chooseList.size() == before || now == 0) return;
    PlayCombo(std::min(now, 9));
    UpdateJinDu(now, hasRectangle);
}

// Closes a square when the finger returns to a chained ball. On success that ball is appended a
// second time, so four balls make five entries. On failure nothing changes and the caller backs
// off instead.
bool BallManager::CheckRectangle(Ball* ball) {
    if (hasRectangle || !ball) return false;
    auto first = std::find_if(chooseList.begin(), chooseList.end(), [ball](const eng::Ref<Ball>& b) { return b.get() == ball; });
    if (first == chooseList.end()) return false;
    const auto after = chooseList.end() - first - 1;
    // A rectangle's outline has an even number of cells, at least four, so an odd number must
    // follow the first: 3 for 2x2, 5 for 2x3.
    if (after < 3 || after % 2 == 0) return false;
    const Ball* low = nullptr;
    const Ball* high = nullptr;
    for (auto it = first; it != chooseList.end(); ++it) {
        const Ball* b = it->get();
        if (!b) return false;  // a chain member gone: no square to close
        if (!low || Extent(b) <= Extent(low)) low = b;
        if (!high || Extent(b) >= Extent(high)) high = b;
    }
    // Cells (1,1), (1,2), (2,2), (2,1) have extents 2, 5, 8, 5, so the diagonal is (1,1) to (2,2)
    // and the other two corners are chained. For (1,1), (1,2), (2,3), (2,2) the corner (1,3) is
    // absent and the square is refused.
    if (low->rowIndex == high->rowIndex || low->columIndex == high->columIndex) return false;
    if (!InChain(BallAt(low->rowIndex, high->columIndex)) || !InChain(BallAt(high->rowIndex, low->columIndex)))
        return false;
    Haptics::LightTap();
    chooseList.emplace_back(ball);
    index = std::min(static_cast<int>(chooseList.size()), 8);
    PlayCombo(index);
    LineTo(ball);
    RectangleChoose(ball);
    hasRectangle = true;
    UpdateJinDu(static_cast<int>(chooseList.size()), true);
    return true;
}

// Selects the matching balls across the board without adding them to chooseList.
void BallManager::RectangleChoose(Ball* ball) {
    const EColor_Type kind = ball ? ball->type : nowType;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (Ball* b = BallAt(row, column); b && b->type == kind) b->ChangeSelect(true);
}

void BallManager::RectangleDisChoose(Ball* ball) {
    const EColor_Type kind = ball ? ball->type : nowType;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (Ball* b = BallAt(row, column); b && b->type == kind && !InChain(b)) b->ChangeSelect(false);
}

void BallManager::GetAndAddBall(int row, int column, eng::Vector3 hitPoint) {
    if (!InGrid(row, column)) return;
    ChangeChooseBall(BallAt(row, column));
    // Runs after the chain has changed, so the loose end is measured from the newest ball.
    if (DrawLine* line = DrawLine::Instance()) line->UpdateLine(hitPoint);
}

void BallManager::CancelChain() {
    ClearList();
    // Null makes the lookup use nowType. Balls still in chooseList are skipped, so what is
    // deselected depends on what ClearList leaves there.
    if (hasRectangle) RectangleDisChoose(nullptr);
    hasRectangle = false;
    UpdateJinDu(0, false);
}
