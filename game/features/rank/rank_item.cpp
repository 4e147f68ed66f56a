/*
 * Fills one leaderboard row from a place and a type. Initialize chooses the name, background and
 * flag by type, then decides from the place alone whether a medal or the number shows. The sprite
 * lists must be filled before that, since an index beyond them leaves the old sprite in place.
 */
#include "features/rank/rank_item.h"

#include <array>

#include "engine/core/random.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

// The flags are drawn as tinted badges, one tint per flag.
constexpr std::array<eng::Color, 16> kFlagTints{{
    {0.95f, 0.42f, 0.42f, 1}, {0.42f, 0.68f, 0.98f, 1}, {0.52f, 0.85f, 0.45f, 1}, {0.98f, 0.78f, 0.32f, 1},
    {0.78f, 0.52f, 0.95f, 1}, {0.98f, 0.58f, 0.78f, 1}, {0.4f, 0.85f, 0.85f, 1},  {0.95f, 0.62f, 0.35f, 1},
    {0.62f, 0.62f, 0.95f, 1}, {0.85f, 0.9f, 0.45f, 1},  {0.7f, 0.45f, 0.4f, 1},   {0.5f, 0.75f, 0.6f, 1},
    {0.9f, 0.5f, 0.55f, 1},   {0.55f, 0.55f, 0.7f, 1},  {0.95f, 0.85f, 0.6f, 1},  {1, 1, 1, 1},
}};

}  // namespace

std::string RankItem::RandomName() {
    static const std::string letters = NAME_LETTERS;
    // Range leaves out its upper bound, so this gives 1 to 9, and the draw below gives 9 to 50.
    int length = eng::Random::Range(1, 10);
    std::string out;
    for (int i = 0; i < length; ++i) out += letters[static_cast<size_t>(eng::Random::Range(9, 51))];
    return out;
}

void RankItem::SetFlag(int index) {
    if (!headImage || index < 0) return;
    if (static_cast<size_t>(index) < nationImages.size()) headImage->sprite = nationImages[static_cast<size_t>(index)];
    // The tint wraps round the 16 entries, so index 18 takes tint 2. PLAYER_FLAG, 15, takes the
    // white one, which leaves the sprite's own colours.
    headImage->color = kFlagTints[static_cast<size_t>(index) % kFlagTints.size()];
}

void RankItem::SetBack(int index) {
    if (back && index >= 0 && static_cast<size_t>(index) < backImages.size())
        back->sprite = backImages[static_cast<size_t>(index)];
}

void RankItem::RandomFlag() {
    // The last flag is the player's and is never drawn for an opponent.
    int count = static_cast<int>(nationImages.size());
    // With 16 sprites this draws 0 to 14. With fewer than two there is nothing to hold back, so
    // index 0 is used.
    SetFlag(count >= 2 ? eng::Random::Range(0, count - 1) : 0);
}

void RankItem::Initialize(int type, int r) {
    rank = r;
    if (rankCount) rankCount->text = std::to_string(r);
    if (type == 1) {
        SetBack(0);
        UserData* user = Global::Config::userdata.get();
        if (name) name->text = user ? user->userName : "";
        SetFlag(PLAYER_FLAG);
    } else {
        if (name) name->text = RandomName();
        // Place 2 gets background 2, while place 40 or an invalid 0 gets background 4.
        SetBack(r <= 3 && r >= 1 ? r : 4);
        RandomFlag();
    }
    bool top = r >= 1 && r <= 3;
    if (medal) {
        medal->gameObject->SetActive(top);
        if (top) medal->sprite = "medal_" + std::to_string(r);
    }
    // A top place keeps its number when the row has no medal image to replace it.
    if (rankCount) rankCount->gameObject->SetActive(!top || !medal);
}

// Redraws only the name and flag; the place, background and medal stay as the last Initialize left
// them.
void RankItem::InitTopThree() {
    if (name) name->text = RandomName();
    RandomFlag();
}

void RankItem::ShowContent() {
    if (content) content->SetActive(true);
}

void RankItem::HideContent() {
    if (content) content->SetActive(false);
}
