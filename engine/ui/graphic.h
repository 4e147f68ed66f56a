#pragma once
// Base of everything a canvas draws and hits.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/core/rect_transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_draw_context.h"

namespace eng {

class Canvas;

class Graphic : public Component {
public:
    Marked<Color> color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Extra colour set by selectables and toggles (pressed tint, hidden check mark).
    Color tint() const { return tint_; }
    void SetTint(Color c) {
        if (tint_ == c) return;
        tint_ = c;
        ChangeMarks::Mark(this);
    }

    // Appends this graphic's geometry in screen pixels.
    virtual void Append(DrawList& list, const UIDrawContext& ctx) const;
    virtual bool Raycast(Vector2 screen, const UIDrawContext& ctx) const;

protected:
    // Rect-local quad with corners bottom-left, top-left, top-right, bottom-right.
    static void AddQuad(std::vector<Vertex>& out, Rect r, Vector2 uvMin, Vector2 uvMax, Color c);
    // Triangles in rect-local space; uv v runs down the texture.
    virtual void BuildMesh(std::vector<Vertex>& out, Color c) const;
    virtual std::string Texture() const { return {}; }

private:
    Color tint_ = Color::white();
};

}  // namespace eng
