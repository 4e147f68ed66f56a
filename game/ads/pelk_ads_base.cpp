/*
 * Turns a JSON text resource into the settings object on the first Setting() call and returns the
 * same pointer afterwards, so a change made through it is seen by later callers.
 */
#include "ads/pelk_ads_base.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/platform/json_mapper.h"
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
    // A missing resource, a parse failure and an exception from FromJson end in the one handler
    // below. Setting() stores the defaults it returns like a good result, so a failed load is not
    // retried.
    try {
        std::string why;
        auto doc = eng::JsonMapper::ParseObject(ReadShippedText(kResource), &why);
        if (!doc) throw std::runtime_error(std::string(kResource) + ": " + why);
        return Pelk::AdsInfoSetting::FromJson(*doc);
    } catch (const std::exception& e) {
        eng::Debug::LogError("ads.setting", std::string("Error Pelk Setting ") + e.what());
        return {};
    }
}
