#pragma once

#include <string>
#include <vector>

#include "Engine/platform/Device.h"

namespace MirvoFramework {

using namespace Engine;

/// A text in one language.
struct Traduzione {
    Language lingua = Language::English;
    std::string testo;
    /// The font size that this text needs; 0 keeps the label's.
    int resize = 0;
};

/// The first entry in the language, or else the first of all; null when there is none.
const Traduzione* CercaTraduzione(const std::vector<Traduzione>& traduzioni, Language lingua);

/// A text in several languages, of which the first serves for any other.
///
///     const auto saluto = StringaTradotta::Da("Hello", "Ciao");
struct StringaTradotta {
    std::vector<Traduzione> listaTraduzioni{{Language::English}, {Language::Italian}};
    /// Uses `lingua` instead of the device's language.
    bool debug = false;
    Language lingua = Language::English;

    static StringaTradotta Da(std::string inglese, std::string italiano);

    std::string GetStringaTradotta() const { return Scelta().testo; }
    int GetResize() const { return Scelta().resize; }

private:
    Traduzione Scelta() const;
};

}  // namespace MirvoFramework
