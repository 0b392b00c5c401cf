// The player's choices, kept between runs. Every change is written at once; if the folder cannot be
// written, the values still hold until the app ends, and that is said once.
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Settings {

bool Has(const std::string& key);
/// `fallback` when the key is missing or holds another type, which is warned of once a key. A
/// whole number beyond an int is taken as the nearest one.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void Clear();

/// Takes the values from `file`, and writes there from now on. A damaged file, or one nested
/// deeper than any settings are, is set aside with a warning, beside any set aside before. Drafts
/// that killed writers left in its folder are removed. `Runtime` calls this.
void Open(std::filesystem::path file);

}  // namespace Engine::Settings
