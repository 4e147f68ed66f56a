/*
 * Multiplies both cameras' current sizes by a factor chosen from the board's larger side.
 */
#include "level/camera_manager.h"

float CameraManager::SizeFactor(int max) {
    if (max >= 9) return 1.5f;
    if (max >= 7) return 1.3f;
    return 1;
}

void CameraManager::UpdateCameraSize(int max) {
    const float factor = SizeFactor(max);
    if (factor == 1) return;
    // The current size is scaled, so a second call compounds: 1.5 twice gives 2.25.
    if (eng::Camera* cam = mainCam.get()) cam->orthographicSize *= factor;
    if (eng::Camera* cam = uiCam.get()) cam->orthographicSize *= factor;
}
