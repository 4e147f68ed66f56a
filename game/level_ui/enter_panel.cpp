/*
 * Runs the level's intro as a tween and a timer that start together and cover the same span. Show
 * takes the input hold and raises the mask, then sets the badge, the background and the goals;
 * PlayIn moves the frame and lowers the mask when the motion ends. The timed Hide shows the HUD
 * before it gives the hold back, so the player cannot make a move ahead of the HUD.
 */
#include "level_ui/enter_panel.h"

#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "ui/mask.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"

void EnterPanel::Show(int i) {
    // Chains wait for the hand-over to the HUD: a move under the card would not show on it.
    if (GameManager* gm = GameManager::Instance()) gm->HoldInput(this);
    MarkShown();
    levelDiff = i;
    Init();
    difficulty = i;
    // A difficulty outside backImages, or a negative one, keeps the background the image already
    // has.
    if (back && i >= 0 && static_cast<size_t>(i) < backImages.size()) back->sprite = backImages[static_cast<size_t>(i)];
    gameObject->SetActive(true);
    if (Mask* mask = Mask::instance.get()) mask->Create();
    PlayIn();
    InitData();
    // The timer does not depend on the tween, so the hand-over happens even without a frame. With
    // the default fields it is due in dua + 1.9 seconds (1.2 + 0.4 + 0.3).
    Invoke("Hide", TotalDuration(), [this] { Hide(); });
    UserData* user = Global::Config::userdata.get();
    if (user && user->curLevel == 1 && !user->isFirstEnterLevel.empty() && user->isFirstEnterLevel[0]) {
        BattleMain* bm = Global::Object::battleMain.get();
        if (bm && bm->guidePanel) bm->guidePanel->Show();
        user->isFirstEnterLevel[0] = false;
        user->WriteData();
    }
}

void EnterPanel::Init() {
    if (!topImage) return;
    // Difficulty 0 has no badge; 1 takes topSprite[0] and 2 takes topSprite[1], and one past the
    // list hides the badge.
    bool badge = levelDiff > 0 && static_cast<size_t>(levelDiff - 1) < topSprite.size();
    topImage->gameObject->SetActive(badge);
    if (badge) topImage->sprite = topSprite[static_cast<size_t>(levelDiff - 1)];
}

void EnterPanel::PlayIn() {
    auto hideMask = [] {
        if (Mask* mask = Mask::instance.get()) mask->Hide();
    };
    // Without a frame no sequence runs its callback, so the mask Show raised has to come down
    // here.
    if (!frame) {
        hideMask();
        return;
    }
    eng::Transform* t = frame.get();
    eng::Tweens::Kill(t);
    eng::Vector3 s = t->localScale();
    t->SetLocalScale({s.x, 0, s.z});
    float endY = EndPos ? EndPos->localPosition().y : t->localPosition().y;
    eng::Sequence seq = eng::Tweens::Sequence();
    seq.AppendInterval(START_DELAY)
        .Append(eng::DOScaleY(t, 1, dua).SetEase(eng::Ease::OutBack))
        .AppendInterval(delayDua)
        .Append(eng::DOLocalMoveY(t, endY, moveDua).SetEase(eng::Ease::InBack))
        .AppendCallback(hideMask);
    if (shade) {
        eng::Ref<eng::Image> img = shade;
        // Insert counts from the start of the sequence, so this fade runs beside the appended
        // steps, from dua to 2 * dua.
        seq.Insert(dua, eng::Tweens::ToAlpha([img] { return img ? img->color : eng::Color{}; },
                                              [img](eng::Color c) {
                                                  if (img) img->color = c;
                                              },
                                              0, dua));
    }
    seq.SetTarget(t);
}

void EnterPanel::InitData() {
    const Level& l = LevelManager::Instance()->currentlevelData;
    if (text) text->text = std::to_string(l.moveNum);
    GameManager* gm = GameManager::Instance();
    bool connect = gm ? gm->type == Game_Type::Connect : GameManager::ModeOf(l.levelID) == Game_Type::Connect;
    if (part1) part1->SetActive(!connect);
    if (part2) part2->SetActive(connect);
    if (connect)
        InitConnect();
    else
        InitLink();
}

void EnterPanel::InitLink() {
    balls1.clear();
    if (!part1) return;
    for (eng::Transform* child : part1->transform()->children())
        if (auto* item = child->gameObject->GetComponent<BallShowItem>()) balls1.push_back(item);
    const Level& l = LevelManager::Instance()->currentlevelData;
    // The order must match the BallShowItem children of part1, since the two are paired by index;
    // -1 marks a goal the level does not have.
    const int counts[] = {l.redBallCount, l.greenBallCount, l.blueBallCount, l.orangeBallCount, l.purpleBallCount,
                          l.anyBallCount, l.pearlCount,     l.waterCount,    l.iceCount};
    for (size_t i = 0; i < balls1.size() && i < 9; ++i) {
        BallShowItem* item = balls1[i].get();
        item->gameObject->SetActive(counts[i] != -1);
        if (counts[i] != -1) item->InitText(counts[i]);
    }
}

void EnterPanel::InitConnect() {
    balls2.clear();
    if (!part2) return;
    for (eng::Transform* child : part2->transform()->children()) balls2.push_back(child->gameObject);
    const Level& l = LevelManager::Instance()->currentlevelData;
    // Starts with blue, unlike the link counts; the children of part2 must stand in this order.
    const int lines[] = {l.blueLine, l.redLine, l.greenLine, l.orangeLine, l.purpleLine, l.pinkLine};
    for (size_t i = 0; i < balls2.size() && i < 6; ++i) balls2[i]->SetActive(lines[i] != -1);
}

void EnterPanel::Hide() {
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->Show(difficulty);
    if (GameManager* gm = GameManager::Instance()) gm->ReleaseInput(this);
    Panel::Hide();
}
