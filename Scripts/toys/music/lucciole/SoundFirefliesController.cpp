/*
 * Lays the honeycomb once at the start, then answers touches. A firefly reports a touch to
 * Toccato, which sets where the camera should drift, and to Suona, which moves the tune and the
 * colour on together; it then asks PrendiCerchio for the cells that its ripple reaches. OnFrame
 * eases the camera towards the last target. The lookups rely on the fireflies being stored row by
 * row and on even rows lying half a cell to the right.
 */
#include "Scripts/toys/music/lucciole/SoundFirefliesController.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Lucciole {
namespace {

/// What the camera closes in by, so that it can drift without showing the field's edge.
constexpr float margine = 10;

// The rings round a cell of an even row, clockwise from the right.
constexpr Int2 primoAnello[]{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}};
constexpr Int2 secondoAnello[]{{2, 0},  {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-1, -1},
                               {-2, 0}, {-1, 1}, {-1, 2}, {0, 2},  {1, 2},   {2, 1}};

/// How many steps of `passo` begin within `lunghezza`.
int Passi(float lunghezza, float passo) {
    // A part step counts as a whole one: 12 over 5 gives 3, 10 over 5 gives 2. A negative length
    // gives 0, hence an empty field.
    return std::max(0, static_cast<int>(std::ceil(lunghezza / passo)));
}

}  // namespace

void SoundFirefliesController::OnStart() {
    if (Shell::Controller::IsCreato())
        coloreAttuale = Shell::Controller::Instance()->seedRandom % std::ssize(colori);
    GeneraFireflies();
}

void SoundFirefliesController::GeneraFireflies() {
    prefabFireflyScript->Colora(Colore());
    // The anchors must be placed while the camera is still wide, before its size is cut at the
    // end, or the field would not reach past the view in play.
    ancoraSinistra->Posiziona();
    ancoraDestra->Posiziona();
    const Vec3 sinistra = ancoraSinistra->Owner().Position();
    const Vec3 destra = ancoraDestra->Owner().Position();
    colonne = Passi(destra.x - sinistra.x, spazioOrizzontale);
    righe = Passi(sinistra.y - destra.y, spazioVerticale);

    for (int riga = 0; riga < righe; ++riga) {
        const float rientro = riga % 2 == 0 ? 0.5f : 0;
        for (int colonna = 0; colonna < colonne; ++colonna) {
            const Vec3 posto(sinistra.x + (colonna + rientro) * spazioOrizzontale,
                             destra.y + riga * spazioVerticale, 0);
            // This order must match the index riga * colonne + colonna that
            // PrendiFireflyInPosizione uses.
            fireflies.push_back(prefabFirefly->Clone(posto, {}, container).Get<SoundFirefly>());
            fireflies.back()->Inizializza(*this, colonna, riga);
        }
    }
    prefabFirefly->SetActive(false);
    telecamera->orthographicSize -= margine;
}

void SoundFirefliesController::OnFrame() {
    const Vec3 posizione = telecameraTrans->Position();
    const Vec2 meta =
        glm::clamp(Vec2(posizioneWantedCamera), -ampiezzaMovimentoCamera, ampiezzaMovimentoCamera);
    // Covers a share of what remains, so it slows as it arrives: at speed 2 and 60 frames a
    // second, a thirtieth each frame. The camera keeps its own z.
    telecameraTrans->SetPosition(
        Lerp(posizione, Vec3(meta, posizione.z), Time::Delta() * velocitaLerpMovimentoCamera));
}

void SoundFirefliesController::Toccato(const SoundFirefly& lucciola) {
    posizioneWantedCamera = lucciola.Owner().Position() * modificatoreMovimentoCamera;
}

void SoundFirefliesController::Suona() {
    // A touch that comes too soon stops here, so it moves on neither tune nor colour and does not
    // vibrate.
    if (std::exchange(isSuonando, true)) return;
    Incrementa(coloreAttuale, static_cast<int>(colori.size()));
    VibrationManager::Instance()->VibraHeavy();
    // A rest gives no clip: it is silent, yet its beat is used up and the wait still applies.
    if (const ClipPtr suono = melodia.Suono(notaCorrente, note)) Play(suono, 1, 0, volume);
    Incrementa(notaCorrente, melodia.Battute());
    After(Seconds(tempoMinimoTraNote), [this] { isSuonando = false; });
}

Routine SoundFirefliesController::Arpeggio() {
    for (const Handle<SoundSource>& sorgente : listaAudioSources) {
        // Checked only when its turn comes; a skipped source still takes its share of the wait.
        if (!sorgente->IsPlaying()) sorgente->Play();
        co_await Seconds(tempoMinimoTraNote);
    }
}

std::vector<Handle<SoundFirefly>> SoundFirefliesController::PrendiCerchio(
    const SoundFirefly& centro, int anello) const {
    using Anello = std::span<const Int2>;
    std::vector<Handle<SoundFirefly>> cerchio;
    for (const Int2& scarto : anello == 1 ? Anello(primoAnello) : Anello(secondoAnello)) {
        // From (3, 5) the step {1, 1} gives (4, 6), which the odd row corrects to (3, 6), half a
        // cell to the right.
        Int2 cella = centro.posizione + scarto;
        // Seen from an odd row, the even ones begin half a cell later, not earlier.
        if (centro.posizione.y % 2 != 0 && scarto.y % 2 != 0) --cella.x;
        if (const auto lucciola = PrendiFireflyInPosizione(cella.x, cella.y))
            cerchio.push_back(lucciola);
    }
    return cerchio;
}

Handle<SoundFirefly> SoundFirefliesController::PrendiFireflyInPosizione(int colonna,
                                                                        int riga) const {
    // Without the column check, a column one past the end would land on the first cell of the next
    // row.
    if (colonna < 0 || colonna >= colonne || riga < 0 || riga >= righe) return {};
    return fireflies[riga * colonne + colonna];
}

}  // namespace Toys::Lucciole
