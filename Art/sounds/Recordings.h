// What the build records from the sound font. The tool that writes the files and the code that
// reads them share this list.
#pragma once

#include <fmt/core.h>

#include <string>

namespace Art::Sounds::Recordings {

/// Every third semitone is recorded, and the notes between are those played faster or slower.
inline constexpr int noteStep = 3;

struct Range {
    const char* name;
    /// The General MIDI program, from 0.
    int program;
    int lowest;
    int highest;
    /// How long the lowest note may ring; the highest gets half of it.
    float seconds;
};

/// In the order of `Instrument`.
inline constexpr Range instruments[]{
    {"piano", 0, 36, 96, 2.6f},      {"music-box", 10, 57, 99, 2.2f},
    {"xylophone", 13, 57, 99, 1.2f}, {"kalimba", 108, 48, 90, 1.9f},
    {"koto", 107, 45, 87, 2.2f},
};

/// How many there are of applause and of birds.
inline constexpr int takes = 3;

inline std::string FileName(std::string_view name, int number) {
    return fmt::format("{}-{}.wav", name, number);
}

}  // namespace Art::Sounds::Recordings
