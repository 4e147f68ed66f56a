/*
 * Compares two draw lists and returns the boxes of the screen that must be drawn again. Damage
 * strips the commands that match at both ends, turns the rest into bounding boxes, joins these
 * into a few regions, then rounds them outward and clips them to the screen. It keeps no state
 * between calls, so the caller has to pass the list that really produced the current picture.
 */
#include "engine/backend/sdl/damage_tracker.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Filtering reads a texel or so past an edge; the margin keeps the seam inside the redraw.
constexpr float kMargin = 2;

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

float Area(const Rect& r) { return r.width * r.height; }

// Joins the two regions whose union grows least, until few enough are left.
void MergeDown(std::vector<Rect>& regions, size_t most) {
    while (regions.size() > most) {
        size_t bi = 0, bj = 1;
        float best = 1e30f;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                // What the union adds beyond both boxes: two 10x10 boxes in a row with a gap of 10
                // give 300 - 100 - 100 = 100. For overlapping boxes it can be negative, which
                // favours joining them.
                float growth = Area(Union(regions[i], regions[j])) - Area(regions[i]) - Area(regions[j]);
                if (growth < best) best = growth, bi = i, bj = j;
            }
        regions[bi] = Union(regions[bi], regions[bj]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

// A new changed box joins a region it overlaps; otherwise it starts one.
void AddBox(std::vector<Rect>& regions, const Rect& r) {
    if (r.width <= 0 || r.height <= 0) return;
    for (Rect& g : regions)
        if (DamageTracker::Overlap(g, r)) {
            g = Union(g, r);
            return;
        }
    regions.push_back(r);
    MergeDown(regions, 2 * DamageTracker::kMaxRegions);
}

// Grows the box by the margin and rounds outward to whole pixels: 10.4 to 20.2 becomes 8 to 23.
Rect Snap(const Rect& r) {
    float x0 = std::floor(r.xMin() - kMargin), y0 = std::floor(r.yMin() - kMargin);
    return {x0, y0, std::ceil(r.xMax() + kMargin) - x0, std::ceil(r.yMax() + kMargin) - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

bool DamageTracker::Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

Rect DamageTracker::Bounds(const DrawCommand& cmd) {
    Rect r;
    if (cmd.kind == DrawCommand::Kind::Text) {
        // Glyphs may run past a box narrower than the text; the outline adds a few pixels.
        float grow = std::max(cmd.box.width, cmd.fontSize * static_cast<float>(cmd.text.size()));
        // The box gains its own height plus a font size above and below: a 60x30 box with 5 bytes
        // of text at size 20 has grow 100 and gives 260x130.
        r = {cmd.box.x - grow, cmd.box.y - cmd.box.height - cmd.fontSize, cmd.box.width + 2 * grow,
             3 * cmd.box.height + 2 * cmd.fontSize};
    } else {
        if (cmd.vertices.empty()) return {};
        float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
        for (const Vertex& v : cmd.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return cmd.clip ? Intersect(r, *cmd.clip) : r;
}

std::optional<std::vector<Rect>> DamageTracker::Damage(const DrawList& before, const DrawList& after, Vector2 screen) {
    if (!(before.clearColor == after.clearColor) || before.commands.empty()) return std::nullopt;
    const auto& a = before.commands;
    const auto& b = after.commands;
    size_t head = 0, n = std::min(a.size(), b.size());
    while (head < n && DrawList::SameCommand(a[head], b[head])) ++head;
    // The tail may not reach into the head, or a command of the shorter list could be matched
    // twice. Going from A B C to A X B C gives head 1 and tail 2, leaving only X.
    size_t tail = 0;
    while (tail < n - head && DrawList::SameCommand(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) ++tail;
    std::vector<Rect> regions;
    // Lists of equal length are also compared by index, so unchanged commands in the middle add
    // nothing. Both the old and the new box count below, since a moved command must vanish from
    // one place and appear in the other.
    bool aligned = a.size() == b.size();
    for (size_t i = head; i < a.size() - tail; ++i)
        if (!aligned || !DrawList::SameCommand(a[i], b[i])) AddBox(regions, Bounds(a[i]));
    for (size_t i = head; i < b.size() - tail; ++i)
        if (!aligned || !DrawList::SameCommand(a[i], b[i])) AddBox(regions, Bounds(b[i]));
    MergeDown(regions, kMaxRegions);
    float area = 0;
    for (Rect& r : regions) {
        r = Intersect(Snap(r), {0, 0, screen.x, screen.y});
        area += Area(r);
    }
    if (area > kMaxShare * screen.x * screen.y) return std::nullopt;
    return regions;
}

}  // namespace eng
