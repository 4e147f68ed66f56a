#pragma once
// One row of the leaderboard: the place, a name, a flag and the row's background. Opponents get a
// made-up name; the player's row shows the profile's name and the player's flag.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class RankItem : public eng::Component {
public:
    static constexpr int PLAYER_FLAG = 15;
    static constexpr const char* NAME_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    int rank = 0;
    eng::Ref<eng::Text> rankCount;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Image> headImage;
    eng::Ref<eng::GameObject> content;
    std::vector<std::string> nationImages;  // flag sprites; the last one is the player's
    std::vector<std::string> backImages;    // 0 the player, 1 to 3 the top three, 4 the rest
    eng::Ref<eng::Image> back;
    eng::Ref<eng::Image> medal;  // stands in for the number on the top three

    // Type 1 is the player; any other type an opponent.
    void Initialize(int type, int rank);
    void InitTopThree();
    // 1 to 9 letters, each from positions 9 to 50 of NAME_LETTERS.
    static std::string RandomName();
    void ShowContent();
    void HideContent();

private:
    void SetFlag(int index);
    void SetBack(int index);
    void RandomFlag();
};
