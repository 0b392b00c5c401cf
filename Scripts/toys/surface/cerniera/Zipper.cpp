/*
 * Runs the zipper's play: a finger on the tab moves the slider, and the slider's height sets how
 * far the halves part. The touch handlers move the slider at once and leave their last movement to
 * OnFrame, which coasts it on, swings a free tab back and poses the halves through CambiaRange.
 * Below limiteGiu, OnFrame starts FineCerniera, which closes input, drops the slider and brings in
 * the next zipper through EntraZipper and ResetCerniera.
 */
#include "Scripts/toys/surface/cerniera/Zipper.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Cerniera {
namespace {

constexpr std::string_view stato = "Animazione_Zip";
/// Where a free tab hangs, straight down with its face to the reader.
constexpr Vec3 appeso{90, 180, 0};
/// Closer than this, in degrees, a swinging tab comes to rest.
constexpr float quasiFermo = 0.05f;
/// How fast the halves run on once the zipper has popped, in fractions of their animation a second.
constexpr float velocitaFine = 0.3f;

}  // namespace

void Zipper::OnStart() {
    canInput = true;
    EntraZipper();
    ResetCerniera();
}

void Zipper::OnFrame() {
    const float dt = Time::Delta();
    if (!nonCambiare) CambiaRange();
    // Late in the ending the opening no longer follows the slider: 0.3 s at 0.3 a second takes it
    // from 0.59 to about 0.68.
    if (nonCambiare && isFineCerniera) {
        range = std::min(1.0f, range + dt * velocitaFine);
        myAnimation->Scrub(stato, range);
        myAnimation2->Scrub(stato, range);
    }

    if (!pirulinoToccato) {
        const Quat riposo = Euler(appeso);
        const Quat ora = catena->LocalRotation();
        if (Angle(ora, riposo) < quasiFermo) {
            if (ora != riposo) catena->SetLocalRotation(riposo);
        } else {
            // Each frame covers a share of what is left, so the tab slows as it nears rest and
            // needs the snap above. The cap keeps a frame longer than a third of a second from
            // overshooting.
            catena->SetLocalRotation(Mix(ora, riposo, std::min(1.0f, dt * velocitaGravita)));
        }
    }

    if (pirulino->Position().y < limiteGiu->Position().y && !isFineCerniera) Run(FineCerniera());

    if (canInput) {
        // The speed is ten times `d`, which itself shrinks by one a second. From -0.5 the slider
        // coasts about 1.2 units in 0.4 s, until the cut at 0.1; a release slower than 0.1 a frame
        // gets one small step.
        float& d = distanzaDaPercorrere;
        // The teeth tick only for the way that the slider really goes.
        if (d < 0) {
            const bool mosso = MuoviPirulino(-dt * std::abs(10 * d)) != 0;
            d += dt;
            if (mosso) Rumore(dt * 10 * d);
        } else if (d > 0) {
            const bool mosso = MuoviPirulino(dt * std::abs(10 * d)) != 0;
            d -= dt;
            if (mosso) Rumore(dt * 10 * d);
        }
        if (std::abs(d) < 0.1f) d = 0;
    }
}

float Zipper::MuoviPirulino(float dy) {
    // Kept between its two places at once, so that it never shows beyond them.
    const Vec3 posto = pirulino->Position();
    const float giu = pirulinoAperto->Position().y, su = pirulinoChiuso->Position().y;
    // The bounds stretch to the present height, so a slider already outside them is not snapped
    // back by a small move.
    const float y = Clamp(posto.y + dy, std::min(giu, posto.y), std::max(su, posto.y));
    pirulino->SetPosition({posto.x, y, posto.z});
    return y - posto.y;
}

void Zipper::CambiaRange() {
    const float giu = pirulinoAperto->Position().y, su = pirulinoChiuso->Position().y;
    const Vec3 posto = pirulino->Position();
    const float y = Clamp(posto.y, giu, su);
    if (y != posto.y) pirulino->SetPosition({posto.x, y, posto.z});
    // Closed gives 0.1 and open 0.59: with the places at 2.5 and -1.9, a slider at 0.3 is halfway
    // and gives 0.345.
    const float nuovo = (1 - (y - giu) / (su - giu)) * 0.49f + 0.1f;
    // Posed only when it changes, so that a zipper left alone costs nothing.
    range = nuovo;
    if (range == rangePosato) return;
    rangePosato = range;
    myAnimation->Scrub(stato, range);
    myAnimation2->Scrub(stato, range);
}

std::optional<Vec3> Zipper::SulPiano(const Tocco& tocco) const {
    const Ray raggio = camera->ScreenRay(Vec2(tocco.posizionePixel));
    return raggio.HitPlane(catena->Position(), Axis::back);
}

