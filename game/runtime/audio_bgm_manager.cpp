#include "runtime/audio_bgm_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "runtime/music_mgr.h"

void AudioBGMManager::Start() {
    if (Instance && Instance != this) {
        eng::Destroy(gameObject);
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject);
    eng::AudioSource* track = Track();
    isHaveBgm = eng::Prefs::GetInt(KEY_HAVE_BGM, 1) == 1;
    if (isHaveBgm) track->Play();
    track->Pause();
    // A sound manager that started before us in the same scene already asked for the music.
    if (MusicMgr* sound = MusicMgr::Instance(); sound && sound->started()) StartPlay();
}

void AudioBGMManager::StartPlay() {
    if (!isHaveBgm) return;
    Resume();
}

void AudioBGMManager::OpenBGM() {
    isHaveBgm = true;
    eng::Prefs::SetInt(KEY_HAVE_BGM, 1);
    eng::Prefs::Save();
    Resume();
}

void AudioBGMManager::CloseBGM() {
    isHaveBgm = false;
    eng::AudioSource* track = Track();
    eng::Prefs::SetInt(KEY_HAVE_BGM, 0);
    eng::Prefs::SetFloat(KEY_BGM_TIME, track->time());
    // Saved at once: the switch and the position must survive a crash, not only a clean quit.
    eng::Prefs::Save();
    track->Pause();
}

// Seek after Play: Play restarts a source that is already playing, which would lose the position.
void AudioBGMManager::Resume() {
    eng::AudioSource* track = Track();
    track->Play();
    track->SetTime(eng::Prefs::GetFloat(KEY_BGM_TIME, 0));
}

eng::AudioSource* AudioBGMManager::Track() {
    if (!bgmAudioSource) {
        auto* source = gameObject->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        source->clip = eng::AudioClip::Load(TRACK);
        bgmAudioSource = source;
    }
    return bgmAudioSource.get();
}
