#pragma once
// Makes the links of a label clickable. The label's text marks them as <link="url">words</link>;
// the label shows the words only, and a click on them opens the url in the system's browser
// (http and https only). A click beside every link does nothing. Lines break at '\n' only, so a
// label with links is laid out with explicit line breaks.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

class HyperLink : public eng::Component, public eng::IPointerClickHandler {
public:
    struct Link {
        size_t begin = 0;  // byte range in the shown text
        size_t end = 0;
        std::string id;
    };
    struct Parsed {
        std::string text;
        std::vector<Link> links;
    };

    // Unclosed or malformed tags are shown as they stand.
    static Parsed Parse(const std::string& markup);

    void Awake() override;
    void OnPointerClick(eng::PointerEventData& data) override;

    // Takes the label's text again (after the label was given new markup).
    void Refresh();
    // The link id under a point in the label's own rectangle, or empty.
    std::string LinkAt(eng::Vector2 local) const;
    const std::vector<Link>& links() const { return links_; }

private:
    size_t CharAt(eng::Vector2 local) const;

    std::vector<Link> links_;
};
