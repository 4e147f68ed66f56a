/*
 * Builds the level scene's pop-ups in code. A builder method makes a tree of rectangles under the
 * given root, adds the panel's component to its top object, hands that component the children it
 * will drive, and stores it in a field of BattleMain, through which other code reaches the panel.
 * The helpers at the top make the pieces that several panels share: goal icons, tween points,
 * captions and counters. The ad overlay is the exception: it has a canvas of its own and is not
 * stored in BattleMain.
 */
#include "level_ui/level_panels_builder.h"

#include <string>

#include "ads/pelk_ads_base.h"
#include "ads/rewarded_ads_button_self_check.h"
#include "ads/ui_ads.h"
#include "board/static_def.h"
#include "features/rank/rank_pop_up_builder.h"
#include "features/settings/settings_builder.h"
#include "engine/ui/layout_element.h"
#include "level_ui/ball_show_item.h"
#include "level_ui/battle_main.h"
#include "level_ui/coin_templates.h"
#include "level_ui/difficulty_badge.h"
#include "startup/loader_root.h"
#include "ui/ui_kit.h"
#include "level_ui/win_panel.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;
using K = UiKit;

// Enter and Continue make one icon per entry in this order, and Continue pushes them into
// balls1List the same way, so an entry's place here is its icon's index there: goal_water is 7.
// Moving an entry moves the icon under every index after it.
const char* const kLinkGoals[] = {"goal_Red",    "goal_Green", "goal_Bule",  "goal_Orange", "goal_Purple",
                                  "goal_any",    "goal_Pearl", "goal_water", "goal_ice"};
// The same rule for Part2 and balls2List, but in another order: goal_Red is 0 in the list above
// and 1 here, so an index into one list must not be used on the other.
const char* const kLines[] = {"goal_Bule", "goal_Red", "goal_Green", "goal_Orange", "goal_Purple", "goal_Pink"};

// A goal icon of a card: its picture, the number still to do and the tick that replaces it; in a row.
BallShowItem* GoalIcon(Transform* row, const std::string& sprite, bool withNumber, float size) {
    // Every measure is a share of `size`, so an icon scales as a whole. At 130 the box is 130 by
    // 156, the ball about 109 square and the number's font 48; at 110 the font is 40, as the cast
    // drops the fraction of 40.7.
    RectTransform* rt = K::Box("Goal", row, {0.5f, 0.5f}, {0, 0}, {size, size * 1.2f});
    // Repeats the box's size as the preferred size, so that a row which lays out its children by
    // preference gives the icon the room it was drawn for.
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = size;
    layout->preferredHeight = size * 1.2f;
    auto* item = rt->gameObject->AddComponent<BallShowItem>();
    item->ball = K::Picture(K::Box("Ball", rt, {0.5f, 0.5f}, {0, size * 0.14f}, {size * 0.84f, size * 0.84f}), sprite);
    // Without a number no Num child exists and uiBallNum is not assigned here, so code that writes
    // counts must allow for icons that have none.
    if (withNumber)
        item->uiBallNum = K::Label(K::Box("Num", rt, {0.5f, 0}, {0, size * 0.2f}, {size, size * 0.44f}), "0",
                                   static_cast<int>(size * 0.37f));
    RectTransform* tick = K::Box("Tick", rt, {0.5f, 0}, {size * 0.24f, size * 0.28f}, {size * 0.56f, size * 0.56f});
    K::Picture(tick, "tick");
    // The goal is still open at first, so the tick is hidden; getImage keeps its object for
    // whoever marks the goal as done.
    tick->gameObject->SetActive(false);
    item->getImage = tick->gameObject;
    return item;
}

// An empty point in the layout that a tween moves to.
Transform* Point(const char* name, Transform* parent, Vector2 pos) {
    // The box gets no picture, so nothing is drawn and only its position counts. The size has no
    // meaning to the tween.
    return K::Box(name, parent, {0.5f, 0.5f}, pos, {10, 10});
}

// Dark ink with a fully transparent outline, for plain text on a light card, where the outlined
// look of the titles and numbers is not wanted.
eng::Text* Caption(Transform* parent, Vector2 pos, Vector2 size, const std::string& s, int fontSize) {
    return K::Label(K::Box("Text", parent, {0.5f, 0.5f}, pos, size), s, fontSize, K::kInk, Color::clear());
}

