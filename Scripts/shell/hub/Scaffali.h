// The hub's furniture. Its canvas is 270 by 480, so a unit here is two of the other screens'.
#pragma once

#include "Scripts/shell/Pannelli.h"

namespace Shell {

/// From one shelf to the next.
inline constexpr float passoScaffali = 130;

/// An empty shelf in the row that begins `sotto` units below the top of `parete`. Returns the
/// object that things are put in, whose middle is the row's; the whole shelf is its parent.
Object& Mensola(Object& parete, float sotto);

/// A framed picture that stands on a shelf, with its name on the shelf's edge below it. Without a
/// picture it shows the app's mark on `colore`.
UiButton& Quadretto(Object& ripiano, std::string nome, std::string titolo, TexturePtr immagine,
                    Color colore = Palette::mint);

/// An ornament on the wall beside a shelf, which only a wide window shows; they take turns.
void Soprammobile(Object& scaffale, int indice);

/// Fills a free place on a shelf.
void Pianta(Object& ripiano, float x);

}  // namespace Shell
