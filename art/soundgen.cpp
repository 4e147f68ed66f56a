// Synthesizes every sound clip and the looping music into a folder, with manifest.json.
//   soundgen OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "music_track.h"
#include "sound_bank.h"
#include "wav_writer.h"

namespace {

// Both builders and the manifest take the rate from here, so the stated rate matches the one the
// clips were built with.
constexpr int kSampleRate = 22050;

// Builds the JSON in memory, writes it to a temporary file and renames that into place. Clip names
// go in unescaped, so they must not contain quotes or backslashes.
bool WriteManifest(const std::vector<snd::SoundClip>& clips, const std::string& dir, std::string& error) {
    std::ostringstream os;
    os << "{\n  \"version\": 1,\n  \"sampleRate\": " << kSampleRate
       << ",\n  \"channels\": 1,\n  \"bits\": 16,\n"
       << "  \"sounds\": [\n";
    for (size_t i = 0; i < clips.size(); ++i) {
        const snd::SoundClip& c = clips[i];
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.3f", c.buffer.Seconds());
        os << "    {\"name\": \"" << c.name << "\", \"file\": \"" << c.name
           << ".wav\", \"duration\": " << duration << ", \"loop\": " << (c.loop ? "true" : "false") << "}"
           << (i + 1 < clips.size() ? "," : "") << "\n";
    }
    os << "  ]\n}\n";
    const std::string path = dir + "/manifest.json", tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the buffered text has been
        // handed over by then.
        std::ofstream out(tmp, std::ios::binary);
        out << os.str();
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) error = "cannot rename " + tmp + ": " + ec.message();
    return !ec;
}

bool WriteAll(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    std::vector<snd::SoundClip> clips = snd::BuildSoundBank(kSampleRate);
    // The music is the one clip marked as looping, and it comes last in the manifest.
    clips.push_back({"bgm", snd::BuildMusicTrack(kSampleRate), true});
    // The first failed clip ends the run with its error; files already written stay in the folder.
    for (const snd::SoundClip& c : clips)
        if (!snd::WavWriter::Write(c.buffer, dir + "/" + c.name + ".wav", error)) return false;
    // the manifest goes last: its presence means every clip is complete
    if (!WriteManifest(clips, dir, error)) return false;
    std::printf("soundgen: %zu clips in %s\n", clips.size(), dir.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage and 1 a failed run, so a build script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
        return 2;
    }
    std::string error;
    if (!WriteAll(argv[1], error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