// A pill with an icon and a number, as the rewards are shown.
eng::Text* Counter(Transform* parent, Vector2 pos, const char* icon, RectTransform** iconOut = nullptr) {
    // The icon hangs from the pill's left edge and, at 130, is taller than the 110 pill, so it
    // sticks out above and below. The number is moved 40 to the right to leave it room.
    RectTransform* pill = K::Box("Counter", parent, {0.5f, 0.5f}, pos, {300, 110});
    K::Picture(pill, "counter_pill", true);
    RectTransform* pic = K::Box("Icon", pill, {0, 0.5f}, {40, 4}, {130, 130});
    K::Picture(pic, icon);
    // Win asks for the star icon's rectangle this way and uses it as generatePos; the brush
    // counter passes nothing.
    if (iconOut) *iconOut = pic;
    return K::Label(K::Box("Num", pill, {0.5f, 0.5f}, {40, 0}, {200, 90}), "0", 60);
}

// A reward button is live only while a rewarded ad is loaded; without one a tap would do nothing.
eng::Button* Rewarded(eng::Button* button) {
    // The check sits on the button's own object and is told which button to watch. Returning the
    // button lets a caller wrap the creation and still assign the result in one statement.
    button->gameObject->AddComponent<RewardedAdsButtonSelfCheck>()->_adButton = button;
    return button;
}

// The forced ad's countdown: its filling bar (child 0) and, under a holder (child 1), its seconds
// (child 1).
RectTransform* CountDown(Transform* overlay) {
    // The order of creation is a contract here, because the bar and the seconds are found by child
    // index and not by name. A box added before either of them would shift the indexes.
    RectTransform* container = K::Stretch("CountDown", overlay);
    RectTransform* display = K::Box("Display", container, {0.5f, 1}, {0, -330}, {520, 190});
    K::Picture(display, "panel_inner", true);
    eng::Image* fill = K::Picture(K::Box("Fill", display, {0.5f, 0}, {0, 34}, {440, 28}), "progress_fill", true);
    // Replaces the type that Picture set: SetFillAmount needs a filled image to show a part of the
    // bar. It starts empty at 0.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    RectTransform* holder = K::Box("Number", display, {0.5f, 0.5f}, {0, 22}, {440, 120});
    // Made before Seconds so that the seconds come out as child 1 of the holder.
    K::Label(K::Box("Caption", holder, {0.5f, 0.5f}, {-60, 0}, {300, 100}), "Ad in", 56, K::kInk, Color::clear());
    K::Label(K::Box("Seconds", holder, {0.5f, 0.5f}, {130, 0}, {120, 110}), "5", 84, Color::Bytes(255, 226, 92));
    // Only Display is hidden. The returned container is left active, so the countdown appears when
    // this child is switched on, not the container alone.
    display->gameObject->SetActive(false);
    return container;
}

// The screen's ad overlay: the forced ad's countdown and the banner's close button, over every
// panel and under the loading overlay.
void AdsOverlay() {
    RectTransform* canvas = K::Canvas("UIAds", nullptr, LoaderRoot::OVERLAY_SORTING_ORDER - 10);
    auto* ui = canvas->gameObject->AddComponent<UIAds>();
    ui->countDown = CountDown(canvas)->gameObject;
    // Just off the banner strip's inner edge, at the right.
    const Pelk::AdsInfoSetting* setting = PelkAdsBase::Setting();
    // Without settings the banner counts as a bottom one.
    bool top = setting && setting->topBanner;
    // The offset is 228 from the edge the button is anchored to. For a top banner the anchor is
    // the top edge and the offset -228, which goes down; for a bottom banner it is the bottom edge
    // and +228, which goes up. Either way the button moves towards the middle of the screen.
    constexpr float kOffBanner = 168 + 60;
    RectTransform* close = K::Box("BannerClose", canvas, {1, top ? 1.f : 0.f}, {-60, top ? -kOffBanner : kOffBanner},
                                  {96, 96});
    K::Picture(close, "btn_close", false, true);
    // The picture above is made to take hits, which the button needs to receive taps.
    ui->bannerHideBtn = close->gameObject->AddComponent<eng::Button>();
}

}  // namespace

// Meant to run once per scene with a live `bm`: each method writes its field without a check, and
// a second run would build a second set of panels and point the registry at those, leaving the
// first set under the root.
void LevelPanelsBuilder::Build(BattleMain* bm, Transform* root) {
    RegisterCoinTemplates();
    Enter(bm, root);
    LackMoves(bm, root);
    Continue(bm, root);
    Fail(bm, root);
    Win(bm, root);
    Settings(bm, root);
    Quit(bm, root);
    Guide(bm, root);
    AdsOverlay();
}

