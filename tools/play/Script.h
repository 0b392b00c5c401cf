// Play as text: one command a line, '#' begins a comment. `Script::help` lists the commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/platform/CommandLine.h"
#include "Engine/render/Image.h"

namespace Headless {

using namespace Engine;

class Player;

class Script {
public:
    /// Receives the name and the picture of a `shot`.
    using OnShot = std::function<void(const std::string&, const Image&)>;
    using Command = std::function<void(Player&, const OnShot&)>;

    static const char* const help;

    /// Throws `UsageError` for a bad line, naming `fileName` and the line's number.
    Script(const std::string& text, const std::string& fileName);
    /// The demo.play of a toy or of the hub.
    static Script DemoOf(const std::string& name);

    /// With no `onShot`, no pictures are taken.
    void Perform(Player& player, const OnShot& onShot = {}) const;

private:
    std::vector<Command> commands;
};

/// Throws `UsageError` unless `name` is a toy's or the hub's.
void RequireToy(const std::string& name);

}  // namespace Headless
