/*
 * Builds the bathtub toy and wires it to its component. `Costruisci` sets the stage and the still
 * parts, adds `VascaDaBagno` to the root, then makes the duck, soap and bubbles and stores them in
 * its handles. The component has to exist before the duck and the soap are made, because their
 * builders write their sound sources into it. Touches are bound last, once the objects they need
 * are in place.
 */
#include "Scripts/toys/Scena.h"

#include "Scripts/toys/physics/vasca/Modelli.h"
#include "Scripts/toys/physics/vasca/VascaDaBagno.h"

namespace Toys::Vasca {
namespace {

/// The duck floats left of the middle, turned to show its face.
constexpr Vec3 postoPaperella{-0.4f, livelloAcqua, 1.2f};
/// The bubbles rise from the top of the soap.
constexpr Vec3 uscitaBolle = postoSaponetta + Vec3(0, 0.45f, 0.1f);

void Bagno(Object& root) {
    // The origin is the middle of the rim, so half sizes give the framed area: x from -3.1 to 3.1,
    // z from -4.9 to 4.9, and y from the tub's foot at -1.8.
    const Vec2 mezzo = misureVasca / 2.0f;
    const Stage stage =
        AddStage(root, {.area = {{-mezzo.x, -altezzaVasca, -mezzo.y}, {mezzo.x, 1.3f, mezzo.y}},
                        .pitch = 62,
                        .fill = {0.9f, 0.86f}});
    const MaterialPtr piastrelle =
        Material::Lit({Palette::mint.Lighter(0.25f), 0.3f}, Shader::Lit("piastrelle.glsl"));
    piastrelle->Set("_Scale", 1.6f);
    stage.backdrop->materials = {piastrelle};
    stage.light.shadowSoftness = 0.75f;
}

void Vasca(Object& root) {
    AddPart(root, "Vasca", ModelloVasca(), Materials::Ceramic());
    NoShadow(AddPart(root, "Acqua", ModelloAcqua(),
                     Material::Lit({Color::Hex(0x9CD3DC), 0.1f}, Shader::Lit("acqua.glsl"))));
    NoShadow(AddPart(root, "Schiuma", ModelloSchiuma(), Material::Lit({Colors::white, 0.7f})));
    AddPart(root, "Rubinetto", ModelloRubinetto(), Materials::Chrome());
}

Object& Paperella(Object& root, VascaDaBagno& vasca, ClipPtr squittio) {
    Object& paperella =
        AddPart(root, "Paperella", ModelloPaperella(), Materials::Plastic(), postoPaperella);
    // The model faces +z; turned by 145 degrees it looks mostly towards -z, the near end of the
    // tub.
    paperella.SetLocalEuler({0, -145, 0});
    // On the water, and not part of the duck, so that they stay as it swells.
    NoShadow(AddPart(root, "Increspature", ModelloIncrespature(0.95f),
                     Material::Unlit(Colors::white.WithAlpha(0.35f)),
                     postoPaperella + Vec3(0, 0.01f, 0)));
    // The top of the head lies about 1.02 from this centre, so the radius just takes it in; the
    // tips of beak and tail reach a little past it.
    paperella.Add<SphereCollider>(1.05f, Vec3(0, 0.5f, 0.15f));
    vasca.audioPaperella = paperella.Add<SoundSource>(std::move(squittio), 0.9f);
    return paperella;
}

Object& Saponetta(Object& root, VascaDaBagno& vasca, ClipPtr bolle) {
    Object& saponetta =
        AddPart(root, "Saponetta", ModelloSaponetta(), Materials::Silicone(Palette::rose),
                postoSaponetta + Vec3(0, misureSaponetta.y / 2, 0));
    saponetta.SetLocalEuler({0, 9, 0});
    // Deeper than the bar, so that a finger on its front face takes it too.
    saponetta.Add<BoxCollider>(misureSaponetta + Vec3(0.2f, 0.4f, 0.3f));
    auto& gorgoglio = saponetta.Add<SoundSource>(SoundSource::Looping(std::move(bolle), 0.9f));
    // The press and release handlers flip this flag and leave the loop itself running, so it has
    // to begin muted or the soap would be heard before it is touched.
    gorgoglio.mute = true;
    vasca.audioSourceBolle = gorgoglio;
    return saponetta;
}

ParticleSystem& Bolle(Object& root) {
    // A child of the root and not of the soap, so that the soap's swelling does not scale the
    // bubbles. The exit is at y = 0.45, just under the bar's top at 0.5.
    auto& bolle =
        root.AddChild("Bolle", uscitaBolle)
            .Add<ParticleSystem>(Material::Create(Shader::Unlit("bolla.glsl"), Blend::Alpha));
    bolle.loops = true;
    bolle.ratePerSecond = 18;
    // A bubble lives at most 3.2 seconds, so a long hold has at most about 18 * 3.2 = 58 out at
    // once and the cap does not thin the stream.
    bolle.maxParticles = 60;
    bolle.lifetime = {2.2f, 3.2f};
    bolle.speed = {0.9f, 1.6f};
    bolle.size = {0.22f, 0.6f};
    bolle.source.size = {0.9f, 0.1f, 0.5f};
    bolle.source.form = ParticleSystem::Source::Form::Box;
    bolle.source.direction = Axis::up;
    bolle.source.spread = 40;
    // Points up and towards +z, so bubbles born on the near rim drift in over the water.
    bolle.gravity = {0, 0.15f, 0.45f};
    bolle.drag = 0.6f;
    bolle.turbulence = 0.8f;
    bolle.eddySize = 0.8f;
    bolle.startColor = Colors::white;
    // A bubble of size 0.4 that lives 3 seconds starts at 0.12, is full after 0.75 seconds and
    // ends at 0.44.
    bolle.sizeOverLife = Curve::Smooth({{0, 0.3f}, {0.25f, 1}, {1, 1.1f}});
    // Opaque for the first four fifths of its life, then fading, so that a bubble does not vanish
    // at a stroke.
    bolle.colorOverLife = {
        {{0, Colors::white}, {0.8f, Colors::white}, {1, Colors::white.WithAlpha(0)}}};
    return bolle;
}

/// One finger at a time; a cancelled touch lets go as a lifted one does.
Touchable& Premibile(Object& oggetto) {
    Touchable& touchable = RendiToccabile(oggetto);
    // The limit belongs to each object, so the duck and the soap can still be held at the same
    // time by two fingers.
    touchable.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    return touchable;
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Sounds::Squeak(0.45f), Clips{Sounds::Boiling()}};
    Bagno(root);
    Vasca(root);
    auto& vasca = root.Add<VascaDaBagno>();
    vasca.paperella = Paperella(root, vasca, suoni[0].front());
    vasca.saponetta = Saponetta(root, vasca, suoni[1].front());
    vasca.bolle = Bolle(root);

    // No exit event is bound for either object: a finger that slides off keeps its hold until it
    // is lifted or cancelled.
    EventiTocco& anatra = Premibile(*vasca.paperella).eventiTocco;
    anatra.onPress.Bind(vasca, &VascaDaBagno::OnPressPaperella);
    anatra.onRelease.Bind(vasca, &VascaDaBagno::OnReleasePaperella);
    anatra.onCancel.Bind(vasca, &VascaDaBagno::OnReleasePaperella);
    EventiTocco& sapone = Premibile(*vasca.saponetta).eventiTocco;
    sapone.onPress.Bind(vasca, &VascaDaBagno::OnPressSaponetta);
    sapone.onRelease.Bind(vasca, &VascaDaBagno::OnReleaseSaponetta);
    sapone.onCancel.Bind(vasca, &VascaDaBagno::OnReleaseSaponetta);
}

const Giocattolo giocattolo(
    {.nome = "Vasca", .titolo = "Bathtub", .titoloItaliano = "Vasca", .ordine = 770}, Costruisci);

}  // namespace
}  // namespace Toys::Vasca
