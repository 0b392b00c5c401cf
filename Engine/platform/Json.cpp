/*
 * Parses text while a callback counts nesting and notes the latest key of the outermost object, so
 * the exception can name where it went too deep.
 */
#include "Engine/platform/Json.h"

#include <fmt/core.h>

namespace Engine {

JsonTooDeep::JsonTooDeep(std::string key)
    : std::runtime_error(fmt::format("nests deeper than {} levels", jsonDeepest)),
      key(std::move(key)) {}

nlohmann::json ParseJson(std::string_view text) {
    using Json = nlohmann::json;
    using Event = Json::parse_event_t;
    std::string outermostKey;
    bool tooDeep = false;
    // The parser itself does not recurse; once too deep, it keeps nothing more.
    Json parsed = Json::parse(text, [&](int depth, Event event, Json& value) {
        if (tooDeep) return false;
        if (event == Event::key && depth == 1) outermostKey = value.get<std::string>();
        const bool opens = event == Event::object_start || event == Event::array_start;
        // The outermost container opens at depth 0, so the 32nd opens at 31 and passes, while the
        // 33rd is refused.
        tooDeep = opens && depth >= jsonDeepest;
        return !tooDeep;
    });
    if (tooDeep) throw JsonTooDeep(outermostKey);
    return parsed;
}

}  // namespace Engine
