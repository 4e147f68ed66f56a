#include "engine/platform/prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "engine/platform/json_reader.h"

namespace eng {
namespace {

using Value = std::variant<int, float, std::string>;
using json = nlohmann::json;

constexpr const char* kSections[] = {"int", "float", "string"};

constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 2;
constexpr int64_t kWriteGap = static_cast<int64_t>(Prefs::kMinSecondsBetweenWrites * Clock::kTicksPerSecond);

struct Store {
    std::mutex mutex;  // the ad reward and analytics threads read keys too
    bool loaded = false;
    uint64_t generation = 0;  // of the data folder setting the values came from
    std::string folder;
    std::string path;
    std::map<std::string, Value> values;
    bool dirty = false;  // memory differs from the file
    int64_t lastWrite = kNever;  // engine ticks of unscaled time
};
Store& S() {
    static Store s;
    return s;
}


// Beyond a float's range the value cannot be held (and would be written back as null).
bool FloatFits(double v) { return FitsFloat<float>(v); }

void AddEntry(Store& s, int section, const std::string& key, const json& v) {
    if (section == 0 && v.is_number_integer() && v.get<int64_t>() == v.get<int>())
        s.values[key] = v.get<int>();
    else if (section == 1 && v.is_number() && !FloatFits(v.get<double>()))
        Debug::LogWarning("prefs.entry", "preference \"" + key + "\" is out of a float's range in the file and is dropped");
    else if (section == 1 && v.is_number())
        s.values[key] = static_cast<float>(v.get<double>());
    else if (section == 2 && v.is_string())
        s.values[key] = v.get<std::string>();
    else
        Debug::LogWarning("prefs.entry", "preference \"" + key + "\" has the wrong type in the file and is dropped");
}

bool Parse(Store& s, const std::string& text) {
    auto parsed = JsonMapper::Parse(text, nullptr);
    if (!parsed || !parsed->is_object()) return false;
    const json& doc = *parsed;
    for (int section = 0; section < 3; ++section) {
        auto it = doc.find(kSections[section]);
        if (it == doc.end()) continue;
        if (!it->is_object()) return false;
        for (auto& [key, v] : it->items()) AddEntry(s, section, key, v);
    }
    return true;
}

void MoveCorrupt(const std::string& path) {
    auto aside = FileUtil::MoveAside(path, "corrupt");
    Debug::LogError("prefs.corrupt", "the preference file does not parse; it was moved to " +
                                         aside.value_or("(could not move)") + " and defaults are used");
}

bool WriteStore(Store& s);

// Reads the file when first needed, and again when the data folder has changed.
Store& Loaded() {
    Store& s = S();
    uint64_t generation = Application::persistentDataPathGeneration();
    if (s.loaded && s.generation == generation) return s;
    std::string folder = Application::persistentDataPath();
    std::string path = FileUtil::Join(folder, Prefs::kFileName);
    if (s.loaded && s.path == path) {
        s.generation = generation;
        return s;
    }
    if (s.loaded && s.dirty) WriteStore(s);  // the old folder keeps what was set for it
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    s.generation = generation;
    s.folder = folder;
    s.path = path;
    FileUtil::RemoveStaleTemps(path);
    auto text = FileUtil::ReadAll(path);
    if (!text) return s;
    if (!Parse(s, *text)) {
        s.values.clear();
        MoveCorrupt(path);
    }
    return s;
}

std::string Serialize(const Store& s) {
    json doc = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
    for (auto& [key, v] : s.values) {
        // A float is stored as the exact double it widens to, so it reads back bit for bit.
        if (auto* i = std::get_if<int>(&v)) doc["int"][key] = *i;
        else if (auto* f = std::get_if<float>(&v)) doc["float"][key] = static_cast<double>(*f);
        else doc["string"][key] = std::get<std::string>(v);
    }
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

int64_t RealNow() {
    Engine* e = Engine::current();
    return e ? e->clock.unscaledTime : 0;
}

bool WriteStore(Store& s) {
    bool ok = FileUtil::WriteAtomic(s.path, Serialize(s));
    s.lastWrite = RealNow();
    if (ok) s.dirty = false;
    return ok;
}

// Writes the store's pending change at a frame's end once a second has passed since the last
// write, and what is left when the engine goes.
class Autosave : public EngineSystem {
public:
    // A new engine's clock starts again at 0.
    Autosave() {
        std::lock_guard lock(S().mutex);
        S().lastWrite = kNever;
    }
    ~Autosave() override {
        std::lock_guard lock(S().mutex);
        Store& s = S();
        // A data folder removed meanwhile (a finished test's) has nobody left to read it.
        if (s.loaded && s.dirty && FileUtil::Exists(s.folder)) WriteStore(s);
    }
    void OnEndOfFrame() override {
        std::lock_guard lock(S().mutex);
        Store& s = S();
        if (s.loaded && s.dirty && RealNow() - s.lastWrite >= kWriteGap) WriteStore(s);
    }
};

// Outside the store's lock: creating the system may run engine code.
void EnsureAutosave() {
    if (Engine* e = Engine::current()) e->System<Autosave>();
}

template <class T>
T Get(const std::string& key, T fallback) {
    std::lock_guard lock(S().mutex);
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

template <class T>
void Set(const std::string& key, T value) {
    {
        std::lock_guard lock(S().mutex);
        Store& s = Loaded();
        auto it = s.values.find(key);
        if (it != s.values.end()) {
            const T* old = std::get_if<T>(&it->second);
            if (old && *old == value) return;  // no change, no write
            it->second = std::move(value);
        } else {
            s.values.emplace(key, std::move(value));
        }
        s.dirty = true;
    }
    EnsureAutosave();
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
void Prefs::SetFloat(const std::string& key, float value) {
    if (!FloatFits(value)) {
        Debug::LogWarning("prefs.entry", "preference \"" + key + "\" is not a finite number and is not stored");
        return;
    }
    Set<float>(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }

bool Prefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return Loaded().values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    {
        std::lock_guard lock(S().mutex);
        Store& s = Loaded();
        if (s.values.erase(key) == 0) return;
        s.dirty = true;
    }
    EnsureAutosave();
}

void Prefs::DeleteAll() {
    {
        std::lock_guard lock(S().mutex);
        Store& s = Loaded();
        if (s.values.empty()) return;
        s.values.clear();
        s.dirty = true;
    }
    EnsureAutosave();
}

bool Prefs::Save() {
    std::lock_guard lock(S().mutex);
    return WriteStore(Loaded());
}

void Prefs::Reset() {
    std::lock_guard lock(S().mutex);
    Store& s = S();
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
    s.lastWrite = kNever;
    s.folder.clear();
    s.path.clear();
}

}  // namespace eng
