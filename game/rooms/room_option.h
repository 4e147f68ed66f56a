#pragma once
// One piece of a room in the scene: its four look objects (0 the room's worn start, 1..3 the
// choices) and the animation that reveals a new look, picked by the piece's category.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "rooms/e_type.h"

class RoomOption : public eng::Component {
public:
    static constexpr const char* FILL = "_FillAmount";

    E_Type type = E_Type::Wall;
    int nowOption = 0;
    std::vector<eng::Ref<eng::GameObject>> optionList;
    bool isChange = false;  // a reveal is running: changes are refused until it ends
    bool isUnLock = false;  // choice 3 is open (the template's setting or an ad, for this object's life)

    // Shows look option at once, no animation.
    void InitOption(int option);
    // Reveals look index with the category's animation; refused while one runs or when it shows.
    void UpdateOption(int index);
    // Shows nowOption and runs the reveal from the look shown before.
    void Show();
    int lastOption() const { return lastOption_; }

private:
    int lastOption_ = 0;

    eng::GameObject* Look(int i) const;
    void SetShown(int i, bool on) const;
    void SetFill(int i, float amount) const;
    void RevealByFill();
    void RevealByPop(float overshoot);
    void RevealByDrop();
    void Finish();
};
