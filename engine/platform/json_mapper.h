#pragma once
// Records to and from the save files' JSON text. A record lists its members once:
//
//   struct GameTask {
//       int id = 0; std::string eventName; int needNum = 0; bool isComplete = false;
//       template <class V> void Map(V& v) {
//           v("id", id); v("eventName", eventName); v("needNum", needNum); v("isComplete", isComplete);
//       }
//   };
//   std::string text = eng::JsonMapper::ToJson(tasks);          // std::vector<GameTask>
//   bool ok = eng::JsonMapper::FromJson(text, tasks, &error);    // tasks untouched when !ok
//
// Input is size- and depth-limited before it is mapped, so a hostile file only fails the read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_reader.h"
#include "engine/platform/json_writer.h"

namespace eng {

class JsonMapper {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxTextBytes = 16u << 20;

    template <class T>
    static std::string ToJson(const T& value) {
        JsonWriter w;
        w.Value(value);
        return w.Take();
    }

    // Strict: any mapping error fails, out is left as it was and error names the first bad member.
    template <class T>
    static bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
        std::vector<std::string> errors;
        auto doc = Parse(text, &errors);
        T value = out;
        bool ok = doc && RootFits<T>(*doc, &errors) && JsonReader(false, &errors).ReadValue(*doc, value, "");
        if (ok) out = std::move(value);
        if (error) *error = errors.empty() ? std::string() : errors.front();
        return ok;
    }

    // Lenient: a bad member keeps its value and its error is recorded; false only when the text does
    // not parse or the top level has the wrong shape (out is then untouched).
    template <class T>
    static bool FromJsonLenient(std::string_view text, T& out, std::vector<std::string>* errors = nullptr) {
        std::vector<std::string> local;
        auto& list = errors ? *errors : local;
        auto doc = Parse(text, &list);
        if (!doc || !RootFits<T>(*doc, &list)) return false;
        T value = out;
        if (!JsonReader(true, &list).ReadValue(*doc, value, "")) return false;
        out = std::move(value);
        return true;
    }

    // Parses with the size and depth limits; null and a recorded error when the text is not JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::vector<std::string>* errors,
                                               int maxDepth = kMaxDepth);
    // Parse for settings files: an object, or null with the reason in `why`.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string* why);

private:
    // A record's file must hold an object: `null` or a bare value is a damaged file, not an empty
    // record.
    template <class T>
    static bool RootFits(const nlohmann::json& doc, std::vector<std::string>* errors) {
        if constexpr (JsonRecord<T>) {
            if (!doc.is_object()) {
                if (errors) errors->push_back(std::string("(root): expected an object, got ") + doc.type_name());
                return false;
            }
        }
        return true;
    }
};

}  // namespace eng
