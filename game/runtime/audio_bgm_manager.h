#pragma once
// The background music: one looping track on an object that survives scene changes. Music on/off
// and the position to resume from live in the preference store ("isHaveBgm", "BGMTime"); the
// position is saved only when music is switched off, so every scene start jumps back to it.
//
// The first scene that holds it starts it paused; the sound manager's start then plays it. A copy
// in a later scene destroys its own object.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class AudioBGMManager : public eng::Component {
public:
    static constexpr const char* TRACK = "Music/Sound/bgm";
    static constexpr const char* KEY_HAVE_BGM = "isHaveBgm";
    static constexpr const char* KEY_BGM_TIME = "BGMTime";

    static inline eng::Ref<AudioBGMManager> Instance;

    bool isHaveBgm = true;
    eng::Ref<eng::AudioSource> bgmAudioSource;  // set by the scene; made from TRACK when left empty

    void Start() override;

    void StartPlay();
    void OpenBGM();
    void CloseBGM();

private:
    void Resume();
    eng::AudioSource* Track();
};
