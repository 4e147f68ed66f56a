#pragma once
// The tap target over a placed piece in the furniture view: it opens the furniture panel to change
// that piece's look. It sits on the room's own overlay canvas (above the home page, which takes
// the taps on the room background) and follows its piece on screen.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

class FurnitrueClickItem : public eng::Component {
public:
    eng::Ref<eng::Button> btnChoose;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Transform> piece;  // the piece it stands over
    eng::Vector3 offset{};           // from the piece's pivot to the middle of its picture

    void Start() override;
    void LateUpdate() override;
    void InitID(int id);
    int ID() const { return id_; }

private:
    int id_ = 0;

    void OnChoose();
    void Follow();
};
