/*
 * Current() falls back to a view that does nothing, so callers need no null check.
 */
#include "ads/ads_debug_view.h"

namespace {
AdsDebugView gSilent;
AdsDebugView* gView = nullptr;
}  // namespace

AdsDebugView& AdsDebugView::Current() { return gView ? *gView : gSilent; }
void AdsDebugView::Use(AdsDebugView* view) { gView = view; }
