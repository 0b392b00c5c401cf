// The player's choices, kept between runs. Every change is written at once; if the folder cannot be
// written, the values still hold until the app ends.
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Settings {

bool Has(const std::string& key);
/// `fallback` when the key is missing or holds another type.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void Clear();

/// Takes the values from `file`, and writes there from now on. A damaged file is set aside with a
/// warning. `Runtime` calls this.
void Open(std::filesystem::path file);

}  // namespace Engine::Settings
