#pragma once
// Widens the board and interface cameras for large boards.
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "runtime/single_component.h"

class CameraManager : public SingleComponent<CameraManager> {
public:
    eng::Ref<eng::Camera> mainCam;
    eng::Ref<eng::Camera> uiCam;

    // max is the larger side of the board: 9 or more widens by 1.5, 7 or 8 by 1.3.
    void UpdateCameraSize(int max);
    static float SizeFactor(int max);
};
