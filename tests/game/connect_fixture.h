#pragma once
// A connect level as the level start builds it: the HUD, the game flow, a world camera and the
// connect root, driven by scripted pointer input on the headless backend in world coordinates.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/ball.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "level/camera_controller.h"
#include "level/connect/ball_connect.h"
#include "level/connect/connect_templates.h"
#include "level/connect/draw_connect.h"
#include "level_flow_fixture.h"
#include "level_ui/enter_panel.h"
#include "scenes/game_templates.h"

namespace connecttest {

// One stored solution path, in world points from its first ball to its second.
struct Route {
    EColor_Type kind;
    std::vector<eng::Vector3> points;
};

class ConnectTest : public flowtest::LevelFlowTest {
protected:
    ConnectTest() : host(engine) {
        RegisterGameTemplates();  // the ball looks and selection effects the boards use
        RegisterConnectTemplates();
    }

    // Starts level `number` with its shipped record, or with `level` when given.
    void Play(int number, const Level* level = nullptr, eng::Vector3 rootAt = {}) {
        auto* camGo = eng::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<eng::Camera>()->orthographicSize = CameraController::SizeFor(engine.screenSize);
        root = BuildConnectRoot();
        root->transform()->SetPosition(rootAt);
        draw = root->GetComponent<DrawConnect>();
        const Level record = level ? *level : LevelManager::ReadLevel(number);
        user().curLevel = number;
        eng::GameObject::Create("Pool")->AddComponent<PoolMgr>();
        eng::GameObject::Create("Res")->AddComponent<ResMgr>();
        hud = BuildLevelHud(eng::SceneManager::GetActiveScene());
        bm = Global::Object::battleMain.get();
        gm = BuildGameFlow(nullptr, root);
        LevelManager::Instance()->currentlevelData = record;
        gm->StartGame();
        bm->enterPanel->Show(record.levelDiff);
        host.StepSeconds(bm->enterPanel->TotalDuration() + 0.1);  // until the HUD takes over
        // Level 1's first visit opens the guide, which holds the board until it is closed.
        if (bm->guidePanel && bm->guidePanel->isShown()) bm->guidePanel->btnClose->onClick.Invoke();
    }

    Player& player() { return *gm->player; }

    bool LoggedText(const std::string& text) const {
        for (const auto& m : log)
            if (m.text == text) return true;
        return false;
    }
    // Objects named "Line" that are finished (baked onto the "Line" layer) or still being drawn.
    int FinishedLines() {
        int n = 0;
        for (eng::GameObject* go : Named("Line")) n += go->layer == eng::LayerMask::Line;
        return n;
    }
    int UnfinishedLines() { return static_cast<int>(Named("Line").size()) - FinishedLines(); }

    std::vector<Ball*> Balls() const {
        std::vector<Ball*> out;
        for (Ball* b : root->GetComponentsInChildren<Ball>())
            if (b->GetComponent<BallConnect>()) out.push_back(b);
        return out;
    }
    static eng::Vector3 At(const Ball* b) { return b->transform()->position(); }

    eng::Vector2 Screen(eng::Vector3 world) const {
        eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Down(eng::Vector3 w) {
        host.PointerDown(Screen(w));
        host.StepFrames(1);
    }
    void MoveTo(eng::Vector3 w) {
        host.PointerMove(Screen(w));
        host.StepFrames(1);
    }
    void Up() {
        host.PointerUp();
        host.StepFrames(1);
    }
    // Press at the first point, one frame per further point, release.
    void Stroke(const std::vector<eng::Vector3>& points) {
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
        Up();
    }

    // Live objects named `name` in the scene (active or not).
    int CountLive(const std::string& name, bool activeOnly = true) {
        int n = 0;
        for (eng::GameObject* go : AllObjects())
            if (go->name == name && (!activeOnly || go->activeInHierarchy())) ++n;
        return n;
    }
    std::vector<eng::GameObject*> Named(const std::string& name) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* go : AllObjects())
            if (go->name == name && go->activeInHierarchy()) out.push_back(go);
        return out;
    }
    std::vector<eng::GameObject*> AllObjects() {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* r : engine.RootObjects(&engine.activeScene())) Collect(r, out);
        return out;
    }

    // The stored solution of a slot's board.
    static std::vector<Route> Solution(int slot) {
        auto text = eng::Resources::LoadText("draw/Level" + std::to_string(slot));
        std::vector<Route> routes;
        if (!text) return routes;
        auto j = nlohmann::json::parse(text->text);
        const auto& lat = j["lattice"];
        float x0 = lat["x0"], y0 = lat["y0"], spacing = lat["spacing"];
        for (const auto& path : j["solution"]) {
            Route r{*ParseColorType(path["kind"].get<std::string>()), {}};
            for (const auto& cell : path["cells"])
                r.points.push_back({x0 + cell[1].get<float>() * spacing, y0 + cell[0].get<float>() * spacing, 0});
            routes.push_back(std::move(r));
        }
        return routes;
    }

    eng::HeadlessHost host;
    eng::GameObject* root = nullptr;
    DrawConnect* draw = nullptr;

private:
    static void Collect(eng::GameObject* go, std::vector<eng::GameObject*>& out) {
        out.push_back(go);
        for (eng::Transform* c : go->transform()->children()) Collect(c->gameObject, out);
    }
};

}  // namespace connecttest
