#include "engine/render/draw_list.h"

namespace eng {

void DrawList::Clear() {
    rewinding_ = false;
    for (DrawCommand& c : commands) spare_.push_back(std::move(c));
    commands.clear();
}

void DrawList::Rewind() {
    rewinding_ = true;
    cursor_ = 0;
}

void DrawList::Trim() {
    if (!rewinding_) return;
    rewinding_ = false;
    for (size_t i = cursor_; i < commands.size(); ++i) spare_.push_back(std::move(commands[i]));
    commands.resize(cursor_);
}

DrawCommand& DrawList::Add(DrawCommand::Kind kind) {
    DrawCommand* slot;
    if (rewinding_ && cursor_ < commands.size()) {
        slot = &commands[cursor_];
    } else if (spare_.empty()) {
        slot = &commands.emplace_back();
    } else {
        slot = &commands.emplace_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    if (rewinding_) ++cursor_;
    DrawCommand& cmd = *slot;
    cmd.kind = kind;
    cmd.texture.clear();
    cmd.vertices.clear();
    cmd.text.clear();
    cmd.fontSize = 32;
    cmd.color = Color::white();
    cmd.box = {};
    cmd.alignment = TextAnchor::MiddleCenter;
    cmd.bold = false;
    cmd.outline = Color::clear();
    cmd.clip.reset();
    return cmd;
}

DrawCommand& DrawList::Triangles(const std::string& texture) {
    if (used() > 0) {
        DrawCommand& last = Last();
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture && !last.clip) return last;
    }
    DrawCommand& cmd = Add(DrawCommand::Kind::Triangles);
    cmd.texture = texture;
    return cmd;
}

size_t DrawList::triangleCount() const {
    size_t n = 0;
    for (size_t i = 0, end = rewinding_ ? cursor_ : commands.size(); i < end; ++i)
        if (commands[i].kind == DrawCommand::Kind::Triangles) n += commands[i].vertices.size() / 3;
    return n;
}

void DrawList::Scale(float k) {
    auto scaled = [k](Rect r) { return Rect{r.x * k, r.y * k, r.width * k, r.height * k}; };
    for (DrawCommand& cmd : commands) {
        for (Vertex& v : cmd.vertices) v.position = {v.position.x * k, v.position.y * k};
        cmd.box = scaled(cmd.box);
        cmd.fontSize *= k;
        if (cmd.clip) cmd.clip = scaled(*cmd.clip);
    }
}

void DrawList::AddQuad(const std::string& texture, const Vector2 c[4], const Vector2 uvMin, const Vector2 uvMax,
                       Color color) {
    DrawCommand& cmd = Add(DrawCommand::Kind::Triangles);
    cmd.texture = texture;
    Vertex bl{c[0], {uvMin.x, uvMax.y}, color};
    Vertex tl{c[1], {uvMin.x, uvMin.y}, color};
    Vertex tr{c[2], {uvMax.x, uvMin.y}, color};
    Vertex br{c[3], {uvMax.x, uvMax.y}, color};
    cmd.vertices.insert(cmd.vertices.end(), {bl, tl, tr, bl, tr, br});
}

}  // namespace eng
