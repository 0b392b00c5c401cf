#include "Scripts/toys/physics/pallebiliardo/PalleBiliardo.h"

#include "Engine/math/Random.h"

namespace Toys::PalleBiliardo {

void PalleBiliardo::OnStart() {
    pallaPrefab->SetActive(false);
    Dice& dadi = Random();
    for (int i = 0; i < numPalle; ++i) {
        // Anywhere in a square 9 wide; the walls enclose it, and balls made overlapping are
        // pushed apart in the first steps.
        const Vec3 posto((dadi.Value() - 0.5f) * 9, (dadi.Value() - 0.5f) * 9, 0);
        Object& palla = pallaPrefab->Clone(posto, Quat(), Owner()).SetActive(true);
        palle.push_back(palla);
        palleRigid.push_back(palla.Get<Body2D>());
    }
    AvviaRilevatoreShake();
}

}  // namespace Toys::PalleBiliardo
