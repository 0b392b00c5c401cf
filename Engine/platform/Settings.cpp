#include "Engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "Engine/platform/Files.h"
#include "Engine/platform/Log.h"

namespace Engine::Settings {
namespace {

using Json = nlohmann::json;

std::filesystem::path path;
Json values = Json::object();

void Save() {
    WriteFileAtomically(path, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

template <class T>
T Get(const std::string& key, bool (Json::*isOfType)() const, const T& fallback) {
    const auto entry = values.find(key);
    return entry != values.end() && ((*entry).*isOfType)() ? entry->get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
    Json& stored = values[key];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    Save();
}

}  // namespace

bool Has(const std::string& key) {
    return values.contains(key);
}
int GetInt(const std::string& key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Get(key, &Json::is_number_float, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Json::is_string, fallback);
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
    values = Json::parse(ReadFile(path).value_or("{}"), nullptr, false);
    if (values.is_object()) return;

    values = Json::object();
    const std::string aside = path.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    Log::Warning("The settings are damaged; starting afresh and keeping them as {}", aside);
}

}  // namespace Engine::Settings
