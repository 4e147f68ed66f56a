/*
 * Lays out the two home cards in code and hands their widgets to the panel components. For each
 * card the order is the same: dimmed panel, component, frame, contents, buttons, and last the
 * pointer in Main. The frame reference is what the panels later grow on showing, and backButton
 * names the button that stands for the back key.
 */
#include "features/settings/settings_builder.h"

#include "features/settings/quit_game_panel_out.h"
#include "features/settings/setting_panel_out.h"
#include "home/main.h"
#include "level_ui/setting_panel_item.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using K = UiKit;

// Rows are 130 high, so this step leaves a gap of 20 between them.
constexpr float kRowStep = 150;

// A switch's two looks, one over the other: the shown one takes the tap.
eng::Button* SwitchButton(const char* name, RectTransform* row, const char* sprite) {
    RectTransform* rt = K::Box(name, row, {1, 0.5f}, {-110, 0}, {160, 80});
    K::Picture(rt, sprite, false, true);
    return rt->gameObject->AddComponent<eng::Button>();
}

}  // namespace

void SettingsBuilder::Build(eng::Transform* canvas, Main& main) {
    Settings(canvas, main);
    Quit(canvas, main);
}

// Appends to items rather than replacing its contents, so the caller passes an empty list to get
// the three rows at positions 0 to 2.
void SettingsBuilder::SwitchRows(RectTransform* frame, float top,
                                 std::vector<eng::Ref<SettingPanelItem>>& items) {
    const struct {
        const char* icon;
        const char* name;
    } rows[] = {{"icon_music", "Music"}, {"icon_sound", "Sound"}, {"icon_haptic", "Vibration"}};
    // With top at 130, as the home card passes it, the rows are centred at 130, -20 and -170.
    for (int i = 0; i < 3; ++i) {
        RectTransform* row =
            K::Box("Item", frame, {0.5f, 0.5f}, {0, top - kRowStep * static_cast<float>(i)}, {680, 130});
        K::Picture(row, "panel_inner", true);
        K::Picture(K::Box("Icon", row, {0, 0.5f}, {80, 0}, {96, 96}), rows[i].icon);
        K::Label(K::Box("Name", row, {0, 0.5f}, {290, 0}, {280, 80}), rows[i].name, 48, K::kInk,
                 Color::clear(), eng::TextAnchor::MiddleLeft);
        auto* item = row->gameObject->AddComponent<SettingPanelItem>();
        // The position in the table above becomes the item's index, so reordering the table
        // changes which index goes with each caption.
        item->index = i;
        item->selectBtn = SwitchButton("On", row, "toggle_on");
        item->unSelectBtn = SwitchButton("Off", row, "toggle_off");
        items.push_back(item);
    }
}

void SettingsBuilder::Settings(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::DimmedPanel("SettingPanel_Out", canvas, {820, 700}, "Settings");
    auto* p = rt->gameObject->AddComponent<SettingPanel_Out>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    SwitchRows(frame, 130, p->itemList);
    p->closeBtn = K::CloseButton(frame);
    p->backButton = p->closeBtn;
    main.settingPanelOut = p;
}

void SettingsBuilder::Quit(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::DimmedPanel("QuitGamePanel_Out", canvas, {820, 640}, "Quit Game?");
    auto* p = rt->gameObject->AddComponent<QuitGamePanel_Out>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    K::Label(K::Box("Text", frame, {0.5f, 0.5f}, {0, 30}, {720, 100}), "Leave the game now?", 48, K::kInk,
             Color::clear());
    p->yesBtn = K::CaptionButton("Yes", frame, {-195, -170}, {340, 140}, "btn_red", "Yes");
    p->noBtn = K::CaptionButton("No", frame, {195, -170}, {340, 140}, "btn_green", "No");
    p->closeBtn = K::CloseButton(frame);
    // No rather than yes, so the back key keeps the game running.
    p->backButton = p->noBtn;
    main.quitGamePanelOut = p;
}
