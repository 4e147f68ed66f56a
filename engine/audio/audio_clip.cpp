/*
 * Turns 16-bit PCM WAV bytes into float clips and shares one result per path. Load checks the path
 * and looks it up in a cache guarded by a mutex. On a miss LoadFile finds the file and FromWav
 * walks its chunks through a ByteReader, with ReadFormat judging the format and Decode16
 * converting the samples. A failed load is cached as null, so it is not retried until ClearCache
 * or ForgetMissing drops the entry.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/resources/resources.h"

namespace eng {
namespace {

constexpr size_t kMaxWavBytes = 64u << 20;

// A cursor over the bytes. Tag, U32, U16 and Skip leave the position alone when they fail, so
// FromWav can try one tag after another at the same place.
class ByteReader {
public:
    explicit ByteReader(std::string_view b) : b_(b) {}
    size_t left() const { return b_.size() - pos_; }
    bool Tag(const char* tag) {
        if (left() < 4 || std::memcmp(b_.data() + pos_, tag, 4) != 0) return false;
        pos_ += 4;
        return true;
    }
    bool U32(uint32_t& v) { return Read(v, 4); }
    bool U16(uint16_t& v) { return Read(v, 2); }
    bool Skip(size_t n) {
        if (n > left()) return false;
        pos_ += n;
        return true;
    }
    // The caller must have checked n against left(), as FromWav does, because pos_ moves by the
    // full n.
    std::string_view Take(size_t n) {
        std::string_view out = b_.substr(pos_, n);
        pos_ += n;
        return out;
    }

private:
    template <class T>
    bool Read(T& v, int bytes) {
        if (left() < static_cast<size_t>(bytes)) return false;
        uint32_t x = 0;
        // Lowest byte first: 44 AC 00 00 gives 0xAC44, which is 44100.
        for (int i = 0; i < bytes; ++i) x |= static_cast<uint32_t>(static_cast<unsigned char>(b_[pos_++])) << (8 * i);
        v = static_cast<T>(x);
        return true;
    }
    std::string_view b_;
    size_t pos_ = 0;
};

struct Format {
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool seen = false;
};

bool ReadFormat(ByteReader& r, uint32_t size, Format& f) {
    // Guarantees the 16 fixed bytes, so the reads below need not check their results.
    if (size < 16 || size > r.left()) return false;
    uint32_t byteRate = 0;
    uint16_t align = 0;
    r.U16(f.tag);
    r.U16(f.channels);
    r.U32(f.rate);
    r.U32(byteRate);
    r.U16(align);
    r.U16(f.bits);
    // The extensible layout names its sample format in the first two bytes of a sub-format id.
    uint16_t extra = 0, validBits = 0, subFormat = 0;
    uint32_t channelMask = 0;
    bool extensible = f.tag == 0xFFFE && size >= 40 && r.U16(extra) && r.U16(validBits) && r.U32(channelMask) &&
                      r.U16(subFormat) && subFormat == 1;
    // Leaves the reader at the end of the chunk: 26 is the 16 fixed bytes plus the 2 + 2 + 4 + 2
    // read for the extensible layout.
    r.Skip(size - (f.tag == 0xFFFE && size >= 40 ? 26 : 16));
    bool pcm = f.tag == 1 || extensible;
    f.seen = pcm && f.bits == 16 && f.channels >= 1 && f.channels <= 8 && f.rate >= 1000 && f.rate <= 384000 &&
             align == f.channels * 2;
    return f.seen;
}

std::vector<float> Decode16(std::string_view pcm) {
    std::vector<float> out(pcm.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        auto lo = static_cast<unsigned char>(pcm[2 * i]);
        auto hi = static_cast<unsigned char>(pcm[2 * i + 1]);
        // The step through int16_t restores the sign: bytes 00 80 give -32768 and so -1, while FF
        // 7F gives 32767, just under 1.
        auto s = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        out[i] = static_cast<float>(s) / 32768.f;
    }
    return out;
}

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;  // null entries: already reported
};
Cache& C() {
    static Cache c;
    return c;
}

std::shared_ptr<const AudioClip> LoadFile(const std::string& path) {
    std::string name(path.substr(path.find_last_of('/') + 1));
    for (const std::string& root : {std::string(LINKHOME_GEN_DIR), Application::dataPath()}) {
        std::string file = FileUtil::Join(root, path) + ".wav";
        // The first root that has the file decides: if it is malformed there, the result is null
        // and the second root is not tried.
        if (!FileUtil::Exists(file)) continue;
        auto bytes = FileUtil::ReadAll(file, kMaxWavBytes);
        auto clip = bytes ? AudioClip::FromWav(*bytes, name) : nullptr;
        if (!clip) Debug::LogError("audio.bad_clip", file + " is not a 16-bit PCM WAV file");
        return clip;
    }
    Debug::LogError("resource.missing", "no sound \"" + path + "\"");
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
    ByteReader r(bytes);
    uint32_t riffSize = 0;
    if (!r.Tag("RIFF") || !r.U32(riffSize) || !r.Tag("WAVE")) return nullptr;
    Format format;
    while (r.left() >= 8) {
        bool fmt = r.Tag("fmt ");
        bool data = !fmt && r.Tag("data");
        uint32_t size = 0;
        // Tag moves on only when it matches, so an unknown chunk's name must be stepped over
        // before its size can be read.
        if (!fmt && !data && !r.Skip(4)) return nullptr;
        if (!r.U32(size)) return nullptr;
        if (fmt && (!ReadFormat(r, size, format) || !r.Skip(size & 1))) return nullptr;
        if (data) {
            // The format chunk must come before the data, and the data must hold whole frames: in
            // stereo a frame is 4 bytes, so 10 bytes are refused.
            if (!format.seen || size > r.left() || size % (format.channels * 2u) != 0) return nullptr;
            auto clip = std::make_shared<AudioClip>();
            clip->name = std::move(name);
            clip->frequency = static_cast<int>(format.rate);
            clip->channels = format.channels;
            clip->data = Decode16(r.Take(size));
            return clip;
        }
        if (!fmt && !r.Skip(size + (size & 1))) return nullptr;
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (!Resources::IsSafePath(path)) {
        Debug::LogError("resource.unsafe_path", "refused sound path");
        return nullptr;
    }
    std::string key(path);
    // Held during the file read as well, so two threads asking for the same new path decode it
    // once.
    std::lock_guard lock(C().mutex);
    auto it = C().clips.find(key);
    if (it != C().clips.end()) return it->second;
    auto clip = LoadFile(key);
    C().clips.emplace(key, clip);
    return clip;
}

// Clips held elsewhere live on through their shared pointers; a later Load of the path decodes a
// new one.
void AudioClip::ClearCache() {
    std::lock_guard lock(C().mutex);
    C().clips.clear();
}

void AudioClip::ForgetMissing() {
    std::lock_guard lock(C().mutex);
    std::erase_if(C().clips, [](const auto& entry) { return !entry.second; });
}

}  // namespace eng
