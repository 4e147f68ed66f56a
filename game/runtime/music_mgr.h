#pragma once
// Sound effects of a scene: clips from "Music/Sound/" played once on a shared source, at volume 1
// or 0 by the profile's isSoundsOn. Its start also resumes the background music.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "runtime/single_component.h"

class MusicMgr : public SingleComponent<MusicMgr> {
public:
    static constexpr const char* SOUND_FOLDER = "Music/Sound/";

    eng::Ref<eng::AudioSource> audioSource;  // made on the first sound
    float bkValue = 1;  // the effects' volume, 1 or 0 from the profile's sound switch

    void Start() override;

    // Overlaps whatever is still playing; a name without a clip plays nothing.
    void PlaySoundOneShot(const std::string& name);
    void ChangeSoundValue(float value);
    // Takes the volume from the profile; the argument is not used.
    void ChangeSoundValue(bool isValueOn);
};
