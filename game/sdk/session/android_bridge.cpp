/*
 * Wraps the application identifier as text, so the identifier com.a.b gives Application{com.a.b}.
 */
#include "sdk/session/android_bridge.h"

#include "engine/platform/application.h"

namespace sessionsdk {

std::string AndroidBridge::CurrentApplication() { return "Application{" + eng::Application::identifier() + "}"; }

}  // namespace sessionsdk
