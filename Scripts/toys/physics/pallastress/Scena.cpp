/*
 * Builds a foam ball resting on a table and connects touches to its foam. The mesh is flattened at
 * the bottom and raised so that its foot meets the table. StressBall colours the same material
 * that the ball is drawn with, while Schiuma dents the mesh as finger events arrive.
 */
#include "Scripts/toys/Scena.h"

#include <cmath>

#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/physics/pallastress/StressBall.h"

namespace Toys::PallaAntistress {
namespace {

constexpr float raggio = 1.2f;
/// The foot is pressed flat on the table by the ball's weight: it begins this far below the middle.
constexpr float piede = 0.86f * raggio;

/// A ball of foam sitting on its flattened foot, its middle at the origin.
MeshData ModelloPalla() {
    // Below y = -0.936 the sphere is squeezed towards -1.032 and never passes it: its lowest
    // point, -1.2, lands at about -1.026. The squeeze starts at a slope of one, so no crease shows
    // where it begins, and the sides spread by up to 2.6 percent.
    return Shapes::Deformed(Shapes::Sphere(raggio, 2.6f), [](Vec3 p) {
        constexpr float morbido = 0.08f * raggio;
        if (p.y > -piede + morbido) return p;
        const float sotto = -piede + morbido - p.y;
        return Vec3(p.x * (1 + 0.1f * sotto),
                    -piede + morbido - morbido * (1 - std::exp(-sotto / morbido)),
                    p.z * (1 + 0.1f * sotto));
    });
}

void Costruisci(Object& root) {
    const float altezza = piede;
    const Stage stage = AddStage(root, {.area = Bounds::Around({0, raggio, 0}, Vec3(2.3f * raggio)),
                                        .pitch = 32,
                                        .fieldOfView = 26,
                                        .fill = {0.9f, 0.86f},
                                        .color = Palette::linen});
    stage.backdrop->materials = {Materials::Cloth(Palette::linen, 0.6f)};
    stage.light.shadowSoftness = 1.6f;

    auto& palla = root.Add<StressBall>();
    palla.colori = {Palette::coral, Palette::apricot,  Palette::butter, Palette::sage,
                    Palette::sky,   Palette::lavender, Palette::rose};
    palla.materiale = Material::Lit({Colors::white, 0.82f}, Shader::Lit("schiuma.glsl"));

    Object& oggetto = AddPart(root, "Palla", ModelloPalla(), palla.materiale, {0, altezza, 0});
    // Stays a full sphere while the mesh dents, so a finger's point does not sink along with the
    // foam.
    oggetto.Add<SphereCollider>(raggio);
    auto& schiuma = oggetto.Add<Schiuma>();
    // Needed before Schiuma starts, as it copies this renderer's mesh then.
    schiuma.renderer = oggetto.Get<MeshRenderer>();
    // About a third of the radius deep, and below it about half the radius wide.
    schiuma.profondita = 0.42f;
    schiuma.larghezza = 0.62f;
    schiuma.suoniPressione = Sounds::Squish(0.45f);
    schiuma.suoniRilascio = Sounds::Puff(0.25f);
    // A child of the root, so it is placed in the world apart from the ball.
    schiuma.segno = root.AddChild("Segno", oggetto.Position());
    ToyKit::AggiungiFruscio(*schiuma.segno, Sounds::Rubbing(Sounds::Cloth), 0.05f, 0.5f);

    Touchable& tocco = RendiToccabile(oggetto);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 5;
    EventiTocco& eventi = tocco.eventiTocco;
    eventi.onPress.Bind(schiuma, &Schiuma::OnPress);
    eventi.onKeep.Bind(schiuma, &Schiuma::OnKeep);
    eventi.onRelease.Bind(schiuma, &Schiuma::OnRelease);
    // A cancelled finger is taken off as a lifted one is; otherwise its dent would stay for good.
    eventi.onCancel.Bind(schiuma, &Schiuma::OnRelease);
}

const Giocattolo giocattolo({.nome = "PallaAntistress",
                             .titolo = "Stress ball",
                             .titoloItaliano = "Pallina antistress",
                             .ordine = 590},
                            Costruisci);

}  // namespace
}  // namespace Toys::PallaAntistress
