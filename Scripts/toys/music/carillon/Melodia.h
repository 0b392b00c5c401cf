#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/audio/Clip.h"

namespace Toys {

/// A tune within one octave, as one note or one rest for each beat.
struct Melodia {
    enum class Note { Pausa, Do, Re, Mi, Fa, Sol, La, Si, DoAlto };

    /// The MIDI numbers of `Do` to `DoAlto`, from the C above middle C.
    static constexpr int scala[]{72, 74, 76, 77, 79, 81, 83, 84};

    std::string titolo;
    std::vector<Note> spartito;

    /// From a score in figures: 1 to 8 are `Do` to `DoAlto`, a dot is a rest, and anything else
    /// only sets the bars apart.
    static Melodia InCifre(std::string titolo, std::string_view cifre) {
        Melodia melodia{std::move(titolo), {}};
        for (const char cifra : cifre) {
            if (cifra == '.') melodia.spartito.push_back(Note::Pausa);
            if (cifra >= '1' && cifra <= '8') melodia.spartito.push_back(Note(cifra - '0'));
        }
        return melodia;
    }

    int Battute() const { return static_cast<int>(spartito.size()); }

    /// Which of the eight clips a beat plays; none for a rest.
    Engine::ClipPtr Suono(int battuta, const Engine::Clips& note) const {
        const Note nota = spartito.at(battuta);
        return nota == Note::Pausa ? nullptr : note.at(static_cast<size_t>(nota) - 1);
    }
};

}  // namespace Toys
