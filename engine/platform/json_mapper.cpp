/*
 * Parses JSON text in two passes: the first runs a counting handler that checks syntax and
 * nesting, the second builds the document. Parse reports a failure as null plus an entry in the
 * caller's error list; ParseObject runs it with the default depth and reduces that list to one
 * reason.
 */
#include "engine/platform/json_mapper.h"

namespace eng {
namespace {

using json = nlohmann::json;

// Checks syntax and nesting without building anything, so deep input is refused before the
// document is built.
class DepthGuard : public nlohmann::json_sax<json> {
public:
    explicit DepthGuard(int maxDepth) : maxDepth_(maxDepth) {}
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    // Returning false stops the parser at once. With a limit of 2, "[[1]]" reaches depth 2 and
    // passes, while the third bracket of "[[[1]]]" makes depth 3 and fails.
    bool Enter() {
        if (++depth_ <= maxDepth_) return true;
        error = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    // Undoes the count of the matching Enter, so siblings do not add up: "[[],[]]" peaks at 2.
    bool Leave() {
        --depth_;
        return true;
    }
    int maxDepth_;
    int depth_ = 0;
};

void Record(std::vector<std::string>* errors, std::string text) {
    if (errors) errors->push_back(std::move(text));
}

}  // namespace

std::optional<json> JsonMapper::Parse(std::string_view text, std::vector<std::string>* errors, int maxDepth) {
    if (text.size() > kMaxTextBytes) {
        Record(errors, "(root): text larger than " + std::to_string(kMaxTextBytes) + " bytes");
        return std::nullopt;
    }
    try {
        DepthGuard guard(maxDepth);
        if (!json::sax_parse(text, &guard)) {
            Record(errors, "(root): not valid JSON: " + (guard.error.empty() ? std::string("parse error") : guard.error));
            return std::nullopt;
        }
        return json::parse(text);
    } catch (const std::exception& ex) {
        Record(errors, std::string("(root): not valid JSON: ") + ex.what());
        return std::nullopt;
    }
}

std::optional<json> JsonMapper::ParseObject(std::string_view text, std::string* why) {
    std::vector<std::string> errors;
    auto doc = Parse(text, &errors);
    // Parse succeeded here, so its list is empty and this entry becomes the reason copied to why.
    // On success why is left as it was.
    if (doc && !doc->is_object()) errors.push_back(std::string("(root): expected an object, got ") + doc->type_name());
    if (doc && doc->is_object()) return doc;
    if (why) *why = errors.empty() ? std::string("not JSON") : errors.back();
    return std::nullopt;
}

}  // namespace eng
