#pragma once
// Loads the advertisement settings once and shares them with every reader.
#include <memory>

#include "ads/ads_info_setting.h"

class PelkAdsBase {
public:
    static inline std::unique_ptr<Pelk::AdsInfoSetting> _setting;
    static inline std::unique_ptr<PelkAdsBase> _instance;  // kept for the settings' owner; unused

    // Never null: an unreadable resource is logged and the new-asset values are used, so the
    // ads manager and the loading screen can always go on.
    static Pelk::AdsInfoSetting* Setting();

private:
    static Pelk::AdsInfoSetting Load();
};
