// The headless driver's JSON lines: every line of the input is a command, and every answer is one
// JSON object whose first key is "ok". Paths in commands are pointed into the scratch folder, and
// waits are capped, so a run stays in its folder and quick.
#include <nlohmann/json.hpp>

#include "diagnostics/driver/driver.h"
#include "engine/platform/json_mapper.h"
#include "fuzz_support.h"

namespace {

constexpr size_t kMaxCommands = 24;

// The line as the driver will see it: unchanged unless it names a path or a long wait.
std::string Tame(std::string_view line) {
    auto doc = eng::JsonMapper::Parse(line, nullptr);
    if (!doc || !doc->is_object()) return std::string(line);
    auto& j = *doc;
    if (j.contains("data_dir")) j["data_dir"] = fuzz::Scratch();
    if (j.contains("file")) j["file"] = fuzz::Scratch() + "/shot.png";
    auto cap = [&j](const char* key, double most) {
        auto it = j.find(key);
        if (it != j.end() && it->is_number() && it->get<double>() > most) *it = most;
    };
    cap("seconds", 5);
    cap("frames", 300);
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Expect(const std::string& answer) {
    if (answer.rfind("{\"ok\":", 0) != 0) fuzz::Fail("answer does not start with \"ok\"");
    auto doc = nlohmann::json::parse(answer, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fuzz::Fail("answer is not one JSON object");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    Driver driver;
    Expect(driver.HandleLine(R"({"cmd":"new","data_dir":")" + fuzz::Scratch() + R"(","seed":1})"));
    size_t commands = 0;
    while (!text.empty() && commands < kMaxCommands) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Expect(driver.HandleLine(Tame(line)));
        ++commands;
    }
    return 0;
}
