#include "runtime/music_mgr.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "profile/user_data.h"
#include "runtime/audio_bgm_manager.h"
#include "runtime/global.h"

void MusicMgr::Start() {
    ChangeSoundValue(true);
    if (AudioBGMManager* bgm = AudioBGMManager::Instance.get()) bgm->StartPlay();
}

void MusicMgr::PlaySoundOneShot(const std::string& name) {
    if (!audioSource) {
        auto* source = gameObject->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        source->volume = bkValue;
        audioSource = source;
    }
    // A missing clip is logged once by the loader; playing nothing is the intended fallback.
    if (auto clip = eng::AudioClip::Load(SOUND_FOLDER + name)) audioSource->PlayOneShot(std::move(clip));
}

void MusicMgr::ChangeSoundValue(float value) {
    if (audioSource) audioSource->volume = value;
}

void MusicMgr::ChangeSoundValue(bool /*isValueOn*/) {
    // Before any profile is loaded (a level scene started on its own) sounds stay on.
    const UserData* profile = Global::Config::userdata.get();
    bkValue = !profile || profile->isSoundsOn ? 1.f : 0.f;
    ChangeSoundValue(bkValue);
}
