#pragma once
// The shop's daily clock: once a day the free pack comes back, and it stays on offer for half an
// hour from the player's first visit to the shop in that day. The home's period clock runs
// Tick every frame (after its task half); the shop page asks CheckShopUpdate when it is shown.
#include <cstdint>

#include "engine/platform/date_time.h"

class UserData;

class ShopRefresh {
public:
    static constexpr double shopfreshTime = 86400;  // seconds from one refresh to the next
    static constexpr int64_t DAILY_WINDOW = 1800;   // seconds the pack stays on offer after the first visit
    static constexpr const char* PREF_KEY = "ShopFrensh";

    // 1 once the first visit of this period started the pack's half hour (the preference's copy).
    static inline int canShopFrensh = 0;
    // The half hour has run out this session and the pack's row is away.
    static inline bool isDailyHide = false;

    // Refreshes when a day has passed; false while the half hour of this period has run out (the
    // pack's row stays away), true otherwise.
    static bool CheckShopUpdate();
    // The shop half of the period clock's frame: the countdown, the row leaving at the end of the
    // half hour, the refresh a day on. Safe to run more than once a frame.
    static void Tick();
    // The first visit of a period starts the half hour and the day from now.
    static void StartWindow();
    // A new day: one pack, the half hour waiting for the next visit, the shop page shown afresh.
    static void Refresh();

    // Seconds since the period began, or -1 when the clock was set back (the period then starts
    // again from now, so turning the clock back never brings a new pack).
    static int64_t Elapsed(UserData& user);
};
