#include "runtime/haptics.h"

#include "engine/platform/application.h"
#include "sdk/haptics/haptics_plugin.h"

// The plug-in's own global switch is the one switch, so nothing else can get out of step with it.
void Haptics::LightTap() {
    if (!isOn() || eng::Application::isEditor()) return;
    hapticsdk::HapticsPlugin::LightImpact();
}

void Haptics::SetOn(bool on) { hapticsdk::HapticsPlugin::SetHapticsActive(on); }
bool Haptics::isOn() { return hapticsdk::HapticsPlugin::HapticsActive(); }