void Zipper::ToccaPull(Tocco& tocco) {
    if (!canInput) return;
    pirulinoToccato = true;
    distanzaDaPercorrere = 0;
    Play(suoniPresa, 1, 0.1f, 0.5f);
    const std::optional<Vec3> punto = SulPiano(tocco);
    ultimaY = punto ? punto->y : catena->Position().y;
    ultimoDy = 0;
}

void Zipper::MuoviPull(Tocco& tocco) {
    if (!tocco.oggettoPremuto || !canInput || !pirulinoToccato) return;
    const std::optional<Vec3> punto = SulPiano(tocco);
    if (!punto) return;
    catena->LookAt(*punto, Axis::back);
    const float dy = punto->y - ultimaY;
    ultimaY = punto->y;
    ultimoDy = dy;
    const float fine = fineCatena->Position().y;
    // The slider follows only while the tab's end is past the mark on the side it is pulled to;
    // otherwise the finger just turns the tab.
    if ((dy > 0 && fine > catenaSu->Position().y) || (dy < 0 && fine < catenaGiu->Position().y)) {
        const float mosso = MuoviPirulino(dy);
        if (mosso != 0) Rumore(mosso);
        // Stored after Rumore, which compares the new movement with the previous direction to
        // restart the rising pitch.
        vecchiaDirezione = dy;
    }
}

void Zipper::LasciaPull(Tocco&) {
    // The ending has already let go of the tab, so a late release leaves no flick for the new
    // zipper.
    if (!pirulinoToccato) return;
    distanzaDaPercorrere = ultimoDy;
    pirulinoToccato = false;
    dentiFatti = 0;
}

void Zipper::Rumore(float distanza) {
    accumulatoreRumore += std::abs(distanza);
    if (vecchiaDirezione * distanza < 0) dentiFatti = 0;
    if (accumulatoreRumore <= sogliaRumore) return;
    ++dentiFatti;
    VibrationManager::Instance()->Vibra(8, true, 0);
    accumulatoreRumore = 0;
    if (altoparlante->IsPlaying()) return;
    // The thirteenth tick reaches the cap, 1.91 cut to 1.9. Ticks that fall while the sound still
    // plays are counted too, so the pitch can climb several steps at once.
    altoparlante->pitch = Clamp(1 + 0.07f * dentiFatti, 1.0f, 1.9f);
    altoparlante->Play();
}

Routine Zipper::FineCerniera() {
    altoparlante2->pitch = 1 + Random().Range(-0.1f, 0.1f);
    altoparlante2->Play();
    VibrationManager::Instance()->VibraHeavy(true, 0);
    isFineCerniera = true;
    pirulinoToccato = false;
    dentiFatti = 0;
    canInput = false;
    const float giu = pirulinoAperto->Position().y;
    MirvoTween::MuoviY(pirulino, giu, 0.3f);
    co_await Seconds(0.3f);

    // From here CambiaRange no longer clamps the slider, which lets it fall below its lowest
    // place.
    nonCambiare = true;
    MirvoTween::MuoviY(pirulino, giu - 2, 0.3f);
    co_await Seconds(0.3f);

    EntraZipper();
    // No co_await separates this from the reset, so no frame finds the slider below the limit with
    // the flag down, which would start a second ending.
    isFineCerniera = false;
    ResetCerniera();
}

void Zipper::EntraZipper() {
    distanzaDaPercorrere = 0;
    container->SetPosition({0, 15, 0});
    MirvoTween::MuoviY(container, 0, 0.8f).SetCurva(TipoCurvaAnimazione::Smooth);
    Play(suoniArrivo, 1, 0.1f, 0.6f);
    ++cerniereTirate;
    scrittaPunti->text = std::to_string(cerniereTirate);
    // Another colour each time, so that the new zipper is plainly a new one.
    const Color prima = materiale->GetColor();
    std::vector<Color> altri;
    for (const Color& colore : colori)
        if (colore != prima) altri.push_back(colore);
    materiale->SetColor(RandomElemento(altri.empty() ? colori : altri));
}

void Zipper::RitornaPirulino() {
    pirulino->SetPosition(pirulinoChiuso->Position());
}

void Zipper::ResetCerniera() {
    canInput = true;
    RitornaPirulino();
    nonCambiare = false;
    CambiaRange();
    range = 0.1f;
    myAnimation->Scrub(stato, 0);
    myAnimation2->Scrub(stato, 0);
    // Without this the last CambiaRange would find 0.1 already recorded by the first, return early
    // and leave the halves posed at 0.
    rangePosato = 0;
    CambiaRange();
}

}  // namespace Toys::Cerniera
