/*
 * Creates the home page's widgets in code and hands those the panel must drive to HomePanel
 * through its public fields. Build adds the HomePanel component first, because the helpers write
 * into it, and then lays out the map, the lower block, the piggy button and the close and back
 * buttons. Parts that show only in some states start inactive. The helpers here bind no clicks;
 * HomePanel::Show does that, so it has to run after Build.
 */
#include "home/home_page_builder.h"

#include "home/home_panel.h"
#include "home/level_map_builder.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using K = UiKit;

namespace {

const Color kGold = Color::Bytes(255, 210, 60);

// The hard label and its icon share one row under the level number. Both start hidden, and
// HomePanel::Init shows them when the difficulty is above 0.
void LevelBlock(RectTransform* down, HomePanel& home) {
    RectTransform* level = K::Box("Level", down, {0.5f, 0.5f}, {0, 265}, {760, 130});
    home.curLevelTextl = K::Label(level, "Level 1", 100, kGold, K::kInk);
    RectTransform* hard = K::Box("LevelHard", down, {0.5f, 0.5f}, {30, 178}, {560, 64});
    home.LevelHardText = K::Label(hard, "Hard Level", 46, Color::Bytes(255, 120, 90), K::kDeep);
    hard->gameObject->SetActive(false);
    RectTransform* icon = K::Box("DiffIcon", down, {0.5f, 0.5f}, {-220, 178}, {64, 64});
    home.icon = K::Picture(icon, "diff_icon_hard");
    // The order matters: Init takes entry 0 for difficulty 1 and entry 1 for a higher one.
    home.iconSprite = {"diff_icon_hard", "diff_icon_superhard"};
    icon->gameObject->SetActive(false);
}

void PlayButton(RectTransform* down, HomePanel& home) {
    RectTransform* frame = K::Box("Frame", down, {0.5f, 0.5f}, {0, 40}, {600, 206});
    home.frame = K::Stretched(frame, "diff_normal");
    // Indexed by the difficulty itself, so entry 0 is the plain frame, unlike iconSprite, which
    // starts at difficulty 1.
    home.frameSprite = {"diff_normal", "diff_hard", "diff_superhard"};
    home.enterLevelBtn = K::CaptionButton("PlayBtn", down, {0, 40}, {520, 170}, "btn_green", "Play",
                                          {.icon = "icon_play", .outline = Color::Bytes(30, 94, 12)});
}

void DecorateButton(RectTransform* down, HomePanel& home) {
    RectTransform* rt = K::Box("Decorate", down, {0.5f, 0.5f}, {0, -125}, {400, 120});
    home.diningBtn = K::CaptionButton("DiningBtn", rt, {0, 0}, {400, 120}, "btn_yellow", "Decorate",
                                      {.icon = "brush", .outline = Color::Bytes(138, 82, 0)});
    RectTransform* notice = K::Box("Notice", rt, {1, 1}, {-16, -14}, {56, 56});
    K::Picture(notice, "badge_count");
    notice->gameObject->SetActive(false);
    home.noticeObj = notice->gameObject;
}

// Count and Full lie in the same place; UpdatePiggyState shows one and hides the other.
void PiggyButton(RectTransform* page, HomePanel& home) {
    RectTransform* rt = K::Box("Piggy", page, {1, 0.5f}, {-130, 240}, {200, 230});
    home.piggyImage = K::Picture(K::Box("Image", rt, {0.5f, 1}, {0, -90}, {200, 180}), "piggy", false, true);
    home.piggySprites = {"piggy", "piggy_full"};
    RectTransform* count = K::Box("Count", rt, {0.5f, 0}, {0, 30}, {200, 64});
    K::Picture(count, "counter_pill", true);
    home.piggyText = K::Label(K::Stretch("Num", count, 6), "0", 40);
    home.piggyContent1 = count->gameObject;
    RectTransform* full = K::Box("Full", rt, {0.5f, 0}, {0, 30}, {200, 64});
    K::Picture(full, "counter_pill", true);
    K::Label(K::Stretch("Text", full, 6), "Full!", 40, kGold);
    full->gameObject->SetActive(false);
    home.piggyContent2 = full->gameObject;
    // The button sits on the outer box, so switching off piggyBtn's object hides the picture and
    // both labels with it.
    home.piggyBtn = rt->gameObject->AddComponent<eng::Button>();
    rt->gameObject->SetActive(false);
}

void CloseButton(RectTransform* page, HomePanel& home) {
    // Anchored 80 units beyond the page's right edge, the point from which OpenFurnitureView
    // slides it in.
    RectTransform* rt = K::Box("CloseView", page, {1, 1}, {80, -60}, {110, 110});
    K::Picture(rt, "btn_close", false, true);
    home.closeBtn = rt->gameObject->AddComponent<eng::Button>();
    rt->gameObject->SetActive(false);
    RectTransform* back = K::Box("Back", page, {0, 1}, {90, -300}, {110, 110});
    K::Picture(back, "btn_back", false, true);
    home.backBtn = back->gameObject->AddComponent<eng::Button>();
    back->gameObject->SetActive(false);
}

}  // namespace

HomePanel* HomePageBuilder::Build(RectTransform* page) {
    K::Shade(page, Color::clear());  // the room background takes taps and drags
    auto* home = page->gameObject->AddComponent<HomePanel>();
    LevelMapBuilder::Build(page, *home);
    RectTransform* down = K::Box("DownObj", page, {0.5f, 0}, {0, 210}, {1080, 420});
    // With the pivot at the bottom, anchored y 210 is the block's lower edge. It equals
    // HomePanel::DOWN_REST_Y; change both together, or the block comes to rest at another height
    // after its first slide.
    down->pivot = {0.5f, 0};
    home->downObj = down;
    LevelBlock(down, *home);
    PlayButton(down, *home);
    DecorateButton(down, *home);
    PiggyButton(page, *home);
    CloseButton(page, *home);
    // An empty marker at the page's centre; LevelItem::ShowCrown starts the crown's flight from
    // its position.
    home->crownGeneratePos = K::Box("CrownFrom", page, {0.5f, 0.5f}, {0, 0}, {10, 10});
    return home;
}
