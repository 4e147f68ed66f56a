#pragma once
// Builds the level scene's pop-up panels under the level canvas and puts them in the registry:
// the entry card and the guide, the in-level settings and the quit question, the out-of-moves
// banner, the continue offer, the fail panel and the win panel with its leaderboard.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

class BattleMain;

class LevelPanelsBuilder {
public:
    static void Build(BattleMain* bm, eng::Transform* root);

private:
    static void Enter(BattleMain* bm, eng::Transform* root);
    static void Guide(BattleMain* bm, eng::Transform* root);
    static void DemoPair(eng::RectTransform* demo, float y, const char* sprite, eng::Color color, float line);
    static void Settings(BattleMain* bm, eng::Transform* root);
    static void Quit(BattleMain* bm, eng::Transform* root);
    static void LackMoves(BattleMain* bm, eng::Transform* root);
    static void Continue(BattleMain* bm, eng::Transform* root);
    static void Fail(BattleMain* bm, eng::Transform* root);
    static void Win(BattleMain* bm, eng::Transform* root);
    static eng::GameObject* LockedPiggy(eng::RectTransform* frame);
};
