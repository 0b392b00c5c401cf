#include "Scripts/toys/music/koto/ControllerKoto.h"

namespace Toys::Koto {
namespace {

/// Far less than a pixel: the smoothed tilt creeps on towards its reading for a long while, and
/// each step would draw the whole picture again.
constexpr float passoMinimo = 1e-4f;

}  // namespace

void ControllerKoto::OnUpdate(Vec3 accelerazione) {
    Vec3 posizione = telecamera->Position();
    if (std::abs(posizione.x - accelerazione.x) < passoMinimo) return;
    posizione.x = accelerazione.x;
    telecamera->SetPosition(posizione);
}

}  // namespace Toys::Koto
