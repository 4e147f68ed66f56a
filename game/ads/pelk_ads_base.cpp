#include "ads/pelk_ads_base.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/resources/resources.h"

namespace {
constexpr const char* kResource = "Pelk/AdsSetting";

std::string ReadShippedText(const std::string& path) {
    auto asset = eng::Resources::LoadText(path);
    if (!asset) throw std::runtime_error("resource not found: " + path);
    return asset->text;
}
}  // namespace

Pelk::AdsInfoSetting* PelkAdsBase::Setting() {
    if (!_setting) _setting = std::make_unique<Pelk::AdsInfoSetting>(Load());
    return _setting.get();
}

Pelk::AdsInfoSetting PelkAdsBase::Load() {
    try {
        return Pelk::AdsInfoSetting::FromJson(nlohmann::json::parse(ReadShippedText(kResource)));
    } catch (const std::exception& e) {
        eng::Debug::LogError("ads.setting", std::string("Error Pelk Setting ") + e.what());
        return {};
    }
}
