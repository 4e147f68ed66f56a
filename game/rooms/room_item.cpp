#include "rooms/room_item.h"

#include <fmt/format.h>

#include "home/main.h"
#include "home/main_ui.h"
#include "profile/user_data.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"

namespace {

RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }

}  // namespace

void RoomItem::Show(int i) {
    const UserData* user = Global::Config::userdata.get();
    const int maxRoom = user ? user->maxRoom : 0;
    const bool shown = i > 0 && i <= maxRoom;
    id = i;  // also when hidden: the list's recycling counts on from it
    gameObject->SetActive(shown);
    if (!shown) return;
    Init(i);
    BindByState();
}

void RoomItem::Init(int i) {
    roomOne_ = RoomDataTable::LoadRoomOne(i);
    for (auto& label : nameText)
        if (label) label->text = roomOne_.name;
    if (roomImage) roomImage->sprite = roomOne_.roomimagepath;
    const UserData* user = Global::Config::userdata.get();
    const RoomDataTable* table = Table();
    const int cur = user ? user->curRoom : 1;
    // The current room's state is the live table's when the table holds it, else its record's.
    if (i == cur) state_ = table && table->curID() == cur ? table->roomOne.roomState : roomOne_.roomState;
    else state_ = i < cur ? RoomOne::FINISHED : RoomOne::LOCKED;
    // The room being decorated is never locked, whatever an old or edited record says.
    if (i == cur && state_ == RoomOne::LOCKED) state_ = RoomOne::IN_PROGRESS;
    ShowStateObjects();
}

void RoomItem::ShowStateObjects() {
    for (auto& go : roomStateList)
        if (go) go->SetActive(false);
    if (state_ >= 0 && static_cast<size_t>(state_) < roomStateList.size() && roomStateList[static_cast<size_t>(state_)])
        roomStateList[static_cast<size_t>(state_)]->SetActive(true);
    const size_t frame = state_ > RoomOne::LOCKED ? 1 : 0;
    if (roomFrame && frame < roomFrames.size()) roomFrame->sprite = roomFrames[frame];
    // A locked room shows what is coming, faded.
    if (roomImage) roomImage->color = state_ == RoomOne::LOCKED ? eng::Color(0.55f, 0.5f, 0.6f, 0.7f) : eng::Color::white();
}

void RoomItem::UpdateState(int i) {
    state_ = i;
    ShowStateObjects();
    BindByState();
}

void RoomItem::BindByState() {
    switch (state_) {
        case RoomOne::IN_PROGRESS: ScrollbarShow(); break;
        case RoomOne::OPEN: ButtonFeedback::Bind(enterBtn.get(), [this] { ButtonFeedback::Press(enterBtn.get()); }); break;
        case RoomOne::FINISHED: ButtonFeedback::Bind(viewBtn.get(), [this] { OnView(); }); break;
        default: break;
    }
}

void RoomItem::ScrollbarShow() {
    const RoomDataTable* table = Table();
    // The current room's progress, read from the live table only when it holds this room.
    const int progress = table && table->curID() == id ? table->roomOne.roomProgress : roomOne_.roomProgress;
    const int count = roomOne_.GoodsCount;
    const float p = count > 0 ? static_cast<float>(progress) / static_cast<float>(count) : 0;
    if (ScrollbarProgress) ScrollbarProgress->text = fmt::format("{0}%", static_cast<int>(p * 100));
    if (scrollbar) scrollbar->SetFillAmount(p);
}

void RoomItem::OnView() {
    Main* main = Global::Object::main.get();
    MainUI* ui = main ? main->mainUI.get() : nullptr;
    if (!ui || ui->IsDisableView) return;
    ButtonFeedback::Press(viewBtn.get());
    if (RoomDataTable* table = Table()) table->UpdateRoomOne(id);
    ui->ShowRoom();
}
