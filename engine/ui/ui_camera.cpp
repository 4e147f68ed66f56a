/*
 * Returns one shared camera, created with unset functions on first use.
 */
#include "engine/ui/ui_camera.h"

namespace eng {

UICamera& UICamera::Main() {
    static UICamera main;
    return main;
}

}  // namespace eng
