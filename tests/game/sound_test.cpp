/*
 * Drives the music and sound managers through real scene loads and checks what the audio system
 * ends up doing. The fixture registers its scenes in the constructor, a test then calls Boot and
 * LoadMain in that order, and results are read from the music source, the list of played sounds or
 * the preference store. The music object outlives scene changes, which the tests of resuming and
 * restarting rely on. The last two tests need no engine and examine the clip data itself.
 */
#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/user_data.h"
#include "runtime/audio_bgm_manager.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"

namespace {

class SoundTest : public gametest::GameTest {
protected:
    SoundTest() {
        eng::Application::SetPersistentDataPath(home.path());
        Global::Config::userdata = std::make_shared<UserData>();
        // "boot" holds the music; "Main" holds another copy of it and the sound manager.
        eng::SceneManager::Register("boot", [](eng::Scene&) { AddMusic(); });
        eng::SceneManager::Register("Main", [](eng::Scene&) {
            AddMusic();
            eng::GameObject::Create("Sound")->AddComponent<MusicMgr>();
        });
    }
    static void AddMusic() { eng::GameObject::Create("BGM")->AddComponent<AudioBGMManager>(); }
    void Boot() {
        engine.LoadFirstScene(0);
        Step(1);
    }
    void LoadMain() {
        eng::SceneManager::LoadScene("Main");
        Step(2);
    }
    // Looks the source up afresh on each call, so it follows a replaced manager. A scene with
    // music must have been loaded before, since Instance is dereferenced.
    eng::AudioSource* Track() { return AudioBGMManager::Instance->bgmAudioSource.get(); }
    // Hands out the audio system's own list, so back() is the sound played last at the time of the
    // call.
    const std::vector<eng::PlayedSound>& Played() { return engine.System<eng::AudioSystem>().played(); }
    static std::vector<std::string> Names(const std::vector<eng::PlayedSound>& played) {
        std::vector<std::string> out;
        for (auto& p : played) out.push_back(p.clip);
        return out;
    }

