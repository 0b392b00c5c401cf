/*
 * Colours a cup of paint and, on a tap, hands the cup to the controller, ignoring further taps
 * until the swelling ends.
 */
#include "Scripts/toys/surface/librodacolorare/CoppettaTempera.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/core/Colori.h"
#include "Scripts/toys/surface/librodacolorare/ControllerColoringBook.h"

namespace Toys::LibroDaColorare {

void CoppettaTempera::ColoraContenuto(Color nuovoColore) {
    colore = nuovoColore;
    SetColore(*temperaMesh, colore);
    // A random turn keeps the shared swirl from looking the same in every cup.
    tempera->SetLocalEuler({0, Random().Range(0.0f, 180.0f), 0});
}

void CoppettaTempera::OnTap(Tocco&) {
    if (isPressing) return;
    isPressing = true;
    MirvoTween::Punch(tempera, Vec3(1, 3, 1), 0.3f).SetOnComplete([this] { isPressing = false; });
    controller->CoppettaPremuta(*this);
}

}  // namespace Toys::LibroDaColorare
