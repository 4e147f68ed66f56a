/*
 * Tests WAV decoding, clip loading and playback without needing a sound device. Wav builds files
 * in memory, Clip decodes them, and the fixture supplies one AudioSource plus MixFrames, which
 * pulls samples straight from the audio system. Time normally moves through Step, at 60 frames a
 * second, until a test turns on device mixing and Mix drives playback instead. Constant-valued
 * clips make the expected mix simple arithmetic: the default sample 8192 is 0.25 of full scale.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/application.h"
#include "temp_dir.h"
#include "test_engine.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Appends the lowest byte first, as WAV requires, whatever the machine's byte order. 8000 is
// 0x1F40, so two bytes come out as 40 1F.
void Le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 16-bit PCM file holding `frames` frames of one constant sample value.
std::string Wav(int channels, int rate, int frames, int16_t value = 8192) {
    std::string pcm;
    for (int i = 0; i < frames * channels; ++i) Le(pcm, static_cast<uint16_t>(value), 2);
    // The header has a fixed 56 bytes, and the malformed-file test patches it by offset: format
    // size at 16, encoding at 20, channels at 22, rate at 24, bits at 34, the skipped chunk's size
    // at 40 and the data size at 52. Moving a field here means moving those offsets.
    std::string out = "RIFF";
    Le(out, static_cast<uint32_t>(36 + pcm.size()), 4);
    out += "WAVEfmt ";
    Le(out, 16, 4);
    Le(out, 1, 2);
    Le(out, static_cast<uint32_t>(channels), 2);
    Le(out, static_cast<uint32_t>(rate), 4);
    Le(out, static_cast<uint32_t>(rate * channels * 2), 4);
    Le(out, static_cast<uint32_t>(channels * 2), 2);
    Le(out, 16, 2);
    out += "LIST";  // an unknown chunk to skip
    Le(out, 3, 4);
    out += "abc";
    out += '\0';  // pad byte of the odd-sized chunk
    out += "data";
    Le(out, static_cast<uint32_t>(pcm.size()), 4);
    return out + pcm;
}

std::shared_ptr<const AudioClip> Clip(float seconds, int16_t value = 8192, int rate = 8000) {
    // Mono, and seconds times rate gives the frames: 0.5 s at 8000 is 4000. The low rate keeps the
    // buffers small.
    return AudioClip::FromWav(Wav(1, rate, static_cast<int>(seconds * static_cast<float>(rate)), value), "Beep");
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // These are static and outlive the engine of a single test, so they are reset on the way
        // in and again on the way out.
        AudioListener::pause = false;
        AudioListener::volume = 1;
        source = GameObject::Create("sound")->AddComponent<AudioSource>();
    }
    ~AudioTest() override {
        AudioListener::pause = false;
        AudioListener::volume = 1;
        Application::ResetSettings();
        AudioClip::ClearCache();
    }
    AudioSystem& audio() { return engine.System<AudioSystem>(); }
    std::vector<float> MixFrames(int frames, int rate = 8000) {
        // Two interleaved samples per frame. Filling with -1 exposes any sample Mix fails to
        // write, since silence has to read as 0.
        std::vector<float> out(static_cast<size_t>(frames) * 2, -1.f);
        audio().Mix(out.data(), frames, rate);
        return out;
    }
    AudioSource* source;
};

TEST_F(AudioTest, WavDecodesToFloatSamples) {
    // -16384 of 32768 gives the -0.5 checked below, and 2205 frames at 22050 a second last 0.1 s.
    auto clip = AudioClip::FromWav(Wav(2, 22050, 2205, -16384), "Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Click");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->samples(), 2205);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_FLOAT_EQ(clip->data.front(), -0.5f);
}

TEST_F(AudioTest, MalformedWavGivesNullNeverACrash) {
    const std::string good = Wav(1, 8000, 64);
    // Cuts the file at each length short of the whole. Cuts inside the samples must fail too,
    // because the data chunk then claims more bytes than are left.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(AudioClip::FromWav(good.substr(0, n), "x")) << n;

    auto patched = [&](size_t at, uint32_t value, int bytes) {
        std::string s = good;
        std::string v;
        Le(v, value, bytes);
        s.replace(at, static_cast<size_t>(bytes), v);
        return s;
    };
    // Each case spoils one field of an otherwise good file. The huge sizes lie just below the
    // 32-bit limit, where adding an offset in 32 bits would wrap to a small number and pass a
    // careless bounds check. The last case turns the R of RIFF into an S.
    const std::pair<const char*, std::string> cases[] = {
        {"8-bit", patched(34, 8, 2)},           {"no channels", patched(22, 0, 2)},
        {"zero rate", patched(24, 0, 4)},       {"compressed", patched(20, 2, 2)},
        {"huge fmt", patched(16, 0xFFFFFFF0u, 4)}, {"huge data", patched(52, 0xFFFFFFF0u, 4)},
        {"huge skip", patched(40, 0xFFFFFFF0u, 4)}, {"not RIFF", patched(0, 0x46464952u + 1, 4)},
    };
    for (auto& [what, bytes] : cases) EXPECT_FALSE(AudioClip::FromWav(bytes, "x")) << what;

    // Random corruption: any outcome but a crash (the sanitizer builds watch the reads).
    std::mt19937 rng(7);
    // The fixed seed repeats the same corruptions on each run, so a failing round can be
    // reproduced.
    for (int round = 0; round < 2000; ++round) {
        std::string s = good;
        for (int k = 0; k < 4; ++k) s[rng() % s.size()] = static_cast<char>(rng());
        if (auto clip = AudioClip::FromWav(s, "x")) {
            // Some corruptions still decode, for instance when only sample bytes changed; such a
            // clip must hold whole frames.
            EXPECT_EQ(clip->data.size() % static_cast<size_t>(clip->channels), 0u);
        }
    }
}

TEST_F(AudioTest, LoadCachesByPathAndReportsMissingOnce) {
    TempDir dir;
    fs::create_directories(dir / "Tests/Sound");
    std::ofstream(dir / "Tests/Sound/Beep.wav", std::ios::binary) << Wav(1, 8000, 80);
    // Has the right outer tags but no chunks, so the file is found and then fails in decoding
    // rather than as missing.
    std::ofstream(dir / "Tests/Sound/Broken.wav", std::ios::binary) << "RIFF....WAVE";
    Application::SetDataPath(dir.path());

    auto clip = AudioClip::Load("Tests/Sound/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Beep");
    // Compares pointers: the second load must return the same clip, not an equal one.
    EXPECT_EQ(AudioClip::Load("Tests/Sound/Beep"), clip);

    EXPECT_FALSE(AudioClip::Load("Tests/Sound/Nothing"));
    EXPECT_FALSE(AudioClip::Load("Tests/Sound/Nothing"));
    EXPECT_FALSE(AudioClip::Load("Tests/Sound/Broken"));
    EXPECT_FALSE(AudioClip::Load("../Tests/Sound/Beep"));
    int missing = 0;
    // Nothing was requested twice, yet one entry is expected. The broken file and the path
    // climbing out of the data folder are logged under codes of their own.
    for (auto& m : log) missing += m.code == "resource.missing";
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(Logged("audio.bad_clip"));
    EXPECT_TRUE(Logged("resource.unsafe_path"));
}

// The build's sound generator and this decoder must agree on the format.
TEST_F(AudioTest, EveryGeneratedSoundLoads) {
    fs::path folder = fs::path(LINKHOME_GEN_DIR) / "Music/Sound";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "sounds not generated in this build";
    int clips = 0;
    for (auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        std::string name = entry.path().stem().string();
        auto clip = AudioClip::Load("Music/Sound/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.f) << name;
        ++clips;
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(clips, 0);
    EXPECT_TRUE(AudioClip::Load("Music/Sound/Click"));
}

TEST_F(AudioTest, PlayIsRecordedAndEndsWithTheClip) {
    source->clip = Clip(0.5f);
    source->volume = 0.8f;
    Step(1);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(audio().played().size(), 1u);
    const PlayedSound& p = audio().played()[0];
    EXPECT_EQ(p.clip, "Beep");
    EXPECT_FLOAT_EQ(p.volume, 0.8f);
    EXPECT_FALSE(p.oneShot);
    EXPECT_EQ(p.frame, engine.clock.frameCount);

    // 15 frames are 0.25 s. The 16 after them bring the total to 31, about 0.517 s, just past the
    // end of the half-second clip.
    Step(15);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    Step(16);
    EXPECT_FALSE(source->isPlaying());
    audio().ClearPlayed();
    EXPECT_TRUE(audio().played().empty());
}

TEST_F(AudioTest, LoopingClipWrapsAround) {
    source->clip = Clip(0.5f);
    source->loop = true;
    source->Play();
    Step(42);  // 0.7 s
    EXPECT_TRUE(source->isPlaying());
    // 0.7 s into a 0.5 s loop is 0.2 s into the second pass.
    EXPECT_NEAR(source->time(), 0.2f, 1e-3);
}

TEST_F(AudioTest, OneShotOverlapsThePlayingClip) {
    source->clip = Clip(1.f, 8192);  // 0.25
    source->Play();
    source->PlayOneShot(Clip(0.1f, 16384), 0.5f);  // 0.5 at half volume
    source->PlayOneShot(Clip(0.1f, 16384), 0.5f);
    EXPECT_EQ(audio().voiceCount(), 3u);
    auto out = MixFrames(4);
    // The playing clip gives 0.25 and each one-shot 0.5 times 0.5, also 0.25, so both channels of
    // each frame read 0.75.
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.25f + 0.25f + 0.25f);
    ASSERT_EQ(audio().played().size(), 3u);
    EXPECT_TRUE(audio().played()[1].oneShot);
    EXPECT_FLOAT_EQ(audio().played()[1].volume, 0.5f);

    // 12 frames are 0.2 s, twice the length of the one-shots.
    Step(12);  // the one-shots are over, the clip goes on
    EXPECT_EQ(audio().voiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PausesSilenceAndFreezePlayback) {
    source->clip = Clip(1.f);
    source->Play();
    // The listener's pause holds everything at once: the mix is silent and the position stays at 0
    // over ten frames. The second half repeats this with the source's own pause, which also makes
    // isPlaying false.
    AudioListener::pause = true;
    for (float s : MixFrames(8)) EXPECT_EQ(s, 0.f);
    Step(10);
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    AudioListener::pause = false;
    EXPECT_FLOAT_EQ(MixFrames(1)[0], 0.25f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    float at = source->time();
    Step(10);
    for (float s : MixFrames(8)) EXPECT_EQ(s, 0.f);
    EXPECT_FLOAT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TimeSeeksAndPlayResumesAPausedTrack) {
    source->clip = Clip(2.f);
    source->SetTime(0.5f);  // before playing: where Play starts
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->SetTime(1.25f);
    EXPECT_FLOAT_EQ(source->time(), 1.25f);
    source->Pause();  // music switched off, position stored, then switched on again
    float stored = source->time();
    source->SetTime(stored);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), stored);
    // Unlike Pause, Stop gives up the position, so time returns to 0.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    source->SetTime(99);
    EXPECT_FLOAT_EQ(source->time(), 2.f);  // clamped to the clip
}

TEST_F(AudioTest, VolumeMuteAndListenerReachTheMix) {
    source->clip = Clip(1.f);
    source->Play();
    source->volume = 0.5f;
    // A frame is run after changing the source's volume, and later its mute, before the mix is
    // read; the listener's volume is read back with no frame between.
    Step(1);
    EXPECT_FLOAT_EQ(MixFrames(1)[0], 0.125f);
    AudioListener::volume = 0.5f;
    // 0.25 times 0.5 for the source times 0.5 for the listener is 0.0625. Index 1 reads the right
    // channel.
    EXPECT_FLOAT_EQ(MixFrames(1)[1], 0.0625f);
    source->mute = true;
    Step(1);
    EXPECT_EQ(MixFrames(1)[0], 0.f);
    source->PlayOneShot(Clip(0.1f), 1);
    // A muted source still records the one-shot, at volume 0 rather than the 1 asked for.
    EXPECT_EQ(audio().played().back().volume, 0.f);
}

TEST_F(AudioTest, PlaybackAtTheDeviceRate) {
    // A 8 kHz clip mixed at 16 kHz lasts twice as many device frames.
    source->clip = Clip(0.01f);  // 80 frames
    source->Play();
    audio().SetDeviceMixing(true);
    // 80 clip frames become 160 device frames, so frame 150 still sounds and frame 170 is silent.
    // The factor 2 in the indices steps over the stereo pairs.
    auto out = MixFrames(200, 16000);
    EXPECT_FLOAT_EQ(out[2 * 150], 0.25f);
    EXPECT_EQ(out[2 * 170], 0.f);
    EXPECT_EQ(audio().voiceCount(), 0u);
    Step(10);  // frames no longer advance playback once a device mixes
}

TEST_F(AudioTest, DestroyingOrDisablingTheSourceStopsItsVoices) {
    source->clip = Clip(1.f);
    source->Play();
    source->PlayOneShot(Clip(1.f));
    // Disabling drops the clip and the one-shot alike. Enabling starts only the clip again, so one
    // voice comes back, not two.
    source->SetEnabled(false);
    EXPECT_EQ(audio().voiceCount(), 0u);
    source->SetEnabled(true);  // plays on enable
    EXPECT_EQ(audio().voiceCount(), 1u);
    Destroy(source->gameObject);
    // Destruction is deferred, so the voices are counted after a frame has run.
    Step(1);
    EXPECT_EQ(audio().voiceCount(), 0u);
}

// Runs Mix on a second thread while the game thread starts, seeks and stops sounds, so a data race
// can show up, above all under a thread sanitizer. The buffer of 512 floats holds the 256 stereo
// frames requested.
TEST_F(AudioTest, MixingThreadRunsBesideTheGame) {
    audio().SetDeviceMixing(true);
    auto clip = Clip(0.05f);
    std::atomic<bool> stop{false};
    std::thread mixer([&] {
        std::vector<float> out(512);
        while (!stop) audio().Mix(out.data(), 256, 48000);
    });
    for (int i = 0; i < 300; ++i) {
        source->PlayOneShot(clip);
        source->clip = clip;
        source->Play();
        source->SetTime(0.01f);
        if (i % 3 == 0) source->Stop();
        Step(1);
    }
    // Has to be set before join, or the mixing loop would never end and join would wait for ever.
    stop = true;
    mixer.join();
    // Each of the 300 rounds records one one-shot and one Play. Stopping a sound does not remove
    // its record.
    EXPECT_EQ(audio().played().size(), 600u);
}

}  // namespace
}  // namespace eng::test