// The entry card has two goal rows in the same place, one for each kind of board. Both rows, the
// badge and the panel itself start inactive, so whoever opens the card chooses a row and decides
// whether the badge is seen.
void LevelPanelsBuilder::Enter(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::Stretch("EnterPanel", root);
    eng::Image* shade = K::Picture(rt, "");
    shade->color = Color(0.05f, 0.02f, 0.12f, 0.45f);  // the card holds the board's input itself
    auto* p = rt->gameObject->AddComponent<EnterPanel>();
    p->shade = shade;
    p->dua = 0.35f;
    RectTransform* frame = K::Box("Frame", rt, {0.5f, 0.5f}, {0, 160}, {900, 560});
    p->back = K::Picture(frame, "panel_bg", true);
    // All entries name the same picture, so the card looks the same whichever one is picked.
    p->backImages = {"panel_bg", "panel_bg", "panel_bg"};
    p->frame = frame;
    RectTransform* ribbon = K::Box("Ribbon", frame, {0.5f, 1}, {0, 6}, {760, 170});
    K::Picture(ribbon, "panel_ribbon", true);
    K::Label(K::Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {640, 110}), "Goals", 64);
    // Index 0 is the picture the badge is created with just below; index 1 is the harder one.
    p->topSprite = {"diff_hard", "diff_superhard"};
    RectTransform* badge = K::Box("Badge", frame, {0.5f, 1}, {0, -110}, {300, 100});
    p->topImage = K::Picture(badge, "diff_hard");
    // The badge's word, after its icon.
    RectTransform* word = K::Box("Text", badge, {0.5f, 0.5f}, {40, 2}, {210, 80});
    badge->gameObject->AddComponent<DifficultyBadge>()->label = K::Label(word, "", 30);
    badge->gameObject->SetActive(false);
    RectTransform* moves = K::Box("Moves", frame, {0.5f, 0}, {0, 110}, {420, 96});
    K::Picture(moves, "counter_pill", true);
    K::Label(K::Box("Caption", moves, {0.5f, 0.5f}, {-60, 2}, {220, 70}), "Moves", 46);
    p->text = K::Label(K::Box("Num", moves, {0.5f, 0.5f}, {110, 2}, {120, 80}), "0", 58,
                       Color::Bytes(255, 226, 92));
    RectTransform* link = K::Row("Part1", frame, {0, -5}, {860, 150});
    // Each icon starts hidden, because a level shows only the goals it has. All nine at 130 would
    // need 1170, more than the row's 860, so the row counts on just some of them being active.
    for (const char* s : kLinkGoals) GoalIcon(link, s, true, 130)->gameObject->SetActive(false);
    link->gameObject->SetActive(false);
    p->part1 = link->gameObject;
    RectTransform* lines = K::Row("Part2", frame, {0, -5}, {860, 150});
    // These six are not hidden one by one, since together they take 780 of the 860 before spacing.
    // Only the row as a whole is switched.
    for (const char* s : kLines) GoalIcon(lines, s, false, 130);
    lines->gameObject->SetActive(false);
    p->part2 = lines->gameObject;
    p->EndPos = Point("EndPos", rt, {0, 1500});
    rt->gameObject->SetActive(false);
    bm->enterPanel = p;
}

// Two balls of a kind on a row of the guide's demo, with the line drawn `line` pixels from the left
// one. Named apart from the board's lines and balls, which tests and tools find by name.
void LevelPanelsBuilder::DemoPair(RectTransform* demo, float y, const char* sprite, eng::Color color, float line) {
    constexpr float kLeft = -250, kRight = 250;
    // The bar is centred half its length to the right of the left ball, so it begins at that ball
    // and grows rightwards. A length of 300 gives the centre -250 + 150 = -100 and an end at x 50.
    RectTransform* bar = K::Box("DemoLine", demo, {0.5f, 0.5f}, {kLeft + line / 2, y}, {line, 26});
    K::Picture(bar, "progress_fill", true)->color = color;
    K::Picture(K::Box("DemoBall", demo, {0.5f, 0.5f}, {kLeft, y}, {96, 96}), sprite);
    K::Picture(K::Box("DemoBall", demo, {0.5f, 0.5f}, {kRight, y}, {96, 96}), sprite);
}

