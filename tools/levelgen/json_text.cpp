/*
 * Lays out the outer braces, keys and long arrays by hand and leaves the values themselves to
 * dump().
 */
#include "json_text.h"

namespace levelgen {

std::string FileText(const nlohmann::ordered_json& object) {
    std::string out = "{\n";
    std::size_t i = 0;
    for (const auto& [key, value] : object.items()) {
        out += "  " + nlohmann::ordered_json(key).dump() + ": ";
        // The first element decides for the whole array; an empty one is ruled out before front()
        // and prints as [].
        if (value.is_array() && !value.empty() && value.front().is_object()) {
            out += "[\n";
            for (std::size_t k = 0; k < value.size(); ++k)
                out += "    " + value[k].dump() + (k + 1 < value.size() ? ",\n" : "\n");
            out += "  ]";
        } else {
            out += value.dump();
        }
        out += ++i < object.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

}  // namespace levelgen
