#pragma once
// The game's one haptic call, the light tap, and the process-wide haptic switch. The switch is on
// when the application starts and mirrors the profile's isHapticOn from the moment the profile is
// loaded; the settings toggle changes both.
class Haptics {
public:
    // A light impact on the plug-in; nothing while the switch is off or inside the editor.
    static void LightTap();
    static void SetOn(bool on);
    static bool isOn();
};