void LevelPanelsBuilder::Guide(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::DimmedPanel("GuidePanel", root, {880, 920}, "How to Play");
    auto* p = rt->gameObject->AddComponent<GuidePanel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    // The first level is a connect board, so the guide shows one pair joined and one being drawn.
    RectTransform* demo = K::Box("Demo", frame, {0.5f, 0.5f}, {0, 150}, {700, 240});
    K::Picture(demo, "panel_inner", true);
    // 500 is the whole distance between the two balls, from -250 to 250, so this line joins them.
    // The red one below is shorter and stops in the open.
    DemoPair(demo, 55, "Ball_Bule", StaticDef::L_BLUE, 500);
    DemoPair(demo, -55, "Ball_Red", StaticDef::L_RED, 300);
    // Placed close to the open end of the red line, at x 50 and y -55, so the hand seems to be
    // drawing it. It has to move along if that line's length or row changes.
    K::Picture(K::Box("Hand", demo, {0.5f, 0.5f}, {95, -80}, {110, 110}), "tutorial_hand");
    Caption(frame, {0, -40}, {760, 100}, "Join each colour's pair with a line!", 38);
    Caption(frame, {0, -130}, {760, 100}, "Lines must not cross or touch other balls.", 32);
    p->btnPlay = K::CaptionButton("Play", frame, {0, -310}, {380, 140}, "btn_green", "Play", {.icon = "icon_play"});
    p->btnClose = K::CloseButton(frame);
    bm->guidePanel = p;
}

// The switch rows come from SettingsBuilder, which is given the panel's own itemList; only the
// exit and close buttons are made here.
void LevelPanelsBuilder::Settings(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::DimmedPanel("SettingPanel_inside", root, {820, 860}, "Settings");
    auto* p = rt->gameObject->AddComponent<SettingPanel_inside>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    SettingsBuilder::SwitchRows(frame, 180, p->itemList);
    p->exitBtn = K::CaptionButton("Exit", frame, {0, -280}, {420, 140}, "btn_red", "Quit Level");
    p->closeBtn = K::CloseButton(frame);
    bm->settingPanelInside = p;
}

void LevelPanelsBuilder::Quit(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::DimmedPanel("QuitLevel", root, {820, 700}, "Quit Level?");
    auto* p = rt->gameObject->AddComponent<QuitLevel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    RectTransform* heart = K::Box("Heart", frame, {0.5f, 0.5f}, {0, 90}, {190, 190});
    p->heart = K::Picture(heart, "heart");
    // A child of the heart but an object of its own, kept as lifeCost, so the -1 can be switched
    // off while the heart stays. Hiding the heart hides both.
    RectTransform* minus = K::Box("Minus", heart, {0.5f, 0.5f}, {0, 0}, {190, 120});
    K::Label(minus, "-1", 72);
    p->lifeCost = minus->gameObject;
    // Kept in a field, unlike the plain captions of the other panels, so the sentence can be
    // changed when the panel opens.
    p->tip = Caption(frame, {0, -60}, {720, 90}, "You will lose a life!", 46);
    p->quitBtn = K::CaptionButton("Quit", frame, {0, -210}, {400, 140}, "btn_red", "Quit");
    p->closeBtn = K::CloseButton(frame);
    bm->quitLevel = p;
}

void LevelPanelsBuilder::LackMoves(BattleMain* bm, Transform* root) {
    // The banner passes over the board without dimming it.
    RectTransform* rt = K::Stretch("LackMovesPanel", root);
    auto* p = rt->gameObject->AddComponent<LackMovesPanel>();
    // Built where StartPos lies. The three points share y 140 and run from x 1500 through 0 to
    // -1500, a level pass from right to left. Half the banner's width is 520, so at either end its
    // nearer edge is still 980 from the centre. The banner and StartPos must be moved together.
    RectTransform* banner = K::Box("Banner", rt, {0.5f, 0.5f}, {1500, 140}, {1040, 240});
    K::Picture(banner, "panel_ribbon", true);
    K::Label(K::Box("Text", banner, {0.5f, 0.5f}, {0, 18}, {900, 140}), "Out of Moves!", 86);
    p->frame = banner;
    p->startPos = Point("StartPos", rt, {1500, 140});
    p->middlePos = Point("MiddlePos", rt, {0, 140});
    p->endPos = Point("EndPos", rt, {-1500, 140});
    rt->gameObject->SetActive(false);
    bm->lackMovesPanel = p;
}

