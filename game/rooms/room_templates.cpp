/*
 * Builds the decoration scene objects in code and registers each builder under a template path. A
 * room is assembled from its table record: every piece gets four look objects and a click button,
 * and the room gets one celebration effect. Registration only stores the builders, so the objects
 * are made later, when a template is built. The trail star, the pooled star and the flying brush
 * are registered the same way.
 */
#include "rooms/room_templates.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "rooms/furnitrue_click_item.h"
#include "rooms/room.h"
#include "rooms/room_catalog.h"
#include "rooms/room_option.h"
#include "runtime/delay_push_obj.h"
#include "ui/ui_kit.h"

namespace {

using K = UiKit;

constexpr const char* kLayer = "Back";

// A path that is already registered keeps its first builder, so registering again changes nothing.
void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// Reference pixels (1080x1920, y down) to world units around the screen's centre.
eng::Vector3 World(float x, float y) { return {(x - 540) / 100, (960 - y) / 100, 0}; }

eng::GameObject* BuildLook(eng::Transform* parent, const std::string& sprite, int order, bool fills, int look) {
    auto* go = eng::GameObject::Create("Look" + std::to_string(look), parent);
    auto* renderer = go->AddComponent<eng::SpriteRenderer>(sprite);
    renderer->SetSortingLayerName(kLayer);
    renderer->sortingOrder = order;
    // Only walls and floors get a starting fill, since RoomOption wipes just those two categories
    // by fill.
    if (fills) renderer->material()->SetFloat(RoomOption::FILL, 1);
    // Look 0 alone starts visible, matching RoomOption's initial nowOption of 0.
    go->SetActive(look == 0);
    return go;
}

// Makes one piece with its looks as children. The looks are added in order 0 to 3, because
// RoomOption uses the position in optionList as the look number, and the same number ends the
// picture name.
RoomOption* BuildPiece(eng::Transform* parent, int roomId, const RoomPieceDef& def) {
    auto* go = eng::GameObject::Create(std::string("Piece_") + def.key, parent);
    // Table positions are reference pixels: (640, 860) becomes (1, 1, 0), one unit right of and
    // above the centre.
    go->transform()->SetLocalPosition(World(def.x, def.y));
    auto* option = go->AddComponent<RoomOption>();
    option->type = def.type;
    const bool fills = def.type == E_Type::Wall || def.type == E_Type::Floor;
    const std::string prefix = RoomCatalog::ImagePath(roomId, def);
    for (int look = 0; look < 4; ++look)
        option->optionList.push_back(BuildLook(go->transform(), prefix + std::to_string(look), def.order, fills, look));
    return option;
}

// Middle of a look's picture from the piece's pivot, in world units.
eng::Vector3 PictureMiddle(const std::string& sprite) {
    // A picture of 200 x 100 pixels at 100 pixels per unit with its pivot at (0.5, 0) gives (0,
    // 0.5, 0). An unknown sprite, or one without a positive pixel scale, gives no offset, which
    // also avoids a division by zero.
    const eng::Sprite* s = eng::Sprite::Find(sprite);
    if (!s || !(s->pixelsPerUnit > 0)) return {};
    return {(0.5f - s->pivot.x) * s->size.x / s->pixelsPerUnit, (0.5f - s->pivot.y) * s->size.y / s->pixelsPerUnit, 0};
}

// Makes the round brush button for one piece, on the room's own canvas. The item keeps the piece's
// transform and the offset to the middle of its picture, as the pivot need not lie there.
FurnitrueClickItem* BuildClickItem(eng::Transform* canvas, RoomOption* option, const std::string& sprite) {
    const std::string name = "Click_" + option->gameObject->name;
    eng::RectTransform* rt = K::Box(name.c_str(), canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    K::Picture(rt, "btn_round", false, true);
    K::Picture(K::Box("Icon", rt, {0.5f, 0.5f}, {0, 4}, {60, 60}), "brush");
    auto* item = rt->gameObject->AddComponent<FurnitrueClickItem>();
    item->btnChoose = rt->gameObject->AddComponent<eng::Button>();
    item->canvas = canvas->gameObject->GetComponent<eng::Canvas>();
    item->piece = option->transform();
    item->offset = PictureMiddle(sprite);
    // Starts hidden, so a freshly built room shows no buttons.
    rt->gameObject->SetActive(false);
    return item;
}

eng::GameObject* BuildCelebration(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Fx", parent);
    go->transform()->SetLocalPosition({0, 1, 0});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->SetSprite("Star");
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = 20;
    ps->loop = false;
    ps->duration = 1.5f;
    // The burst of 40 plus 20 a second over 1.5 seconds makes about 70 stars; the last ones fade
    // roughly 3.1 seconds after the start.
    ps->burstCount = 40;
    ps->rateOverTime = 20;
    ps->startLifetime = 1.6f;
    ps->startSpeedMin = 1.5f;
    ps->startSpeedMax = 4;
    ps->startSize = 0.45f;
    ps->endSizeFactor = 0.3f;
    ps->gravityModifier = 0.3f;
    ps->shapeRadius = 3;
    // Kept inactive, so the effect waits until the room's fx object is switched on.
    go->SetActive(false);
    return go;
}

// Flattens the pages into one run of pieces. roomList and clickItems grow together, so the same
// index means the same piece in both; keep the two push_back calls paired.
eng::GameObject* BuildRoom(const RoomDef& def) {
    auto* go = eng::GameObject::Create("Room" + std::to_string(def.id));
    auto* room = go->AddComponent<Room>();
    eng::RectTransform* canvas = K::Canvas("ClickItems", go->transform(), 1);
    for (const auto& page : def.pages)
        for (const RoomPieceDef& piece : page) {
            RoomOption* option = BuildPiece(go->transform(), def.id, piece);
            room->roomList.push_back(option);
            // The button is placed by look 1, the first choice, not by the worn look 0.
            const std::string look = RoomCatalog::ImagePath(def.id, piece) + "1";
            room->clickItems.push_back(BuildClickItem(canvas, option, look));
        }
    room->fx = BuildCelebration(go->transform());
    return go;
}

// A star with a particle tail on the same object; the tail sorts one step below the star, so it is
// drawn behind it.
eng::GameObject* BuildTrailStar() {
    auto* go = eng::GameObject::Create("Trail_Star");
    auto* look = go->AddComponent<eng::SpriteRenderer>("StarItem");
    look->SetSortingLayerName("Effect");
    look->sortingOrder = 10;
    auto* tail = go->AddComponent<eng::ParticleSystem>();
    tail->SetSprite("Trail_Star");
    tail->SetSortingLayerName("Effect");
    tail->sortingOrder = 9;
    tail->loop = true;
    tail->burstCount = 0;
    // At 30 a second and 0.35 seconds of life, about 10 tail particles are alive at once.
    tail->rateOverTime = 30;
    tail->startLifetime = 0.35f;
    tail->startSpeedMin = 0.05f;
    tail->startSpeedMax = 0.4f;
    tail->startSize = 0.24f;
    tail->endSizeFactor = 0.2f;
    return go;
}

// A short sparkle where a brush lands; it goes back to the pool by itself.
eng::GameObject* BuildStarBurst() {
    auto* go = eng::GameObject::Create("Star", nullptr, true);
    go->rectTransform()->sizeDelta = {90, 90};
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = "FX_Star";
    img->preserveAspect = true;
    // It must not catch taps meant for the buttons beneath it.
    img->raycastTarget = false;
    // DelayPushObj passes the object's name to the pool, so the name set above has to agree with
    // the path the template is registered under.
    go->AddComponent<DelayPushObj>();
    return go;
}

// Unlike the star, it has no return to the pool: WindowItem destroys each brush when its flight
// ends.
eng::GameObject* BuildFlyBrush() {
    auto* go = eng::GameObject::Create("FlyBrush", nullptr, true);
    go->rectTransform()->sizeDelta = {72, 72};
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = "brush";
    img->preserveAspect = true;
    img->raycastTarget = false;
    return go;
}

}  // namespace

void RegisterRoomTemplates() {
    for (const RoomDef& def : RoomCatalog::All()) {
        // The builder runs long after this loop, so it keeps a pointer to the catalog's record;
        // the catalog must not move or drop its records while the templates are registered.
        const RoomDef* room = &def;
        Define(RoomCatalog::TemplatePath(def.id), [room] { return BuildRoom(*room); });
    }
    Define("Trail_Star", BuildTrailStar);
    Define("Star", BuildStarBurst);
    Define("UI/FlyBrush", BuildFlyBrush);
}
