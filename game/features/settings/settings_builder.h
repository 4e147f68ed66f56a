#pragma once
// Builds the home screen's settings panel and quit question, both hidden, under the home canvas,
// and puts them in the home registry. The switch rows are shared with the level's settings.
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class Main;
class SettingPanelItem;

class SettingsBuilder {
public:
    static void Build(eng::Transform* canvas, Main& main);
    // The music, sound and vibration rows of a settings card, the first centred at `top`.
    static void SwitchRows(eng::RectTransform* frame, float top,
                           std::vector<eng::Ref<SettingPanelItem>>& items);

private:
    static void Settings(eng::Transform* canvas, Main& main);
    static void Quit(eng::Transform* canvas, Main& main);
};
