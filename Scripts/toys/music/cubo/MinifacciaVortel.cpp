/*
 * Names the way a sticker faces by comparing its up axis with a table whose index is the
 * `Direzione` value itself.
 */
#include "Scripts/toys/music/cubo/MinifacciaVortel.h"

namespace Toys::Cubo {

void MinifacciaVortel::OnReset() {
    GetDirezione();
    cubettoParente = Owner().Parent();
}

Direzione MinifacciaVortel::GetDirezione() {
    for (int i = 0; i < std::ssize(direzioniVettoriali); ++i) {
        if (VettoriUguali(direzioniVettoriali[i], Owner().Up())) return direzione = Direzione(i);
    }
    return direzione = Direzione::Up;
}

}  // namespace Toys::Cubo
