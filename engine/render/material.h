#pragma once
// A bag of named shader properties. Renderers share one until material() is asked for, which
// gives that renderer its own copy (so animating one ball's colour leaves the others alone).
// It is an engine object, so tweens can target it and be killed with it.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/marked.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class Material : public Object {
public:
    explicit Material(std::string shaderName = "Sprites/Default") : shader(std::move(shaderName)) {}
    static std::shared_ptr<Material> Instantiate(const Material& source);

    std::string name;
    Marked<std::string> shader;
    Marked<std::string> mainTexture;  // empty: the renderer's own sprite, or untextured

    void SetColor(const std::string& property, Color value) {
        colors_[property] = value;
        ChangeMarks::Mark();
    }
    // Unknown properties read as clear black / 0, as an unset shader value does.
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) {
        floats_[property] = value;
        ChangeMarks::Mark();
    }
    float GetFloat(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }
    bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }
    bool HasProperty(const std::string& property) const { return HasColor(property) || HasFloat(property); }

    // The main tint ("_Color"), white when unset.
    Color color() const;
    void SetColorMain(Color value) { SetColor("_Color", value); }

private:
    std::unordered_map<std::string, Color> colors_;
    std::unordered_map<std::string, float> floats_;
};

}  // namespace eng
