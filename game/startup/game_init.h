#pragma once
// The simpler boot: an accept-once privacy panel ("Accept"), then the home scene loads behind a
// hold of ForceEnterGameCd seconds (or until LoadNext), whichever comes first, and never before
// the load has reached 90 %.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class GameInit : public eng::Component {
public:
    static constexpr const char* ACCEPT_KEY = "Accept";
    static constexpr int HOME_SCENE = 1;

    float ForceEnterGameCd = 10;
    bool isNext = false;

    void Awake() override;
    void Start() override;

    void StartGame();
    // For a button bound in the scene; nothing in the code calls it.
    void LoadNext();
    void DestroyAd();

private:
    eng::Routine LoadSceneAsync();
};
