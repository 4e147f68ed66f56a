#include "engine/render/draw_list.h"

#include <cstring>
#include <type_traits>

namespace eng {
namespace {

static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 8 * sizeof(float), "Vertex compares as bytes");

template <class T>
bool SameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SameBytes(*a, *b));
}

// Whether a's first vertices are b's, and everything else of the two is the same.
bool SameHead(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.texture != b.texture || a.vertices.size() < b.vertices.size()) return false;
    if (!b.vertices.empty() && std::memcmp(a.vertices.data(), b.vertices.data(), b.vertices.size() * sizeof(Vertex)) != 0)
        return false;
    if (!SameClip(a.clip, b.clip)) return false;
    if (a.kind != DrawCommand::Kind::Text) return true;
    return a.text == b.text && a.fontSize == b.fontSize && SameBytes(a.color, b.color) && SameBytes(a.box, b.box) &&
           a.alignment == b.alignment && a.bold == b.bold && SameBytes(a.outline, b.outline);
}

}  // namespace

bool DrawList::SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.vertices.size() == b.vertices.size() && SameHead(a, b);
}

bool DrawList::SameAs(const DrawList& other) const {
    if (!SameBytes(clearColor, other.clearColor) || commands.size() != other.commands.size()) return false;
    for (size_t i = 0; i < commands.size(); ++i)
        if (!SameCommand(commands[i], other.commands[i])) return false;
    return true;
}

void DrawList::CopyFrom(const DrawList& other) {
    clearColor = other.clearColor;
    commands.resize(other.commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& from = other.commands[i];
        DrawCommand& to = commands[i];
        to.kind = from.kind;
        to.texture.assign(from.texture);
        to.vertices.assign(from.vertices.begin(), from.vertices.end());
        to.text.assign(from.text);
        to.fontSize = from.fontSize;
        to.color = from.color;
        to.box = from.box;
        to.alignment = from.alignment;
        to.bold = from.bold;
        to.outline = from.outline;
        to.clip = from.clip;
    }
}

void DrawList::Clear() {
    rewinding_ = false;
    for (DrawCommand& c : commands) spare_.push_back(std::move(c));
    commands.clear();
}

void DrawList::Rewind() {
    rewinding_ = true;
    cursor_ = 0;
    changed_ = false;
    matching_ = true;
    matched_ = 0;
    lastValid_ = kWhole;
    replacedAt_ = kWhole;
}

void DrawList::Trim() {
    if (!rewinding_) return;
    CompareReplaced();
    FinishLast();
    StopMatching();
    if (cursor_ != commands.size()) changed_ = true;
    rewinding_ = false;
    for (size_t i = cursor_; i < commands.size(); ++i) spare_.push_back(std::move(commands[i]));
    commands.resize(cursor_);
}

DrawCommand& DrawList::Slot() {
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
    return *slot;
}

DrawCommand& DrawList::Add(DrawCommand::Kind kind) {
    DirectWrite();
    if (used() == 0) firstJoins_ = false;
    // Refilling: the command replaced is kept aside until the caller has filled the new one.
    bool replaces = rewinding_ && cursor_ < commands.size();
    if (replaces) {
        std::swap(replaced_, commands[cursor_]);
        replacedAt_ = cursor_;
    } else if (rewinding_) {
        changed_ = true;
    }
    DrawCommand& cmd = Slot();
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
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture && !last.clip) {
            // Joining the command just written directly: it is compared when it is done.
            if (rewinding_ && replacedAt_ == cursor_ - 1) return last;
            DirectWrite();
            if (rewinding_) changed_ = true;  // more vertices for a command laid before
            return last;
        }
    }
    DirectWrite();
    bool first = used() == 0;
    DrawCommand& cmd = Add(DrawCommand::Kind::Triangles);
    cmd.texture = texture;
    firstJoins_ = first;
    return cmd;
}

void DrawList::Splice(const DrawList& piece, uint64_t version) {
    if (!rewinding_) {
        Append(piece);
        return;
    }
    if (matching_ && version != 0 && matched_ < placed_.size() && placed_[matched_].piece == &piece &&
        placed_[matched_].version == version) {
        cursor_ = placed_[matched_].commands;
        lastValid_ = placed_[matched_].lastVertices;
        ++matched_;
        return;
    }
    StopMatching();
    CompareReplaced();
    size_t from = 0;
    if (piece.firstJoins_ && !piece.commands.empty() && cursor_ > 0) {
        const DrawCommand& head = piece.commands.front();
        DrawCommand& last = commands[cursor_ - 1];
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == head.texture && !last.clip && !head.clip) {
            JoinVertices(last, head.vertices);
            from = 1;
        }
    }
    for (size_t i = from; i < piece.commands.size(); ++i) WriteCommand(piece.commands[i], i == 0 && piece.firstJoins_);
    placed_.push_back({&piece, version, cursor_, lastValid_});
}

void DrawList::Append(const DrawList& piece) {
    size_t from = 0;
    if (piece.firstJoins_ && !piece.commands.empty() && !commands.empty()) {
        const DrawCommand& head = piece.commands.front();
        DrawCommand& last = commands.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == head.texture && !last.clip && !head.clip) {
            last.vertices.insert(last.vertices.end(), head.vertices.begin(), head.vertices.end());
            from = 1;
        }
    }
    for (size_t i = from; i < piece.commands.size(); ++i) {
        if (commands.empty()) firstJoins_ = i == 0 && piece.firstJoins_;
        Slot() = piece.commands[i];
    }
}

// Compared before copied: a command equal to the one already in its slot is left there. Only the
// vertices this command lays are compared; any the old one had beyond them go at FinishLast.
void DrawList::WriteCommand(const DrawCommand& src, bool joins) {
    FinishLast();
    if (cursor_ == 0) firstJoins_ = joins;
    if (cursor_ < commands.size()) {
        DrawCommand& slot = commands[cursor_++];
        if (!SameHead(slot, src)) {
            slot = src;
            changed_ = true;
        }
    } else {
        Slot() = src;
        changed_ = true;
    }
    lastValid_ = src.vertices.size();
}

void DrawList::JoinVertices(DrawCommand& last, const std::vector<Vertex>& vertices) {
    size_t base = lastValid_ == kWhole ? last.vertices.size() : lastValid_;
    bool same = last.vertices.size() >= base + vertices.size() &&
                (vertices.empty() ||
                 std::memcmp(last.vertices.data() + base, vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
    if (!same) {
        last.vertices.resize(base);
        last.vertices.insert(last.vertices.end(), vertices.begin(), vertices.end());
        changed_ = true;
    }
    lastValid_ = base + vertices.size();
}

// The command before the cursor takes no more vertices: what it held beyond those laid goes.
void DrawList::FinishLast() {
    if (rewinding_ && cursor_ > 0 && lastValid_ != kWhole) {
        std::vector<Vertex>& v = commands[cursor_ - 1].vertices;
        if (v.size() > lastValid_) {
            v.resize(lastValid_);
            changed_ = true;
        }
    }
    lastValid_ = kWhole;
}

void DrawList::StopMatching() {
    if (!matching_) return;
    matching_ = false;
    placed_.resize(matched_);
}

void DrawList::DirectWrite() {
    if (!rewinding_) return;
    FinishLast();
    StopMatching();
    CompareReplaced();
}

// A command written directly is compared with the one it replaced once the caller is done with it,
// at the next write or at Trim.
void DrawList::CompareReplaced() {
    if (replacedAt_ == kWhole) return;
    if (replacedAt_ >= commands.size() || !SameCommand(commands[replacedAt_], replaced_)) changed_ = true;
    replacedAt_ = kWhole;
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
