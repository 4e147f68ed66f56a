/*
 * Samples the held pointer into a bounded list of world points, oldest first, and hands the list
 * to the line renderer on each update. Without a press the list loses one point per update from
 * its old end.
 */
#include "pointer_trail.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace demo {

using namespace eng;

void PointerTrail::Awake() {
    line_ = gameObject->AddComponent<LineRenderer>();
    line_->startWidth = 0.34f;
    line_->endWidth = 0.06f;  // the newest end is the thin one, so it reads as a tail
    line_->SetColors(Color::Bytes(255, 120, 200, 90), Color::Bytes(255, 255, 255, 230));
    line_->numCapVertices = 6;
    line_->numCornerVertices = 4;
    line_->sortingOrder = 10;
    // Record adds before it trims, so the list briefly holds one point over the limit.
    points_.reserve(kMaxPoints + 1);
}

void PointerTrail::Update() {
    Camera* cam = Camera::main();
    if (Input::GetMouseButtonDown(0)) points_.clear();
    if (cam && Input::GetMouseButton(0)) {
        Vector3 screen = Input::mousePosition();
        // The depth from the camera to the z = 0 plane: a camera at z -10 gives 10.
        screen.z = -cam->transform()->position().z;
        Record(cam->ScreenToWorldPoint(screen));
    } else {
        Retract();
    }
    line_->SetPositions(points_);
}

void PointerTrail::Record(Vector3 world) {
    world.z = 0;
    if (!points_.empty() && Vector3::Distance(points_.back(), world) < kMinStep) return;
    points_.push_back(world);
    if (static_cast<int>(points_.size()) > kMaxPoints) points_.erase(points_.begin());
}

void PointerTrail::Retract() {
    if (!points_.empty()) points_.erase(points_.begin());
}

}  // namespace demo