    // gtest builds a new fixture for each test, so each gets its own folder. As a member it exists
    // before the constructor body asks for its path.
    eng::test::TempDir home;
};

TEST_F(SoundTest, MusicStartsPausedAndPlaysOnceASoundManagerStarts) {
    Boot();
    ASSERT_TRUE(AudioBGMManager::Instance);
    // The flag means that music is wanted, not that it sounds: it is true here while the source is
    // still silent.
    EXPECT_TRUE(AudioBGMManager::Instance->isHaveBgm);
    EXPECT_FALSE(Track()->isPlaying());

    LoadMain();
    EXPECT_TRUE(Track()->isPlaying());
    EXPECT_TRUE(Track()->loop);
    EXPECT_EQ(Track()->clip->name, "bgm");
}

TEST_F(SoundTest, MusicPlaysWhateverStartsFirstInOneScene) {
    eng::SceneManager::Register("soundFirst", [](eng::Scene&) {
        eng::GameObject::Create("Sound")->AddComponent<MusicMgr>();
        AddMusic();
    });
    // The constructor took positions 0 and 1, so the scene registered above is at 2.
    engine.LoadFirstScene(2);
    Step(1);
    ASSERT_TRUE(AudioBGMManager::Instance);
    EXPECT_TRUE(Track()->isPlaying());
}

TEST_F(SoundTest, MusicOffAndOnResumesWhereItStoppedAndSceneChangesJumpBack) {
    Boot();
    AudioBGMManager* music = AudioBGMManager::Instance.get();
    LoadMain();
    StepSeconds(42.5);
    // The track loops, so 42.5 s of play is this far into it.
    const float stopped = std::fmod(42.5f, Track()->clip->length());
    EXPECT_NEAR(Track()->time(), stopped, 0.05f);

    music->CloseBGM();
    EXPECT_FALSE(Track()->isPlaying());
    // The default of 1 makes a missing key fail the check, so the 0 must really have been written.
    EXPECT_EQ(eng::Prefs::GetInt("isHaveBgm", 1), 0);
    EXPECT_NEAR(eng::Prefs::GetFloat("BGMTime"), stopped, 0.05f);
    // The time spent switched off must not move the position.
    StepSeconds(3);

    music->OpenBGM();
    EXPECT_TRUE(Track()->isPlaying());
    EXPECT_NEAR(Track()->time(), stopped, 0.05f);
    StepSeconds(2);
    EXPECT_NEAR(Track()->time(), stopped + 2, 0.05f);

    // Playback has reached stopped + 2 by now, but a scene load goes back to the position CloseBGM
    // saved, so stopped is expected again below.
    LoadMain();
    EXPECT_EQ(AudioBGMManager::Instance.get(), music);  // the later copy removed itself
    EXPECT_TRUE(Track()->isPlaying());
    EXPECT_NEAR(Track()->time(), stopped, 0.05f);
}

TEST_F(SoundTest, MusicOffSurvivesARestart) {
    Boot();
    LoadMain();
    AudioBGMManager::Instance->CloseBGM();

    // A new process: the store is read back from its file.
    eng::Prefs::Reset();
    // The music object survives scene loads. Left alive, it would make the copy built by Boot
    // remove itself, and the old flag in memory would be tested instead of the stored one.
    engine.DestroyImmediate(AudioBGMManager::Instance->gameObject);
    Boot();
    LoadMain();
    EXPECT_FALSE(AudioBGMManager::Instance->isHaveBgm);
    EXPECT_FALSE(Track()->isPlaying());
}

TEST_F(SoundTest, SoundsOffPlayAtVolumeZeroAndSwitchingOnRestoresOne) {
    Global::Config::userdata->isSoundsOn = false;
    Boot();
    LoadMain();
    MusicMgr* sound = MusicMgr::Instance();
    sound->PlaySoundOneShot("Click");
    // A muted sound is still recorded as played, only with volume zero.
    ASSERT_EQ(Played().back().clip, "Click");
    EXPECT_EQ(Played().back().volume, 0.f);

    // The settings toggle, without a scene change.
    Global::Config::userdata->isSoundsOn = true;
    sound->ChangeSoundValue(1.f);
    sound->PlaySoundOneShot("Click");
    EXPECT_EQ(Played().back().volume, 1.f);

    // Here the volume changes before the flag, the reverse of switching on above; both orders must
    // work.
    sound->ChangeSoundValue(0.f);
    Global::Config::userdata->isSoundsOn = false;
    sound->PlaySoundOneShot("combo3");
    EXPECT_EQ(Played().back().volume, 0.f);
}

TEST_F(SoundTest, SoundsOfOneFrameAllPlayAndAnUnknownNamePlaysNothing) {
    Boot();
    LoadMain();
    // Drops whatever the scene start may have played, so the list below holds this frame's sounds
    // alone.
    engine.System<eng::AudioSystem>().ClearPlayed();
    for (const char* name : {"combo1", "combo2", "NoSuchSound", "broken", "combo2"})
        MusicMgr::Instance()->PlaySoundOneShot(name);
    // Five names give four entries: the unknown one is skipped, and the repeated combo2 counts
    // twice, in calling order.
    EXPECT_EQ(Names(Played()), (std::vector<std::string>{"combo1", "combo2", "broken", "combo2"}));
    for (auto& p : Played()) EXPECT_TRUE(p.oneShot);
    EXPECT_TRUE(Logged("resource.missing"));
    Step(1);
    EXPECT_TRUE(MusicMgr::Instance()->audioSource->isPlaying());
}

// Rough pitch: how often the wave crosses zero per second.
double CrossingsPerSecond(const eng::AudioClip& clip) {
    int crossings = 0;
    // Samples are interleaved, so stepping by the channel count stays on the first channel: in
    // stereo, data[2] is compared with data[0], then data[4] with data[2]. Zero counts as
    // positive.
    for (size_t i = static_cast<size_t>(clip.channels); i < clip.data.size(); i += static_cast<size_t>(clip.channels))
        if ((clip.data[i - static_cast<size_t>(clip.channels)] < 0) != (clip.data[i] < 0)) ++crossings;
    // Dividing by the length makes clips of different duration comparable. A sine crosses twice
    // per cycle, so 440 Hz gives about 880.
    return crossings / static_cast<double>(clip.length());
}

TEST(SoundClips, EveryNameHasAShortClipAndTheComboSeriesRises) {
    std::vector<std::string> names = {"Click", "broken", "bomb", "rocket", "change", "water", "PearlCollect",
                                      "Combo1", "cheer", "CoinCollect", "CollectBrush", "CollectBrush2", "cheer2",
                                      "Push", "baoxiang", "brushDown"};
    for (int i = 1; i <= 9; ++i) names.push_back("combo" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) names.push_back("CoinCombo" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("IceBroke" + std::to_string(i));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = eng::AudioClip::Load(MusicMgr::SOUND_FOLDER + name);
        // Ends the test at the first clip that fails to load, before it is dereferenced.
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 3.f);
    }
    double previous = 0;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        double pitch = CrossingsPerSecond(*eng::AudioClip::Load(std::string(MusicMgr::SOUND_FOLDER) + "combo" + std::to_string(i)));
        // Strictly greater, so two neighbouring combo clips of equal pitch fail as well.
        EXPECT_GT(pitch, previous);
        previous = pitch;
    }
}

TEST(SoundClips, MusicLoopsWithoutAClick) {
    auto track = eng::AudioClip::Load(AudioBGMManager::TRACK);
    ASSERT_TRUE(track);
    EXPECT_GT(track->length(), 10.f);
    size_t ch = static_cast<size_t>(track->channels);
    // Compares the first frame with the last, channel by channel, because they meet when the track
    // wraps. With 1000 stereo samples, data[0] is held against data[998] and data[1] against
    // data[999].
    for (size_t c = 0; c < ch; ++c) EXPECT_NEAR(track->data[c], track->data[track->data.size() - ch + c], 0.05f);
}

}  // namespace
