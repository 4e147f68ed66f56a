#pragma once
// The guided first move of the levels that bring in squares, water, pearls and ice: a hint,
// the board dimmed but for a few balls, a hand walking over the move, and only those balls
// linkable until the first chain of three is released.
#include <vector>

#include "board/ball.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/sequence.h"
#include "runtime/single_component.h"

struct TutorialScript;

class TutorialManager : public SingleComponent<TutorialManager> {
public:
    static constexpr float SQUARE_LEG = 0.7f;   // each side of the square the hand draws
    static constexpr float STROKE_TIME = 1.5f;  // the hand's one slide on the other levels

    // Lifts the tutorial object's children above the overlay while the tutorial runs.
    eng::Ref<eng::SortingGroup> sortingGroup;
    std::vector<eng::Ref<Ball>> tutorialChooseBalls;
    eng::Ref<eng::Transform> tutorialHand;
    bool IsTurorialOn = false;  // the tutorial is running ("Turorial" as saved names spell it)

    // The scene's tutorial is running.
    static bool IsOn();
    // Whether the running tutorial lets `ball` join a chain; every ball may when none runs.
    static bool Allows(const Ball* ball);
    static bool HasTutorial(int level);

    void Start() override;
    void OnDisable() override;

    void InitTutorial();
    void SetBall(Ball* ball);
    void CancelTutorial();

private:
    void TakeBalls(const TutorialScript& script);
    void PlayHand(const TutorialScript& script);
    void ShowOverlay(bool on);
    void StopHand();

    eng::Sequence handTween;
};
