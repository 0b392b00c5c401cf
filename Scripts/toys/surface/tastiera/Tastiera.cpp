#include "Scripts/toys/surface/tastiera/Tastiera.h"

#include <algorithm>

#include "Engine/input/Input.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Tastiera {

void Tastiera::Scrivi(const std::string& lettera) {
    if (lettera == "return") {
        Capo();
    } else if (lettera == "delete") {
        if (UnSoloTocco() || debug) Cancella();
    } else {
        Aggiungi(lettera);
    }
}

void Tastiera::Capo() {
    Aggiungi("\n");
}

void Tastiera::Cancella() {
    std::string& testo = scritta->text;
    if (testo.size() < 2) return;
    testo.resize(testo.size() - carattereCursore.size());
    // The last typed character may take several bytes.
    size_t fine = testo.size() - 1;
    while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80) --fine;
    testo.resize(fine);
    testo += carattereCursore;
}

void Tastiera::StartCancella() {
    if (UnSoloTocco() || debug) ripetizione = Run(Ripeti());
}

void Tastiera::StopCancella() {
    // With two fingers down no repeat was started, and there is nothing to stop.
    ripetizione.Stop();
    ripetizione = {};
}

Routine Tastiera::Ripeti() {
    while (true) {
        co_await RealSeconds(tempoRipetizione);
        Cancella();
        Play(suonoRipetizione, 1, 0.1f, 0.3f, 1, false, true);
    }
}

bool Tastiera::UnSoloTocco() {
    const auto tocchi = Input::Touches();
    return std::ranges::count_if(tocchi, [](const Touch& tocco) { return !tocco.IsOver(); }) == 1;
}

void Tastiera::Aggiungi(const std::string& lettera) {
    std::string& testo = scritta->text;
    if (testo.ends_with(carattereCursore)) testo.resize(testo.size() - carattereCursore.size());
    testo += lettera;
    testo += carattereCursore;
    Scorri();
}

void Tastiera::Scorri() {
    // The screen shows the newest lines; the oldest go off its top, a line at a time. Letters
    // stand in cells, so a line that the screen breaks holds as many as fill its width, up to its
    // last space.
    if (altezzaMassima <= 0 || scritta->cellWidth <= 0) return;
    std::string& testo = scritta->text;
    const size_t perRiga =
        std::max<size_t>(1, static_cast<size_t>(scritta->wrapWidth / scritta->cellWidth));
    while (scritta->WorldBounds().Size().z > altezzaMassima) {
        const size_t capo = testo.find('\n');
        size_t taglio = capo <= perRiga ? capo + 1 : 0;
        if (taglio == 0) {
            const size_t spazio = testo.rfind(' ', perRiga);
            taglio = spazio != std::string::npos && spazio > 0 ? spazio + 1 : perRiga;
        }
        if (taglio + carattereCursore.size() >= testo.size()) break;
        testo.erase(0, taglio);
    }
}

void PulsanteTastiera::Premi(Tocco&) {
    MirvoTween::MuoviY(pulsante, -0.125f, velocitaPressione)
        .SetLocalCoordinate()
        .SetCurva(curvaPressione)
        .SetOnComplete([tasto = Handle<PulsanteTastiera>(*this)] {
            if (tasto) tasto->isPressing = false;
        });
    Play(suonoPremuto, 1, randomPitch, modificatoreVolume, 1, false, true);
    if (!isPressing && !lettera.empty()) tastiera->Scrivi(lettera);
    isPressing = true;
    VibrationManager::Instance()->VibraMedium(true, 0);
}

void PulsanteTastiera::Lascia(Tocco&) {
    MirvoTween::MuoviY(pulsante, 0, velocitaLascia).SetLocalCoordinate().SetCurva(curvaLascia);
    Play(suonoLasciato, 1, randomPitch, modificatoreVolume, 0, false, true);
}

}  // namespace Toys::Tastiera
