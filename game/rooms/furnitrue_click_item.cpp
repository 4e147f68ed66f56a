/*
 * Keeps a button over a room piece and opens the furniture panel for that piece when tapped.
 * InitID gives the number that OnChoose later passes on.
 */
#include "rooms/furnitrue_click_item.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "rooms/furniture_panel.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"

void FurnitrueClickItem::Start() {
    ButtonFeedback::Bind(btnChoose.get(), [this] { OnChoose(); });
    Follow();
}

void FurnitrueClickItem::LateUpdate() { Follow(); }

void FurnitrueClickItem::InitID(int id) { id_ = id; }

// Screen point of the piece, in the canvas's reference units from its centre.
void FurnitrueClickItem::Follow() {
    eng::Camera* cam = eng::Camera::main();
    eng::RectTransform* rt = gameObject->rectTransform();
    if (!cam || !piece || !canvas || !rt) return;
    eng::Vector3 screen = cam->WorldToScreenPoint(piece->position() + offset);
    eng::Vector2 size = eng::Engine::Get().screenSize;
    float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor.value() : 1.f;
    // On a 1080 by 1920 screen at scale 1.5, a piece at pixel (810, 960) gives (180, 0).
    rt->anchoredPosition = {(screen.x - size.x / 2) / scale, (screen.y - size.y / 2) / scale};
}

void FurnitrueClickItem::OnChoose() {
    ButtonFeedback::Press(btnChoose.get());
    Main* main = Global::Object::main.get();
    if (!main) return;
    if (main->furniturePanel) main->furniturePanel->Show(id_, E_ShowType::ReDecorate);
    RoomDataTable* table = Global::Config::roomDataTable.get();
    // All the targets go away while a look is being chosen; FurniturePanel::Redecorated brings
    // them and the close button back.
    if (Room* room = table ? table->room() : nullptr) room->HideAllClickItems();
    if (main->homePanel) main->homePanel->HideCloseButton();
}
