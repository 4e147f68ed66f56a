#pragma once
// Resizes its own rectangle to the size its layout sources ask for.
#include "engine/core/component.h"
#include "engine/core/marked.h"

namespace eng {

class ContentSizeFitter : public Component {
public:
    ContentSizeFitter();
    ~ContentSizeFitter() override;
    ContentSizeFitter(const ContentSizeFitter&) = delete;
    ContentSizeFitter& operator=(const ContentSizeFitter&) = delete;

    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    Marked<FitMode> horizontalFit = FitMode::Unconstrained;
    Marked<FitMode> verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace eng