void LevelPanelsBuilder::Continue(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::DimmedPanel("ContinuePanel", root, {900, 940}, "Out of Moves");
    auto* p = rt->gameObject->AddComponent<ContinuePanel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    p->dua = 0.4f;
    Caption(frame, {0, 240}, {780, 80}, "Still to do:", 44);
    RectTransform* goals = K::Box("Goals", frame, {0.5f, 0.5f}, {0, 110}, {800, 180});
    K::Picture(goals, "panel_inner", true);
    RectTransform* link = K::Row("Part1", goals, {0, 0}, {780, 160});
    // Unlike on the entry card, the icons are not hidden here and both rows are left active in the
    // same place. The panel has to choose the row and the icons before it is seen: nine at 110
    // need 990 and the row has 780.
    for (const char* s : kLinkGoals) p->balls1List.push_back(GoalIcon(link, s, true, 110));
    p->part1 = link->gameObject;
    RectTransform* lines = K::Row("Part2", goals, {0, 0}, {780, 160});
    for (const char* s : kLines) p->balls2List.push_back(GoalIcon(lines, s, false, 110));
    p->part2 = lines->gameObject;
    RectTransform* plus = K::Box("Plus", frame, {0.5f, 0.5f}, {0, -45}, {600, 100});
    // This and the 250 on the button below are fixed text, not read from any rule. If the number
    // of moves or the price changes where it is applied, the words here must be changed too.
    K::Label(plus, "+3 Moves", 66, Color::Bytes(255, 226, 92), K::kDeep);
    p->buyBtn = K::CaptionButton("Buy", frame, {-195, -230}, {360, 150}, "btn_green", "250", {.icon = "coin"});
    // Wrapped in Rewarded, so this button follows the state of the ad while the coin button beside
    // it does not.
    p->adsBtn = Rewarded(
        K::CaptionButton("Ads", frame, {195, -230}, {360, 150}, "btn_yellow", "Free", {.icon = "icon_ad"}));
    p->closeBtn = K::CloseButton(frame);
    // The two points share x 0, so a move from one to the other goes straight down by 1760.
    p->startPos = Point("StartPos", rt, {0, 60});
    p->endPos = Point("EndPos", rt, {0, -1700});
    bm->continuePanel = p;
}

// The heart, its -1 and the sentence are not kept in fields, so they read the same at each
// showing. The panel drives just its frame and the two buttons.
void LevelPanelsBuilder::Fail(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::DimmedPanel("FailPanel", root, {860, 820}, "Level Failed");
    auto* p = rt->gameObject->AddComponent<FailPanel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    p->dua = 0.4f;
    RectTransform* heart = K::Box("Heart", frame, {0.5f, 0.5f}, {0, 120}, {230, 230});
    K::Picture(heart, "heart");
    K::Label(K::Box("Minus", heart, {0.5f, 0.5f}, {0, 0}, {220, 140}), "-1", 84);
    Caption(frame, {0, -50}, {760, 90}, "You ran out of moves.", 46);
    // Retry goes into the field called buyBtn, though no price is shown on it.
    p->buyBtn = K::CaptionButton("Retry", frame, {0, -220}, {420, 150}, "btn_green", "Retry");
    p->closeBtn = K::CloseButton(frame);
    bm->failPanel = p;
}

// The win card's piggy-bank row before the bank opens: a faded pig and when it opens.
eng::GameObject* LevelPanelsBuilder::LockedPiggy(RectTransform* frame) {
    // Has the same place and size as the PiggyCoin row in Win, so either can stand in for the
    // other without moving the rest of the card. Change both together.
    RectTransform* row = K::Box("PiggyLocked", frame, {0.5f, 0.5f}, {0, -130}, {760, 220});
    K::Picture(row, "panel_inner", true);
    K::Picture(K::Box("Piggy", row, {0.5f, 0.5f}, {-230, 0}, {200, 180}), "piggy")->color = Color(1, 1, 1, 0.45f);
    K::Picture(K::Box("Lock", row, {0.5f, 0.5f}, {-180, -45}, {80, 80}), "lock");
    Caption(row, {110, 40}, {420, 70}, "Piggy Bank", 44);
    // The level comes from the constant in WinPanel, so the text follows it when the rule changes.
    Caption(row, {110, -40}, {420, 70}, "Opens at level " + std::to_string(WinPanel::PIGGY_FROM_LEVEL), 34);
    row->gameObject->SetActive(false);
    return row->gameObject;
}

