/*
 * Runs the life of a soap bar: builds it from cubes, counts the cubes that the knife frees, and
 * replaces it when its last layer is done. OnStart and NuovaSaponetta both build through
 * CreaCubetto, and the knife reports each cube to QuadrottoTagliato, which either lets it sink a
 * layer or starts the next bar. `canTap` holds the knife back while a bar is being built, and
 * `tipoSaponetta` picks both colour and hardness.
 */
#include "Scripts/toys/surface/sapone/ControllerSoapCut.h"

#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"
#include "Scripts/toys/surface/sapone/ColtelloSoapCut.h"

namespace Toys::Sapone {

using Shell::Controller;

// Lists the 8 corners and 12 edges. Inner cells and those on a single face have no entry. The
// table holds member pointers, so each lookup reads the controller's present rotations.
std::span<const ControllerSoapCut::Marcatore> ControllerSoapCut::Marcatori() {
    using C = ControllerSoapCut;
    // Static storage keeps the returned span valid after the call.
    static constexpr Marcatore marcatori[]{
        {{-1, -1, -1}, &C::rotazioneVerticeXminYminZmin},
        {{1, -1, -1}, &C::rotazioneVerticeXmaxYminZmin},
        {{-1, 1, -1}, &C::rotazioneVerticeXminYmaxZmin},
        {{-1, -1, 1}, &C::rotazioneVerticeXminYminZmax},
        {{1, 1, -1}, &C::rotazioneVerticeXmaxYmaxZmin},
        {{1, -1, 1}, &C::rotazioneVerticeXmaxYminZmax},
        {{-1, 1, 1}, &C::rotazioneVerticeXminYmaxZmax},
        {{1, 1, 1}, &C::rotazioneVerticeXmaxYmaxZmax},
        {{1, -1, 0}, &C::rotazioneSpigoloGiuEst},
        {{-1, -1, 0}, &C::rotazioneSpigoloGiuOvest},
        {{0, -1, -1}, &C::rotazioneSpigoloGiuSud},
        {{0, -1, 1}, &C::rotazioneSpigoloGiuNord},
        {{0, 1, 1}, &C::rotazioneSpigoloSuNord},
        {{1, 1, 0}, &C::rotazioneSpigoloSuEst},
        {{-1, 1, 0}, &C::rotazioneSpigoloSuOvest},
        {{0, 1, -1}, &C::rotazioneSpigoloSuSud},
        {{-1, 0, 1}, &C::rotazioneSpigoloNordOvest},
        {{1, 0, 1}, &C::rotazioneSpigoloNordEst},
        {{-1, 0, -1}, &C::rotazioneSpigoloSudOvest},
        {{1, 0, -1}, &C::rotazioneSpigoloSudEst},
    };
    return marcatori;
}

void ControllerSoapCut::OnStart() {
    if (Controller::IsCreato())
        tipoSaponetta = Controller::Instance()->seedRandom % std::ssize(coloriSaponetta);
    // PosizionaColtello needs the resting height that the knife stores in its own OnStart; the
    // short wait leaves time for that.
    After(RealSeconds(0.1f), [this] { Run(CreaCubetto()); });
}

// Swaps y and z: a reading of (0, 0, -1) becomes (0, -40, 0) at the default strength.
void ControllerSoapCut::ImpostaGravita(Vec3 accelerazione) {
    Physics::SetGravity(Vec3(accelerazione.x, accelerazione.z, accelerazione.y) * potenzaGravita);
}

void ControllerSoapCut::QuadrottoTagliato() {
    // A stroke cuts a whole row in one frame; a sound for each cube would overload the mix.
    if (std::exchange(fotogrammaUltimoTaglio, Time::Frame()) != Time::Frame()) {
        // The exchange returns the frame of the previous cut, so the first cube of a frame gets in
        // here and the rest of its row skips to the count.
        VibrationManager::Instance()->VibraHeavy();
        Play(suoni, 1, 0.1f);
    }
    // Counts cubes without asking which layer they came from. In a bar 5 by 7 across, the 35th
    // cube completes the layer.
    if (++quadrottiTagliati < dimensioneX * dimensioneZ) return;

    quadrottiTagliati = 0;
    if (++strisceTagliate < dimensioneY)
        coltello->PuoCambiareLivello();
    else if (!isResettando)
        Run(NuovaSaponetta());
}

void ControllerSoapCut::DistruggiSaponetta() {
    for (const Handle<Object>& quadrotto : containerSaponetta->Children()) quadrotto->Destroy();
}

Routine ControllerSoapCut::CreaCubetto() {
    if (isCreatingCubetto) co_return;
    isCreatingCubetto = true;
    // Until the knife is back at its place, no finger moves it and it cuts nothing.
    canTap = false;
    const glm::ivec3 celle(RandomElemento(dimensioniSaponetta));
    dimensioneX = celle.x;
    dimensioneY = celle.y;
    dimensioneZ = celle.z;

    materialeSaponetta->SetColor(coloriSaponetta[tipoSaponetta]);
    coltello->velocitaLerpTagliando = durezzaSaponetta[tipoSaponetta];
    // Reads `dimensioneZ` to find the end of the bar, so the sizes must be set by now.
    coltello->PosizionaColtello();

    // Centred in x and z, with the top face at the same height however thick the bar is.
    offset = (1.0f - Vec3(celle.x, 2 * celle.y - 0.5f, celle.z)) * (dimensioneQuadrotto / 2);
    // For 5 by 4 by 7 cubes of size 1 the offset is (-2, -3.25, -3). The top layer is centred at
    // -3.25 + 3 = -0.25, and with two layers at -1.25 + 1, the same height.
    for (int k = 0; k < celle.y; ++k) {
        for (int i = 0; i < celle.x; ++i) {
            for (int j = 0; j < celle.z; ++j) CreaQuadrotto({i, k, j});
        }
    }

    co_await RealSeconds(0.1f);
    canTap = true;
    coltello->PosizionaColtello();
    isCreatingCubetto = false;
}

void ControllerSoapCut::CreaQuadrotto(glm::ivec3 cella) {
    const glm::ivec3 ultima(dimensioneX - 1, dimensioneY - 1, dimensioneZ - 1);
    Lato lato;
    for (int asse = 0; asse < 3; ++asse)
        lato[asse] = cella[asse] == 0 ? -1 : cella[asse] == ultima[asse];

    // These stay for a cell without an entry in the table.
    Handle<Object> prefab = prefabCentro;
    Quat rotazione = rotazioneDefault;
    for (const Marcatore& marcatore : Marcatori()) {
        if (marcatore.lato != lato) continue;
        prefab = lato.x && lato.y && lato.z ? prefabVertice : prefabLato;
        rotazione = this->*marcatore.rotazione;
    }
    prefab->Clone(offset + Vec3(cella) * dimensioneQuadrotto, rotazione, containerSaponetta);
}

Routine ControllerSoapCut::NuovaSaponetta() {
    constexpr float fuoriScena = 60, durataScorrimento = 0.3f;
    isResettando = true;
    strisceTagliate = 0;
    Incrementa(tipoSaponetta, std::ssize(coloriSaponetta));
    co_await RealSeconds(1.75f);

    MirvoTween::MuoviX(telecamera, fuoriScena, durataScorrimento);
    co_await RealSeconds(durataScorrimento);

    // Ends a touch still held from the old bar, so that it does not carry over to the new one.
    coltello->touchable->CancellaTuttiTocchi();
    DistruggiSaponetta();
    Run(CreaCubetto());
    // The old bar was left with the camera moving to 60; coming in from -60 keeps the motion in
    // one direction.
    MirvoTween::MuoviX(telecamera, 0, durataScorrimento).SetFrom(-fuoriScena);
    co_await RealSeconds(0.1f);
    isResettando = false;
}

}  // namespace Toys::Sapone
