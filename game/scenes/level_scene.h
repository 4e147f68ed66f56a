#pragma once
// The level scene "SampleScene": cameras, the scene's managers, the backdrop, the link-mode root
// with its board and the connect-mode root. Both roots start inactive; starting a level switches
// on the one its mode needs.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "runtime/single_component.h"

class LevelScene : public SingleComponent<LevelScene> {
public:
    static constexpr const char* kName = "SampleScene";
    // Where the board's centre sits, below the middle to leave room for the goals bar.
    static constexpr float kBoardY = -0.1f;

    eng::Ref<eng::GameObject> eliminate;
    eng::Ref<eng::GameObject> connect;
    eng::Ref<eng::SpriteRenderer> back;

    static void Build(eng::Scene& scene);
    // Loads the level's record and switches on the board of its mode.
    static void StartLevel(int levelID);
    // Level 1 of every 150 and every fifth level are played in the connect mode.
    static bool IsConnectLevel(int levelID);
};
