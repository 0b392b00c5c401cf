#include "Scripts/toys/physics/palleappiccicose/Tremolio.h"

#include <numbers>

#include "Engine/scene/Time.h"

namespace Toys::PalleAppiccicose {

void Tremolio::OnContactBegin(const Contact& urto) {
    const float colpo = std::min(urto.Speed() * schiacciamentoPerVelocita, schiacciamentoMassimo);
    // A soft touch does not undo a quiver that is already under way.
    if (colpo < 0.02f || colpo < Corrente()) return;
    asse = Normalized(Inverse(Owner().Rotation()) * urto.normal);
    ampiezza = colpo;
    tempo = 0;
}

float Tremolio::Corrente() const {
    return ampiezza * std::pow(restaDopoUnSecondo, tempo);
}

void Tremolio::OnFrame() {
    if (ampiezza == 0 || !aspetto) return;
    tempo += Time::Delta();
    float schiacciato = Corrente();
    if (schiacciato < 0.004f) {
        ampiezza = schiacciato = 0;
    }
    schiacciato *= std::cos(2 * std::numbers::pi_v<float> * frequenza * tempo);
    // What it loses in height it gains round its middle, as jelly keeps its volume.
    const float largo = 1 / std::sqrt(1 - schiacciato);
    aspetto->SetLocalRotation(FromToRotation(Axis::up, asse))
        .SetLocalScale(Vec3(largo, 1 - schiacciato, largo));
}

}  // namespace Toys::PalleAppiccicose
