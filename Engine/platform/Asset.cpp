#include "Engine/platform/Asset.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "Engine/platform/Log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

fs::path FindDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path program = base ? base.get() : ".";
    const fs::path installed = (program / "../share/calmora").lexically_normal();
    return fs::is_directory(program / "data") ? program / "data" : installed;
}

/// The compiler's name for a source file begins with wherever it was built. The longest tail of it
/// that the data folder also has is the file's place in the source tree.
fs::path MirrorOf(std::string_view sourceFile) {
    std::string_view folder = sourceFile.substr(0, sourceFile.rfind('/') + 1);
    for (; !folder.empty(); folder.remove_prefix(folder.find('/') + 1)) {
        if (folder.starts_with('/') || folder.find("./") != folder.npos) continue;
        if (fs::is_directory(Asset::DataFolder() / folder)) break;
    }
    return Asset::DataFolder() / folder;
}

}  // namespace

const fs::path& Asset::DataFolder() {
    static const fs::path folder = FindDataFolder();
    return folder;
}

fs::path Asset::Path() const {
    const std::string file = name.ends_with(".svg") ? name + ".png" : name;
    return file.starts_with('/') ? DataFolder() / file.substr(1) : MirrorOf(source) / file;
}

bool Asset::Exists() const {
    return fs::is_regular_file(Path());
}

std::string Asset::Read() const {
    std::ifstream file(Path(), std::ios::binary);
    if (!file) {
        Log::Error("Cannot read {}", Path().string());
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace Engine
