/*
 * Splits link markup into plain text and byte ranges, then maps a click back to one of those
 * ranges. Refresh parses the label's text, puts the stripped text on the label and keeps the
 * ranges. A click is converted to the label's local space, CharAt turns the point into a byte
 * index, and LinkAt looks for the range holding it. The ranges fit only the text they were parsed
 * with, so changing the label calls for another Refresh.
 */
#include "startup/hyper_link.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";
// Stands for both "no closing tag" and "no character here"; as the largest size_t it cannot be a
// real index.
constexpr size_t kNone = static_cast<size_t>(-1);

// The id of an opening tag starting at pos, and where its words begin; false when malformed.
bool ReadOpenTag(const std::string& s, size_t pos, std::string& id, size_t& after) {
    size_t p = pos + kOpen.size();
    bool quoted = p < s.size() && s[p] == '"';
    if (quoted) ++p;
    // A quoted id runs up to the quote and bracket together, so it may contain a ">" itself; an
    // unquoted one ends at the first ">".
    size_t end = s.find(quoted ? "\">" : ">", p);
    if (end == std::string::npos) return false;
    id = s.substr(p, end - p);
    after = end + (quoted ? 2 : 1);
    return true;
}

// Left edge offset of a line of a given width inside a box width, by the label's alignment.
float LineOffset(eng::TextAnchor a, float box, float width) {
    switch (a) {
        case eng::TextAnchor::UpperCenter:
        case eng::TextAnchor::MiddleCenter:
        case eng::TextAnchor::LowerCenter: return (box - width) / 2;
        case eng::TextAnchor::UpperRight:
        case eng::TextAnchor::MiddleRight:
        case eng::TextAnchor::LowerRight: return box - width;
        default: return 0;
    }
}

// Vertical counterpart of LineOffset, measured down from the top: a block 40 high in a box of 100
// starts at 30 in the middle and at 60 at the bottom.
float BlockOffset(eng::TextAnchor a, float box, float height) {
    switch (a) {
        case eng::TextAnchor::MiddleLeft:
        case eng::TextAnchor::MiddleCenter:
        case eng::TextAnchor::MiddleRight: return (box - height) / 2;
        case eng::TextAnchor::LowerLeft:
        case eng::TextAnchor::LowerCenter:
        case eng::TextAnchor::LowerRight: return box - height;
        default: return 0;
    }
}

// Steps over one UTF-8 character: bytes of the form 10xxxxxx continue the one before, so a
// three-byte character at 4 gives 7.
size_t NextCodePoint(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

HyperLink::Parsed HyperLink::Parse(const std::string& markup) {
    Parsed out;
    size_t pos = 0;
    while (pos < markup.size()) {
        size_t open = markup.find(kOpen, pos);
        std::string id;
        size_t words = 0;
        size_t close = kNone;
        if (open != std::string::npos && ReadOpenTag(markup, open, id, words)) close = markup.find(kClose, words);
        // Plain text after the last link ends here too. A malformed or unclosed tag stops the
        // parsing, so tags after it are also copied as they stand.
        if (close == kNone || close == std::string::npos) {
            out.text += markup.substr(pos);
            break;
        }
        out.text += markup.substr(pos, open - pos);
        // Offsets count in the stripped text: Tap <link="u">here</link>. becomes "Tap here." with
        // the range 4 to 8.
        Link link{out.text.size(), 0, id};
        out.text += markup.substr(words, close - words);
        link.end = out.text.size();
        out.links.push_back(std::move(link));
        pos = close + kClose.size();
    }
    return out;
}

void HyperLink::Awake() { Refresh(); }

void HyperLink::Refresh() {
    eng::Text* label = GetComponent<eng::Text>();
    if (!label || label->text.find(kOpen) == std::string::npos) return;
    Parsed parsed = Parse(label->text);
    // The text and its ranges come from one parse and must be replaced together.
    label->text = std::move(parsed.text);
    links_ = std::move(parsed.links);
}

// Finds the line from the height first, then the character from the width, and returns its byte
// index in the whole text. A point above, below or beside the words gives kNone.
size_t HyperLink::CharAt(eng::Vector2 local) const {
    const eng::Text* label = GetComponent<eng::Text>();
    eng::RectTransform* rt = label ? label->rectTransform() : nullptr;
    if (!rt || label->text.empty()) return kNone;
    const std::string& s = label->text;
    const float size = static_cast<float>(label->fontSize);
    eng::Rect box = rt->rect();
    // Text y runs down from the top of the box.
    float fromTop = box.yMax() - local.y;
    float fromLeft = local.x - box.xMin();
    eng::Vector2 block = eng::Text::Measure(s, size, label->bold);
    size_t lineCount = 1;
    for (char c : s) lineCount += c == '\n';
    // Lines count as equally high: a block of 90 with three lines gives 30, so y = 65 falls on
    // line index 2.
    float lineHeight = block.y / static_cast<float>(lineCount);
    float y = fromTop - BlockOffset(label->alignment, box.height, block.y);
    // Must come before the cast below, since a negative float has no defined size_t value and a
    // zero height would be divided by.
    if (y < 0 || lineHeight <= 0) return kNone;
    size_t lineIndex = static_cast<size_t>(y / lineHeight);
    if (lineIndex >= lineCount) return kNone;
    size_t begin = 0;
    // Each find succeeds, because lineIndex is at most the number of line breaks.
    for (size_t i = 0; i < lineIndex; ++i) begin = s.find('\n', begin) + 1;
    size_t end = std::min(s.find('\n', begin), s.size());
    std::string line = s.substr(begin, end - begin);
    float x = fromLeft - LineOffset(label->alignment, box.width, eng::Text::Measure(line, size, label->bold).x);
    if (x < 0) return kNone;
    // The code point whose advance covers x.
    for (size_t i = 0; i < line.size();) {
        size_t next = NextCodePoint(line, i);
        // Measures the whole prefix each time: with prefix widths 10, 18 and 30, x = 20 lands on
        // the third character. Adding begin turns the line's index into the text's.
        if (x < eng::Text::Measure(line.substr(0, next), size, label->bold).x) return begin + i;
        i = next;
    }
    return kNone;
}

std::string HyperLink::LinkAt(eng::Vector2 local) const {
    size_t at = CharAt(local);
    if (at == kNone) return {};
    // Ranges are half open, so the character right after a link does not belong to it.
    for (const Link& link : links_)
        if (at >= link.begin && at < link.end) return link.id;
    return {};
}

void HyperLink::OnPointerClick(eng::PointerEventData& data) {
    const eng::Text* label = GetComponent<eng::Text>();
    if (!label) return;
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), data.position, local))
        return;
    std::string id = LinkAt(local);
    // The platform refuses anything but http and https and logs it.
    if (!id.empty()) eng::Application::OpenURL(id);
}
