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

// Whether a piece's first command, started by Triangles, joins the command before it.
bool Joins(const DrawCommand& last, const DrawCommand& head) {
    return last.kind == DrawCommand::Kind::Triangles && last.texture == head.texture && !last.clip && !head.clip;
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
        to.vertices.assign(from.vertices.begin(), from.vertices.end());
        CopyAllButVertices(to, from);
    }
}

// Assigning into buffers the command already holds.
void DrawList::CopyAllButVertices(DrawCommand& to, const DrawCommand& from) {
    to.kind = from.kind;
    to.texture.assign(from.texture);
    to.text.assign(from.text);
    to.fontSize = from.fontSize;
    to.color = from.color;
    to.box = from.box;
    to.alignment = from.alignment;
    to.bold = from.bold;
    to.outline = from.outline;
    to.clip = from.clip;
}

void DrawList::Clear() {
    rewinding_ = false;
    for (DrawCommand& c : commands) spare_.push_back(std::move(c));
    commands.clear();
}

void DrawList::Rewind() {
    rewinding_ = true;
    tracking_ = true;
    cursor_ = 0;
    changed_ = false;
    placing_.clear();
    prefix_ = 0;
    inPrefix_ = true;
    next_ = 0;
    lastKept_ = true;  // nothing before the first piece
    lastValid_ = kWhole;
    replacedAt_ = kWhole;
}

void DrawList::Reuse() {
    Rewind();
    tracking_ = false;
}

void DrawList::Trim() {
    if (!rewinding_) return;
    CompareReplaced();
    FinishLast();
    if (inPrefix_) placed_.resize(prefix_);  // every piece was kept: the record stands
    else std::swap(placed_, placing_);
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
    bool replaces = tracking_ && rewinding_ && cursor_ < commands.size();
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
    if (KeepsPlace(piece, version)) return;
    lastKept_ = false;
    // Redrawn in its place, or one piece before it went: the pieces after it may still match.
    if (next_ < placed_.size() && placed_[next_].piece == &piece) ++next_;
    else if (next_ + 1 < placed_.size() && placed_[next_ + 1].piece == &piece) next_ += 2;
    CompareReplaced();
    Placed at{&piece, version, cursor_, lastValid_, false, 0, 0};
    size_t from = 0;
    if (piece.firstJoins_ && !piece.commands.empty() && cursor_ > 0) {
        const DrawCommand& head = piece.commands.front();
        DrawCommand& last = commands[cursor_ - 1];
        if (Joins(last, head)) {
            JoinVertices(last, head.vertices);
            from = 1;
            at.joined = true;
        }
    }
    for (size_t i = from; i < piece.commands.size(); ++i) WriteCommand(piece.commands[i], i == 0 && piece.firstJoins_);
    at.end = cursor_;
    at.lastVertices = lastValid_;
    LeavePrefix();
    placing_.push_back(at);
}

// The same version of the piece that came next last time, starting where it started then: its
// commands are still in place. A piece that joined the command before it also needs that command
// to end where it ended then, since its vertices follow.
bool DrawList::KeepsPlace(const DrawList& piece, uint64_t version) {
    if (version == 0 || next_ >= placed_.size()) return false;
    const Placed& p = placed_[next_];
    if (p.piece != &piece || p.version != version || p.start != cursor_) return false;
    // After a piece kept too, everything before this one is as it was last time, the command it
    // may join included; otherwise whether it joins depends on the command now before it.
    if (!lastKept_) {
        bool joins = piece.firstJoins_ && !piece.commands.empty() && cursor_ > 0 && Joins(commands[cursor_ - 1], piece.commands.front());
        if (joins != p.joined) return false;
        if (p.joined && (lastValid_ == kWhole || lastValid_ != p.prevValid)) return false;
        if (!p.joined && p.end == p.start) {  // lays nothing: what comes before it stays open
            LeavePrefix();
            placing_.push_back({&piece, version, cursor_, lastValid_, false, cursor_, lastValid_});
            ++next_;
            return true;
        }
        if (!p.joined) FinishLast();
    }
    cursor_ = p.end;
    lastValid_ = p.lastVertices;
    if (inPrefix_ && next_ == prefix_) {
        ++prefix_;
    } else {
        LeavePrefix();
        placing_.push_back(p);
    }
    ++next_;
    lastKept_ = true;
    return true;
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
            OverwriteHead(slot, src);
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
        OverwriteVertices(last.vertices, base, vertices);
        changed_ = true;
    }
    lastValid_ = base + vertices.size();
}

// Writes vertices at `at`, leaving any after them: they may belong to a piece that joins later
// and is kept where it was; FinishLast drops them otherwise.
void DrawList::OverwriteVertices(std::vector<Vertex>& into, size_t at, const std::vector<Vertex>& vertices) {
    if (into.size() < at + vertices.size()) into.resize(at + vertices.size());
    std::copy(vertices.begin(), vertices.end(), into.begin() + static_cast<std::ptrdiff_t>(at));
}

void DrawList::OverwriteHead(DrawCommand& slot, const DrawCommand& src) {
    if (slot.vertices.size() <= src.vertices.size()) {
        slot = src;
        return;
    }
    OverwriteVertices(slot.vertices, 0, src.vertices);
    CopyAllButVertices(slot, src);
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

// While every piece so far was kept where it lay, the new record is the old one's beginning; the
// first that is not starts a record of its own.
void DrawList::LeavePrefix() {
    if (!inPrefix_) return;
    inPrefix_ = false;
    placing_.assign(placed_.begin(), placed_.begin() + static_cast<std::ptrdiff_t>(prefix_));
}

void DrawList::DirectWrite() {
    if (!rewinding_) return;
    lastKept_ = false;
    FinishLast();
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
