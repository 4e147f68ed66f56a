/*
 * Copies a material into an independent instance and looks up its properties, with a fallback for
 * unset ones.
 */
#include "engine/render/material.h"

namespace eng {

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = std::make_shared<Material>(source.shader);
    // "Ball" becomes "Ball (Instance)"; an unnamed source gets no leading space.
    copy->name = source.name.empty() ? std::string("(Instance)") : source.name + " (Instance)";
    copy->mainTexture = source.mainTexture;
    copy->colors_ = source.colors_;
    copy->floats_ = source.floats_;
    return copy;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::color() const {
    auto it = colors_.find("_Color");
    // White leaves colours multiplied by this tint unchanged, where GetColor's clear fallback
    // would blank them.
    return it == colors_.end() ? Color::white() : it->second;
}

}  // namespace eng
