#pragma once

#include <filesystem>
#include <source_location>
#include <string>

namespace Engine {

/// Names a data file. A plain name is a file beside the source file that writes it ("lane.svg");
/// one that begins with '/' starts at the top of the source tree ("/Art/pictures/glow.svg").
class Asset {
public:
    Asset(const char* name, std::source_location from = std::source_location::current())
        : name(name), source(from.file_name()) {}
    Asset(std::string name, std::source_location from = std::source_location::current())
        : name(std::move(name)), source(from.file_name()) {}

    /// The folder that holds all data, found from the running program's own place.
    static const std::filesystem::path& DataFolder();

    /// Where the built file is; for a drawing, the PNG made from it.
    std::filesystem::path Path() const;
    bool Exists() const;
    /// The whole file. A missing one is an error in the log and reads as empty.
    std::string Read() const;

private:
    std::string name;
    const char* source;
};

}  // namespace Engine
