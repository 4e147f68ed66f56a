/*
 * Runs a star through one tween sequence of 1.1 seconds, then counts it. DoMove picks the target
 * and starts the sequence; Arrive raises starNum, plays a sound, refreshes the HUD and destroys
 * the star.
 */
#include "board/star_item.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "level/game_manager.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/music_mgr.h"

void StarItem::DoMove() {
    eng::Transform* t = transform();
    const eng::Vector3 start = t->position();
    // Without a HUD the star drops, returns to its start and still reaches Arrive.
    eng::Vector3 end = start;
    if (StaticUI_Inside* hud = StaticUI_Inside::Current(); hud && hud->starPos) {
        eng::Vector3 icon = StaticUI_Inside::HudToWorld(hud->starPos.get(), start.z);
        end = {icon.x, icon.y, start.z};
    }
    eng::Ref<StarItem> self = this;
    eng::Tweens::Sequence()
        .Append(eng::DOMove(t, start - eng::Vector3{0, DROP, 0}, DROP_TIME))
        .Append(eng::DOMove(t, end, FLY_TIME))
        .Append(eng::DOScale(t, 0.0f, SHRINK_TIME))
        .OnComplete([self] {
            if (StarItem* star = self.get()) star->Arrive();
        })
        .SetTarget(t);
}

void StarItem::Arrive() {
    if (GameManager* gm = GameManager::Instance()) {
        ++gm->starNum;
        // The sound number stops at 8: the third star plays CoinCombo3, the twelfth CoinCombo8.
        if (MusicMgr* music = MusicMgr::Instance())
            music->PlaySoundOneShot("CoinCombo" + std::to_string(std::clamp(gm->starNum, 1, 8)));
    }
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdateStarText();
    eng::Destroy(gameObject);
}
