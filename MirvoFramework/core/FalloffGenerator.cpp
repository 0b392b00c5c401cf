/*
 * Samples a curve along one axis of an image and repeats each grey across the other, then keeps
 * the resulting texture. The axis and the curve's wrap mode are derived again before each run, so
 * settings changed from code take effect. A square image runs vertically.
 */
#include "MirvoFramework/core/FalloffGenerator.h"

namespace MirvoFramework {

void FalloffGenerator::CalcolaDirezione() {
    direzione = risoluzione.y >= risoluzione.x ? Direzione::Verticale : Direzione::Orizzontale;
    curva.before = curva.after = wrapCurva;
}

TexturePtr FalloffGenerator::Genera() {
    CalcolaDirezione();
    Image immagine(risoluzione);
    for (int y = 0; y < risoluzione.y; ++y) {
        for (int x = 0; x < risoluzione.x; ++x) {
            // Runs from 0 to one step short of 1: with 256 pixels the last is at 255/256, or at
            // 1/256 when reflected.
            const float posizione =
                IsOrizzontale() ? float(x) / risoluzione.x : float(y) / risoluzione.y;
            // An interval above 1 reads past the end of a curve over 0..1, where the wrap mode
            // decides: at 1.5, ping-pong gives the value at 0.5.
            const float valore =
                curva.Evaluate(intervalloCurva * (rifletti ? 1 - posizione : posizione));
            const float grigio = inverti ? 1 - valore : valore;
            immagine.At(x, y) = Pixel::From({grigio, grigio, grigio, 1});
        }
    }
    return texture = Texture::Create(std::move(immagine));
}

}  // namespace MirvoFramework
