/*
 * Gives each ball a look by its place among its siblings, then each frame turns the shown child by
 * the distance the ball has moved. Knocks are sorted by whether the other object also carries a
 * `SuonoBiglia`.
 */
#include "Scripts/toys/physics/pallebiliardo/Biglia.h"

#include "Engine/math/Random.h"

namespace Toys::PalleBiliardo {

void Biglia::OnStart() {
    // Only active siblings ahead of this one count, so the hidden template takes no number and its
    // first copy gets 0.
    for (const Handle<Object>& fratello : Owner().Parent()->Children()) {
        if (&*fratello == &Owner()) break;
        if (fratello->IsActive() && fratello->Get<Biglia>()) ++numero;
    }
    ultimoPosto = Owner().Position();
    if (aspetti.empty() || !aspetto) return;
    const Aspetto& mio = aspetti[numero % aspetti.size()];
    aspetto->mesh = mio.modello;
    aspetto->tint = mio.colore;
    aspetto->custom.x = mio.rigata ? 1 : 0;
    // Lying as it happened to stop.
    aspetto->Owner().SetLocalRotation(Random().Rotation());
}

void Biglia::OnFrame() {
    const Vec3 posto = Owner().Position();
    const Vec2 passo(posto - std::exchange(ultimoPosto, posto));
    const float tratto = Length(passo);
    if (tratto < 1e-6f || !aspetto) return;
    // Rolling on the cloth behind it, it turns about the line across its way.
    const Vec3 asse = Normalized(Cross(Vec3(passo, 0), Axis::forward));
    Object& palla = aspetto->Owner();
    // Arc over radius: 0.06 of travel at radius 0.6 is 0.1 radians, about 5.7 degrees. Multiplying
    // on the left turns it about the table's axis, not the ball's own.
    palla.SetLocalRotation(AngleAxis(Degrees(tratto / raggio), asse) * palla.LocalRotation());
}

void SuonoBiglia::OnContactBegin2D(const Contact2D& urto) {
    const Object& altra = urto.OtherObject();
    if (!altra.Get<SuonoBiglia>()) {
        Suona(suoniSponda, urto.Speed(), volumeSponda);
        return;
    }
    // Both balls hear the knock.
    if (std::less<const Object*>()(&altra, &Owner()))
        Suona(suoniBiglia, urto.Speed(), volumeBiglia);
}

}  // namespace Toys::PalleBiliardo
