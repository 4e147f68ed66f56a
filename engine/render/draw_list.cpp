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

struct DrawList::Refill {
    // Where a spliced piece lay in the list: from the command at start (joining the one before,
    // which then held prevValid vertices of this frame) up to end, whose last command held
    // lastVertices vertices when it was done (a following piece may have joined more).
    struct Placed {
        const DrawList* piece;
        uint64_t version;
        size_t start;
        size_t prevValid;
        bool joined;
        size_t end;
        size_t lastVertices;
    };
    std::vector<Placed> placed;   // the last refill's pieces, in order
    std::vector<Placed> placing;  // this one's
    size_t next = 0;              // the piece of the last refill expected next
    bool lastKept = false;        // the last piece spliced was kept in place
    size_t prefix = 0;            // pieces kept in place before any that was not
    bool inPrefix = false;
    DrawCommand replaced;         // the command the last direct Add wrote over
    size_t replacedAt = kWhole;
};

DrawList::DrawList() = default;
DrawList::~DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;

DrawList::DrawList(const DrawList& other)
    : commands(other.commands), clearColor(other.clearColor), firstJoins_(other.firstJoins_) {}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    commands = other.commands;
    clearColor = other.clearColor;
    firstJoins_ = other.firstJoins_;
    cursor_ = 0;
    lastValid_ = kWhole;
    rewinding_ = false;
    changed_ = false;
    refill_.reset();  // its records describe the commands just replaced
    return *this;
}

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

void DrawList::StartRefill() {
    rewinding_ = true;
    cursor_ = 0;
    changed_ = false;
    lastValid_ = kWhole;
}

void DrawList::Rewind() {
    StartRefill();
    if (!refill_) refill_ = std::make_unique<Refill>();
    Refill& r = *refill_;
    r.placing.clear();
    r.prefix = 0;
    r.inPrefix = true;
    r.next = 0;
    r.lastKept = true;  // nothing before the first piece
    r.replacedAt = kWhole;
}

void DrawList::Reuse() {
    StartRefill();
    refill_.reset();  // rewritten without notes, the list has no record of its pieces
}

void DrawList::Trim() {
    if (!rewinding_) return;
    CompareReplaced();
    FinishLast();
    if (refill_) {
        Refill& r = *refill_;
        if (r.inPrefix) r.placed.resize(r.prefix);  // every piece was kept: the record stands
        else std::swap(r.placed, r.placing);
    }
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
    bool replaces = refill_ && rewinding_ && cursor_ < commands.size();
    if (replaces) {
        std::swap(refill_->replaced, commands[cursor_]);
        refill_->replacedAt = cursor_;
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
            if (JoinsDirectWrite()) return last;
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
    if (!refill_) {  // no notes to keep: only the commands are written
        Lay(piece);
        return;
    }
    if (KeepsPlace(piece, version)) return;
    Refill& r = *refill_;
    r.lastKept = false;
    // Redrawn in its place, or one piece before it went: the pieces after it may still match.
    if (r.next < r.placed.size() && r.placed[r.next].piece == &piece) ++r.next;
    else if (r.next + 1 < r.placed.size() && r.placed[r.next + 1].piece == &piece) r.next += 2;
    CompareReplaced();
    Refill::Placed at{&piece, version, cursor_, lastValid_, false, 0, 0};
    at.joined = Lay(piece);
    at.end = cursor_;
    at.lastVertices = lastValid_;
    LeavePrefix();
    r.placing.push_back(at);
}

// Writes the piece's commands at the cursor; whether its first joined the command before it.
bool DrawList::Lay(const DrawList& piece) {
    size_t from = 0;
    if (piece.firstJoins_ && !piece.commands.empty() && cursor_ > 0) {
        const DrawCommand& head = piece.commands.front();
        DrawCommand& last = commands[cursor_ - 1];
        if (Joins(last, head)) {
            JoinVertices(last, head.vertices);
            from = 1;
        }
    }
    for (size_t i = from; i < piece.commands.size(); ++i) WriteCommand(piece.commands[i], i == 0 && piece.firstJoins_);
    return from == 1;
}

// The same version of the piece that came next last time, starting where it started then: its
// commands are still in place. A piece that joined the command before it also needs that command
// to end where it ended then, since its vertices follow.
bool DrawList::KeepsPlace(const DrawList& piece, uint64_t version) {
    Refill& r = *refill_;
    if (version == 0 || r.next >= r.placed.size()) return false;
    const Refill::Placed& p = r.placed[r.next];
    if (p.piece != &piece || p.version != version || p.start != cursor_) return false;
    // After a piece kept too, everything before this one is as it was last time, the command it
    // may join included; otherwise whether it joins depends on the command now before it.
    if (!r.lastKept) {
        bool joins = piece.firstJoins_ && !piece.commands.empty() && cursor_ > 0 && Joins(commands[cursor_ - 1], piece.commands.front());
        if (joins != p.joined) return false;
        if (p.joined && (lastValid_ == kWhole || lastValid_ != p.prevValid)) return false;
        if (!p.joined && p.end == p.start) {  // lays nothing: what comes before it stays open
            LeavePrefix();
            r.placing.push_back({&piece, version, cursor_, lastValid_, false, cursor_, lastValid_});
            ++r.next;
            return true;
        }
        if (!p.joined) FinishLast();
    }
    cursor_ = p.end;
    lastValid_ = p.lastVertices;
    if (r.inPrefix && r.next == r.prefix) {
        ++r.prefix;
    } else {
        LeavePrefix();
        r.placing.push_back(p);
    }
    ++r.next;
    r.lastKept = true;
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
    Refill& r = *refill_;
    if (!r.inPrefix) return;
    r.inPrefix = false;
    r.placing.assign(r.placed.begin(), r.placed.begin() + static_cast<std::ptrdiff_t>(r.prefix));
}

void DrawList::DirectWrite() {
    if (!rewinding_) return;
    if (refill_) refill_->lastKept = false;
    FinishLast();
    CompareReplaced();
}

// A command written directly is compared with the one it replaced once the caller is done with it,
// at the next write or at Trim.
void DrawList::CompareReplaced() {
    if (!refill_ || refill_->replacedAt == kWhole) return;
    Refill& r = *refill_;
    if (r.replacedAt >= commands.size() || !SameCommand(commands[r.replacedAt], r.replaced)) changed_ = true;
    r.replacedAt = kWhole;
}

// Triangles extending the command a direct Add is still filling: it is compared once it is done.
bool DrawList::JoinsDirectWrite() const {
    return rewinding_ && refill_ && cursor_ > 0 && refill_->replacedAt == cursor_ - 1;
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