// The win screen is made of three blocks directly under the panel: the reward card, the
// leaderboard and the row of buttons. They are siblings, so moving or scaling the card leaves the
// other two alone.
void LevelPanelsBuilder::Win(BattleMain* bm, Transform* root) {
    RectTransform* rt = K::Stretch("WinPanel", root);
    auto* p = rt->gameObject->AddComponent<WinPanel>();
    p->dua = 0.5f;
    RectTransform* back = K::Stretch("BackImage", rt);
    K::Shade(back, Color(0.05f, 0.02f, 0.12f, 0.7f));
    p->backImage = back->gameObject;
    RectTransform* frame = K::Box("Frame", rt, {0.5f, 0.5f}, {0, 520}, {900, 620});
    K::Picture(frame, "panel_bg", true);
    RectTransform* ribbon = K::Box("Ribbon", frame, {0.5f, 1}, {0, 6}, {780, 170});
    K::Picture(ribbon, "panel_ribbon", true);
    K::Label(K::Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {680, 110}), "Level Complete!", 62);
    p->frame = frame;
    RectTransform* starIcon = nullptr;
    p->brushCount = Counter(frame, {-200, 130}, "brush");
    p->starCount = Counter(frame, {200, 130}, "star_icon", &starIcon);
    // Has to follow the Counter call above, which fills starIcon.
    p->generatePos = starIcon;
    p->piggyLocked = LockedPiggy(frame);
    RectTransform* bank = K::Box("PiggyCoin", frame, {0.5f, 0.5f}, {0, -130}, {760, 220});
    K::Picture(bank, "panel_inner", true);
    // An empty holder for two pictures of the same size, of which one is shown at a time. Since
    // endPos is the holder and not a picture, the target stays valid when the full pig replaces
    // the other.
    RectTransform* pig = K::Box("Piggy", bank, {0.5f, 0.5f}, {-230, 0}, {200, 180});
    RectTransform* notFull = K::Stretch("NotFull", pig);
    K::Picture(notFull, "piggy");
    RectTransform* full = K::Stretch("Full", pig);
    K::Picture(full, "piggy_full");
    full->gameObject->SetActive(false);
    p->piggyNotFull = notFull->gameObject;
    p->piggyFull = full->gameObject;
    p->endPos = pig;
    // Measured inside the bank row, where the pig is at (-230, 0): Pos1 lies 130 above it and Pos2
    // 260 above and further right, so the points trace a curved path over the row. They move with
    // the row.
    p->pos1 = Point("Pos1", bank, {-120, 130});
    p->pos2 = Point("Pos2", bank, {20, 260});
    Caption(bank, {110, 40}, {420, 70}, "Piggy Bank", 44);
    RectTransform* pill = K::Box("Count", bank, {0.5f, 0.5f}, {110, -45}, {300, 84});
    K::Picture(pill, "counter_pill", true);
    K::Picture(K::Box("Coin", pill, {0, 0.5f}, {34, 2}, {70, 70}), "coin");
    p->piggyCoinCount = K::Label(K::Box("Num", pill, {0.5f, 0.5f}, {26, 0}, {220, 70}), "0", 48);
    // Both this row and the locked one start hidden, so the panel must switch on the one that fits
    // the player's level.
    bank->gameObject->SetActive(false);
    p->piggyCoin = bank->gameObject;
    // The blocks are stacked by hand. With centred rectangles the card covers y 210 to 830, the
    // leaderboard -650 to 150 and the buttons -885 to -715, which leaves gaps of 60 and 65. A
    // taller leaderboard soon reaches one of its neighbours.
    p->rankPopUp = RankPopUpBuilder::Build(rt, {0, -250}, {820, 800}, false);
    // One holder for both buttons, kept as `down`, so they can be shown or moved together.
    RectTransform* down = K::Box("Down", rt, {0.5f, 0.5f}, {0, -800}, {900, 170});
    p->nextBtn = K::CaptionButton("Next", down, {-200, 0}, {370, 150}, "btn_green", "Next");
    p->adsBtn = Rewarded(K::CaptionButton("Ads", down, {200, 0}, {370, 150}, "btn_yellow", "x2", {.icon = "icon_ad"}));
    p->down = down->gameObject;
    rt->gameObject->SetActive(false);
    bm->winPanel = p;
}
