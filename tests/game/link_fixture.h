#pragma once
// A level scene with a live link-mode board: cameras, the HUD with its side bars, the game flow,
// sounds, and the board root with its pointer input and line. Balls are dragged through the
// headless backend at their screen positions.
#include <string>
#include <utility>
#include <vector>

#include "board/ball_manager.h"
#include "board/draw_line.h"
#include "board/eliminate.h"
#include "board/gradien.h"
#include "board/booster_templates.h"
#include "board/link_templates.h"
#include "board/static_def.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/layer_mask.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "level_flow_fixture.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/music_mgr.h"
#include "scenes/game_templates.h"

namespace linktest {

// Level codes of the board templates.
constexpr int B = 0, G = 1, O = 2, P = 3, R = 4, PEARL = 5;

using Cell = std::pair<int, int>;  // row, column

// Codes row by row from the bottom: a backdrop in which no two neighbours share a colour, with
// `blue` cells set to Bule and `put` cells to their own codes.
inline std::vector<int> Cells(int rows, int columns, const std::vector<Cell>& blue,
                              const std::vector<std::pair<Cell, int>>& put = {}) {
    constexpr int kBack[4] = {G, O, P, R};
    std::vector<int> v(static_cast<size_t>(rows * columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) v[static_cast<size_t>(r * columns + c)] = kBack[(r % 2) * 2 + c % 2];
    for (Cell c : blue) v[static_cast<size_t>(c.first * columns + c.second)] = B;
    for (auto& [c, code] : put) v[static_cast<size_t>(c.first * columns + c.second)] = code;
    return v;
}

class LinkTest : public flowtest::LevelFlowTest {
protected:
    LinkTest() : host(engine) {
        RegisterGameTemplates();
        RegisterLinkTemplates();
        RegisterBoosterTemplates();
        eng::Random::InitState(7);
    }

    // A special level with a red goal out of reach: `cells` lists the codes row by row from the
    // bottom row.
    static Level Board(int rows, int columns, std::vector<int> cells, int moves = 20) {
        Level l = LinkLevel(moves);
        l.redBallCount = 999;
        l.rowNum = rows;
        l.columNum = columns;
        l.isSpecialLevel = true;
        l.ballsList = std::move(cells);
        return l;
    }

    void Play(int number, const Level& level) {
        auto* camObj = eng::GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform()->SetPosition({0, 0, -10});
        cam = camObj->AddComponent<eng::Camera>();
        cam->orthographicSize = 6;
        eng::GameObject::Create("Sound")->AddComponent<MusicMgr>();
        root = eng::GameObject::Create("Eliminate");
        root->SetActive(false);
        root->transform()->SetPosition({0, -0.35f, 0});
        auto* back = eng::GameObject::Create("Back", root->transform());
        back->layer = eng::LayerMask::Back;
        back->AddComponent<eng::BoxCollider2D>()->size = {14, 20};
        board = root->AddComponent<BallManager>();
        for (const std::string& path : LinkBallTemplatePaths())
            board->allBallType.push_back(eng::PrefabRegistry::Find(path));
        AttachLinkInput(root);
        StartLevel(number, level);
        BuildSideBars(hud);
        gm->eliminate = root;
        root->SetActive(true);
        Step(2);
        log.clear();
    }

    Ball* At(int row, int column) const { return board->BallAt(row, column); }
    eng::Vector2 ScreenOf(eng::Vector3 world) const {
        eng::Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    eng::Vector2 ScreenOf(Cell c) const { return ScreenOf(At(c.first, c.second)->transform()->position()); }

    // Presses the first cell and moves over the others, a frame each; the pointer stays down.
    void Drag(const std::vector<Cell>& cells) {
        host.PointerDown(ScreenOf(cells.front()));
        Step(1);
        for (size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i]);
    }
    void MoveTo(Cell c) {
        host.PointerMove(ScreenOf(c));
        Step(1);
    }
    void Release() {
        host.PointerUp();
        Step(1);
    }

    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const eng::PlayedSound& p : engine.System<eng::AudioSystem>().played()) out.push_back(p.clip);
        return out;
    }
    std::string LastSound() {
        auto s = Sounds();
        return s.empty() ? "" : s.back();
    }
    std::vector<std::string> SoundsSince(size_t from) {
        auto s = Sounds();
        return {s.begin() + static_cast<long>(std::min(from, s.size())), s.end()};
    }

    size_t ChainSize() const { return board->chooseList.size(); }
    static bool Chosen(const Ball* b) { return b && b->animator && b->animator->GetBool("isChoose"); }
    int Moves() const { return gm->player->currentMove; }

    eng::HeadlessHost host;
    eng::Camera* cam = nullptr;
    eng::GameObject* root = nullptr;
    BallManager* board = nullptr;
};

}  // namespace linktest
