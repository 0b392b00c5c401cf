/*
 * Two ways of putting the frame rate on screen. `FpsCounter` smooths the real frame time in every
 * frame, turns it into strings in `Aggiorna` at intervals, and writes them into pairs of texts
 * that it creates at the start. `ShowFps` takes the rate of a single frame, in scaled time, and
 * writes it into a text that must already be on its object.
 */
#include "MirvoFramework/services/FpsCounter.h"

#include "Engine/platform/Log.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Ui.h"

namespace MirvoFramework {
namespace {

/// The weight of the newest frame in the smoothed frame time.
constexpr float pesoUltimoFrame = 0.2f;
constexpr int sopraATutto = 30000;
/// In pixels.
constexpr float scostamentoOmbra = 3;

}  // namespace

void FpsCounter::OnStart() {
    if (rigaFps.front()) return;  // A copy has its texts already.
    Canvas& canvas = Ui::AddCanvas(Owner(), "Fps", sopraATutto);
    canvas.referenceSize = {};
    for (Riga* riga : {&rigaFps, &rigaMillisecondi}) {
        const auto aggiungi = [&](Color colore) -> UiText& {
            UiText& testo = Ui::AddText(canvas.Owner(), "Testo", UiLayout::Fill(), "", 1, colore);
            testo.alignment = UiAnchor::topLeft;
            // Black has to come first, since `Scrivi` treats the front text as the shadow.
            return testo;
        };
        *riga = {aggiungi(Colors::black), aggiungi(Colors::white)};
    }
}

void FpsCounter::OnFrame() {
    // The first frame gets full weight, so the average does not climb up from zero. Later, 20 ms
    // followed by a frame of 10 ms gives 18 ms.
    durataFrame = Mix(durataFrame, Time::RealDelta(), durataFrame > 0 ? pesoUltimoFrame : 1);
    timer += Time::RealDelta();
    if (timer >= sogliaTimer) Aggiorna();

    const int grandezza = percentualeGrandezzaFont * Screen::Size().y;
    Scrivi(rigaFps, mostraFPS ? stringaFps : "", grandezza, 0);
    // Below the frame rate this row is smaller: at size 40 it is written at 30, 40 pixels down.
    // Alone, it takes the top place at full size.
    Scrivi(rigaMillisecondi, mostraMillisecondi ? stringaMillisecondi : "",
           mostraFPS ? grandezza * 3 / 4 : grandezza, mostraFPS ? grandezza : 0);
}

void FpsCounter::Aggiorna() {
    // The lower bound on the duration prevents a division by zero and keeps the rate near 9999 at
    // most.
    int fps = std::ceil(1 / std::max(durataFrame, 1.0f / 9999));
    // Each comparison counts as 0 or 1: 59 gains one, 61 loses one, 60 stays.
    if (normalizzaFPS) fps += (fps % 10 == 9) - (fps % 10 == 1);
    // Listeners need the text even while the row itself is hidden.
    if (mostraFPS || eventoAggiornaScritta.HasBindings()) stringaFps = std::to_string(fps);
    if (mostraMillisecondi) stringaMillisecondi = fmt::format("{:.0f} ms", durataFrame * 1000 - 1);
    eventoAggiornaScritta(stringaFps);
    timer = 0;
}

void FpsCounter::Scrivi(const Riga& riga, const std::string& testo, int grandezza, int altezza) {
    for (const Handle<UiText>& scritta : riga) {
        const float ombra = scritta == riga.front() ? scostamentoOmbra : 0;
        scritta->text = testo;
        scritta->fontSize = grandezza;
        scritta->Frame().SetAnchoredPosition({ombra, -altezza - ombra});
    }
}

void ShowFps::OnStart() {
    Time::SetTargetFrameRate(bloccaFps ? 60 : -1);
    testo = Owner().Get<UiText>();
    if (!testo) Log::Info("ShowFPS: Aggiungi un text component.");
}

void ShowFps::OnFrame() {
    // While scaled time stands still there is no rate to compute, and the division below would be
    // by zero.
    if (!testo || Time::Delta() == 0) return;
    if (timer < frequenza) {
        timer += Time::Delta();
        return;
    }
    testo->text = fmt::format("{:.0f}", std::trunc(1 / Time::Delta()));
    timer = 0;
}

}  // namespace MirvoFramework
