/*
 * Turns the first finger's touch into stamps on a pixel canvas. Each frame casts a ray, turns the
 * hit's texture coordinate into a canvas pixel, stamps there and fills the way back to the
 * previous hit. That hit is forgotten when the ray leaves the canvas and replaced when a new touch
 * begins, so separate strokes are not joined. The start must come first, as it makes the canvas,
 * copies the stamps and sizes the blending buffers that painting uses.
 */
#include "Scripts/toys/surface/pennello/Pennello.h"

#include "Engine/physics/Physics.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Renderer.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Colori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Pennello {
namespace {

/// World units from the camera that a finger's ray reaches.
constexpr float portata = 100;
/// The channel of the stroke sounds, which wait for one another.
constexpr int canaleStriscia = 1;

std::vector<Pixel> Leggi(const TexturePtr& texture, int& larghezza, int& altezza) {
    const Image& immagine = texture->Pixels();
    larghezza = immagine.size.x;
    altezza = immagine.size.y;
    return immagine.pixels;
}

uint8_t Per(uint8_t a, uint8_t b) {
    // Multiplies two channels as shares of 255, rounded: 255 leaves the other unchanged, and 128
    // by 128 gives 64.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

void Pennello::OnStart() {
    resX = dimensioneFoglioX;
    resY = dimensioneFoglioY;
    tex[0] = Texture::Create(Image(Int2(resX, resY), coloreFoglio), {Filter::Linear});

    gessoPixel = Leggi(pennelloGesso, resXpennello, resYpennello);
    cancellino = Leggi(pennelloCancellino, resXpennelloCanc, resYpennelloCanc);
    if (gommaAppannato) appanno = Leggi(pennelloAppannato, resXpennelloCanc1, resYpennelloCanc1);
    // Sized once to the chalk stamp, so that stamping allocates nothing.
    coloriDaMettere.resize(gessoPixel.size());
    coloriSullaTela.resize(gessoPixel.size());

    if (gommaAppannato) caso = Random().Range(0, static_cast<int>(riferimentoVetro.size()));
    const Int2 schermo = Screen::Size();
    diagonaleSchermo =
        static_cast<int>(std::sqrt(float(schermo.x * schermo.x + schermo.y * schermo.y)));
    telecamera = Camera::Main();

    materialeFoglio->Set("_Texture", tex[0]);
    // The board stops here with a blank canvas; the pictures used below are set only for the
    // window.
    if (!gommaAppannato) return CancellaCanvas();
    materialeSfondo->Set("_Texture", sfondoVetro[caso]);
    const Image& appannato = riferimentoVetro[caso]->Pixels();
    if (appannato.size != Int2(resX, resY)) {
        // Anything else would be read past its end, or leave the canvas half filled.
        Log::Error("The fogged picture is {} x {}, not the canvas's {} x {}", appannato.size.x,
                   appannato.size.y, resX, resY);
        return CancellaCanvas();
    }
    // The pixels are copied, so wiping the canvas leaves the fogged picture whole.
    tex[0]->Edit().pixels = appannato.pixels;
}

void Pennello::CambiaColore(int num) {
    gomma = false;
    numColore = num;
    // `num` must be a valid index into `colori`; it is not checked. The chalk cursor must also
    // have a renderer beneath it to tint.
    colore = colori[num];
    cursoreCancellino->SetActive(false);
    SetColore(*cursorePennello->GetAllInChildren<Renderer>().front(), colore.ToColor());
    cursorePennello->SetActive(true);
}

void Pennello::Cancellino() {
    gomma = true;
    cursorePennello->SetActive(false);
    cursoreCancellino->SetActive(true);
}

void Pennello::CancellaCanvas() {
    Image& tela = tex[0]->Edit();
    std::fill(tela.pixels.begin(), tela.pixels.end(), coloreFoglio);
}

void Pennello::OnFrame() {
    if (Input::Keyboard(Key::Back).pressed) CancellaCanvas();
    const auto dita = Input::Touches();
    if (dita.empty()) return;
    // Only the first touch paints; further fingers are ignored.
    const Touch& dito = dita.front();
    const auto colpo = Physics::CastRay(telecamera->ScreenRay(dito.position), portata, layerMask);
    if (!colpo || colpo->collider != meshCollider) {
        // The stroke is broken: where the finger comes back on, it starts afresh.
        hitPrima.reset();
        return;
    }
    Dipingi(dito, *colpo);
}

void Pennello::Dipingi(const Touch& dito, const RayHit& colpo) {
    if (dito.phase == Touch::Phase::Began && !gomma) {
        Play(suonoTocco, 1, 0.1f, 1, 0, false, true);
    }
    // A touch that has just begun, or has just slid onto the canvas, starts a stroke of its own.
    if (!hitPrima || dito.phase == Touch::Phase::Began || dito.id != ditoPrima) hitPrima = colpo;
    ditoPrima = dito.id;

    const Vec2 da = Vec2(PuntoTela(hitPrima->uv)), a = Vec2(PuntoTela(colpo.uv));
    // A way of 30 pixels at a spacing of 3 gives 10 filling stamps; one of 2 pixels gives none,
    // and the stamp at the hit is enough. `modificatorePrecisione` must not be 0.
    precisione = static_cast<int>(Distance(da, a)) / modificatorePrecisione;

    // On a 1080 x 2400 screen the diagonal is 2631 pixels, so at 0.0015 a movement must exceed
    // about 3.9 pixels in a frame to sound.
    const float sogliaMovimento = magnitudeStriscia * static_cast<float>(diagonaleSchermo);
    // A pause ends the movement, so the next one sounds again even though the finger never lifted.
    if (dito.phase == Touch::Phase::Still) mosso = false;
    if (dito.phase == Touch::Phase::Moved && !mosso && Length(dito.delta) > sogliaMovimento) {
        Suona(vibrazione);
        mosso = true;
    }
    if (dito.IsOver()) mosso = false;

    Image& tela = tex[0]->Edit();
    pixelUV = colpo.uv;
    const Int2 punto = PuntoTela(colpo.uv);
    Paint(tela, punto.x, punto.y);
    for (int i = 0; i < precisione; ++i) {
        // Runs from the previous hit and stops one step short of the new one, which has already
        // been stamped. When there are no steps the loop is skipped, so the division never meets a
        // zero.
        const float t = Clamp01(static_cast<float>(i) / static_cast<float>(precisione));
        const Int2 passo = PuntoTela(Lerp(hitPrima->uv, colpo.uv, t));
        Paint(tela, passo.x, passo.y);
    }
    hitPrima = colpo;

    if (mosso) {
        const Vec2 delta = dito.delta;
        if (Length(oldDelta) > 0 && Length(delta) > 0 && Length(delta) > sogliaMovimento) {
            const float prodotto = Length(oldDelta) * Length(delta);
            // Rounding can push the cosine slightly past 1, where `acos` gives no number; hence
            // the clamp. A turn from (10, 0) to (0, 10) is 90 degrees and sounds at a threshold of
            // 60; one to (10, 10) is 45 and does not.
            const float gradi =
                prodotto < 1e-15f
                    ? 0
                    : glm::degrees(std::acos(Clamp(Dot(oldDelta, delta) / prodotto, -1, 1)));
            if (gradi > sogliaCambioDirezione) Suona(false);
        }
        oldDelta = delta;
    }
}

void Pennello::Suona(bool conVibrazione) {
    // The eraser has its own sound and does not vibrate, whatever the argument says.
    if (gomma) {
        Play(suonoCancellino, 1, 0.25f, 1, canaleStriscia, true, true);
        return;
    }
    if (conVibrazione) VibrationManager::Instance()->VibraMedium(true, 0);
    Play(suonoStriscia, 1, 0.25f, 1, canaleStriscia, true, true);
}

Int2 Pennello::PuntoTela(Vec2 uv) const {
    // A coordinate of exactly 1 gives a pixel one past the edge; `Paint` turns it away with its
    // bounds.
    return {static_cast<int>(uv.x * static_cast<float>(resX)),
            static_cast<int>(uv.y * static_cast<float>(resY))};
}

void Pennello::Paint(Image& tela, int x, int y) {
    const int w = gomma ? resXpennelloCanc : resXpennello;
    const int h = gomma ? resYpennelloCanc : resYpennello;
    // Stamps near the sides and the top are left out whole, not clipped. With a 20 pixel chalk on
    // a 512 canvas, x must lie from 21 to 491.
    if (!(w < x && x < resX - w && y < resY - h)) return;
    if (gommaAppannato && !(0 < x && x < resX - resXpennelloCanc1 && y < resY - resYpennelloCanc1))
        return;

    // Writes a block of stamp pixels whose lower left corner is (x0, y0), if it lies wholly within.
    const auto scrivi = [&](const std::vector<Pixel>& blocco, int larghezza, int altezza, int x0,
                            int y0) {
        // The rows are copied without further checks, so the whole block must fit. The result is
        // added to `timbri`, which therefore counts only stamps really written.
        if (x0 < 0 || y0 < 0 || x0 + larghezza > resX || y0 + altezza > resY) return false;
        for (int riga = 0; riga < altezza; ++riga)
            std::copy_n(blocco.begin() + riga * larghezza, larghezza,
                        tela.pixels.begin() + (y0 + riga) * resX + x0);
        return true;
    };
    if (gomma) {
        timbri += scrivi(cancellino, w, h, x, y);
        return;
    }
    if (gommaAppannato) {
        timbri += scrivi(appanno, resXpennelloCanc1, resYpennelloCanc1, x, y);
        return;
    }
    const int x0 = x - w / 2, y0 = y + h / 2;
    // Checked before `scrivi` does the same, because the canvas is read here first.
    if (x0 < 0 || y0 < 0 || x0 + w > resX || y0 + h > resY) return;
    for (int riga = 0; riga < h; ++riga)
        std::copy_n(tela.pixels.begin() + (y0 + riga) * resX + x0, w,
                    coloriSullaTela.begin() + riga * w);
    for (size_t i = 0; i < gessoPixel.size(); ++i) {
        const Pixel timbro = gessoPixel[i], sotto = coloriSullaTela[i];
        // The stronger alpha wins, so the stamp's transparent corners do not rub out chalk already
        // there: 200 under 0 stays 200. The colour of the whole block is replaced, though. Palette
        // colours should be opaque, since a lower alpha would fade the old chalk with each stamp.
        coloriDaMettere[i] = {Per(timbro.r, colore.r), Per(timbro.g, colore.g),
                              Per(timbro.b, colore.b), Per(std::max(sotto.a, timbro.a), colore.a)};
    }
    timbri += scrivi(coloriDaMettere, w, h, x0, y0);
}

}  // namespace Toys::Pennello
