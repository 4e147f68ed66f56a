#pragma once
// What the debug panel is told about the ad timers; no rule depends on it. The panel installs
// itself with Use() while it exists.
class AdsDebugView {
public:
    virtual ~AdsDebugView() = default;
    virtual void setInterTime() {}
    virtual void SetBannerTime() {}
    virtual void UpdateForceTimeInterval(float /*t*/) {}

    static AdsDebugView& Current();
    // Null restores the silent default; the caller keeps ownership.
    static void Use(AdsDebugView* view);
};
