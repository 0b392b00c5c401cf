#include "Engine/platform/Settings.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <set>

#include "Engine/platform/Files.h"
#include "Engine/platform/Json.h"
#include "Engine/platform/Log.h"

namespace Engine::Settings {
namespace {

using Json = nlohmann::json;

std::filesystem::path path;
Json values = Json::object();
/// Since the last write failed, which has been said once.
bool failing = false;
/// The keys of another type than the one asked for, each named once.
std::set<std::string> mistyped;

void Save() {
    const std::error_code error = TryWriteFileAtomically(
        path, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    if (!error) failing = false;
    if (error && !std::exchange(failing, true)) {
        Log::Warning("Cannot write {}: {}. The settings hold until the app ends.", path.string(),
                     error.message());
    }
}

/// The value of `key`, if it is of the type asked for.
const Json* Find(const std::string& key, bool (Json::*isOfType)() const, const char* type) {
    const auto entry = values.find(key);
    if (entry == values.end()) return nullptr;
    if (((*entry).*isOfType)()) return &*entry;
    if (mistyped.insert(key).second) {
        Log::Warning("The setting \"{}\" should be {} (it is {}), so its default is used", key,
                     type, entry->type_name());
    }
    return nullptr;
}

void Set(const std::string& key, Json value) {
    Json& stored = values[key];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    Save();
}

/// Moves the file out of the way under a name of its own, so that it can still be looked at.
void SetAside() {
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Warning("The settings are damaged; starting afresh, but {} cannot be set aside: {}",
                     path.string(), error.message());
    } else {
        Log::Warning("The settings are damaged; starting afresh and keeping them as {}", aside);
    }
}

}  // namespace

bool Has(const std::string& key) {
    return values.contains(key);
}
int GetInt(const std::string& key, int fallback) {
    const Json* value = Find(key, &Json::is_number_integer, "a whole number");
    if (!value) return fallback;
    // A file edited by hand may hold more than an int does.
    if (value->is_number_unsigned()) return std::min<uint64_t>(value->get<uint64_t>(), INT_MAX);
    return std::clamp<int64_t>(value->get<int64_t>(), INT_MIN, INT_MAX);
}
float GetFloat(const std::string& key, float fallback) {
    const Json* value = Find(key, &Json::is_number_float, "a number");
    return value ? std::clamp<double>(value->get<double>(), -FLT_MAX, FLT_MAX) : fallback;
}
std::string GetString(const std::string& key, const std::string& fallback) {
    const Json* value = Find(key, &Json::is_string, "a text");
    return value ? value->get<std::string>() : fallback;
}
void SetInt(const std::string& key, int value) {
    Set(key, value);
}
void SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Remove(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

void Clear() {
    values.clear();
    Save();
}

void Open(std::filesystem::path file) {
    path = std::move(file);
    values = Json::object();
    failing = false;
    mistyped.clear();
    SweepStaleDrafts(path.parent_path());

    const std::optional<std::string> text = ReadFile(path);
    if (!text) return;
    try {
        Json read = ParseJson(*text);
        if (read.is_object()) {
            values = std::move(read);
            return;
        }
    } catch (const std::exception&) {
        // Not JSON, or too deep to handle: damaged alike.
    }
    SetAside();
}

}  // namespace Engine::Settings
