#include "Scripts/toys/Scena.h"

#include "Scripts/toykit/ComportamentiTocco.h"
#include "Scripts/toys/physics/fidgetcube/FidgetCube.h"
#include "Scripts/toys/physics/fidgetcube/Modelli.h"

namespace Toys::FidgetCube {
namespace {

/// Tens of thousands: the finger's movement is a fraction of the screen and is multiplied by the
/// frame time, so at 60 frames a second this rolls the ball about as far as the finger goes.
constexpr float velocitaRotolamento = 50000;

/// A face of the cube, with its outside along local +y and `su` along local +z.
Object& Faccia(Object& cubo, std::string nome, Vec3 normale, Vec3 su) {
    return cubo.AddChild(std::move(nome), normale * mezzoLato)
        .SetLocalRotation(LookRotation(su, normale));
}

/// An unseen box that a finger can touch.
Touchable& Area(Object& genitore, std::string nome, Vec3 posto, Vec3 misure) {
    Object& area = genitore.AddChild(std::move(nome), posto);
    area.Add<BoxCollider>(misure);
    return RendiToccabile(area);
}

/// A loop that the finger's speed turns up. A slow rub gives a small volume, so the loop itself is
/// made louder: three times, which a quick stroke takes to just under full scale.
SoundSource& Anello(Object& oggetto, const ClipPtr& suono) {
    std::vector<float> campioni(suono->Samples().begin(), suono->Samples().end());
    for (float& campione : campioni) campione = Clamp(3 * campione, -1.0f, 1.0f);
    return oggetto.Add<SoundSource>(SoundSource::Looping(SoundClip::Create(std::move(campioni))));
}

void Bottoni(Object& cubo, FidgetCube& toy, const MaterialPtr& finiture) {
    Object& faccia = Faccia(cubo, "Bottoni", Axis::back, Axis::up);
    // Outwards along x, as the buttons move.
    Object& tasti =
        faccia.AddChild("Tasti").SetLocalRotation(LookRotation(Axis::right, Axis::forward));
    const MeshPtr forma = Mesh::Create(ModelloBottone());
    const MeshPtr pozzetto = Mesh::Create(ModelloPozzetto(0.18f));
    constexpr Vec2 posti[] = {
        {-0.44f, 0.3f}, {0, 0.3f}, {0.44f, 0.3f}, {-0.22f, -0.3f}, {0.22f, -0.3f}};
    for (int i = 0; i < 5; ++i) {
        const Vec2 posto = posti[i];
        AddPart(faccia, "Pozzetto", pozzetto, toy.materialePlastica, {posto.x, 0, posto.y});
        Object& bottone = AddPart(tasti, "Bottone", forma, finiture, {0, posto.y, posto.x});
        bottone.Add<BoxCollider>(Vec3(0.3f, 0.4f, 0.4f), Vec3(0.06f, 0, 0));
        RendiToccabile(bottone).eventiTocco.onPress.Bind(toy, &FidgetCube::PremiBottone, i);
        toy.bottoni[i] = bottone;
    }
    toy.suonoBottone = Sounds::Click(0.3f);
}

void SferaEIngranaggi(Object& cubo, FidgetCube& toy, const MaterialPtr& finiture) {
    Object& faccia = Faccia(cubo, "SferaEIngranaggi", Axis::forward, Axis::up);
    AddPart(faccia, "Fessura", ModelloFessura(), toy.materialePlastica);

    Object& sfera = faccia.AddChild("Sfera", {-0.38f, -0.08f, 0});
    sfera.Add<SphereCollider>(0.3f);
    toy.sfera = sfera;
    toy.sferaY = AddPart(sfera, "Biglia", ModelloSfera(), Materials::Plastic());
    RendiToccabile(sfera).eventiTocco.onDrag.Bind(toy, &FidgetCube::GiraSfera);
    toy.velocitaRotazioneSferaY = -velocitaRotolamento;
    toy.velocitaRotazioneSferaX = velocitaRotolamento;
    toy.suonoSfera = Sounds::Stroke(Sounds::Cloth, 0.18f);

    const MeshPtr ruota = Mesh::Create(ModelloIngranaggio());
    for (int i = 0; i < 3; ++i) {
        const float z = 0.38f * (i - 1);
        toy.ingranaggi.push_back(AddPart(faccia, "Ingranaggio", ruota, finiture, {0.36f, -0.13f, z})
                                     .SetLocalRotation(LookRotation(Axis::up, Axis::forward)));
        EventiTocco& eventi =
            Area(faccia, "AreaIngranaggio", {0.36f, 0.05f, z}, {0.5f, 0.3f, 0.34f}).eventiTocco;
        eventi.onPress.Bind(toy, &FidgetCube::PrendiIngranaggio, i);
        eventi.onDrag.Bind(toy, &FidgetCube::GiraIngranaggio);
    }
    toy.velocitaIngranaggio = velocitaRotolamento;
    toy.suonoIngranaggio = Sounds::Ratchet(0.22f);
}

void Interruttore(Object& cubo, FidgetCube& toy, const MaterialPtr& finiture) {
    // Its x runs down the face, so that the lever leans down when it is on.
    Object& faccia = Faccia(cubo, "Interruttore", Axis::left, Axis::back);
    AddPart(faccia, "Piastra", ModelloBaseLeva(), toy.materialePlastica);
    toy.interruttore =
        AddPart(faccia, "Leva", ModelloLeva(), finiture, {0, 0.05f, 0}).SetLocalEuler({0, 0, 80});
    Touchable& giu = Area(faccia, "AreaGiu", {0.26f, 0.3f, 0}, {0.52f, 0.6f, 0.7f});
    Touchable& su = Area(faccia, "AreaSu", {-0.26f, 0.3f, 0}, {0.52f, 0.6f, 0.7f});
    giu.eventiTocco.onPress.Bind(toy, &FidgetCube::AzionaInterruttore);
    su.eventiTocco.onPress.Bind(toy, &FidgetCube::AzionaInterruttore);
    toy.boxColliderInterruttoreGiu = giu.Owner().Get<BoxCollider>();
    toy.boxColliderInterruttoreSu = su.Owner().Get<BoxCollider>();
    toy.boxColliderInterruttoreSu->SetEnabled(false);
    toy.velocitaInterruttore = 0.45f;
    toy.suonoInterrutore = Sounds::Switch(true);
}

/// The stick, the dial and the pad: entered, kept and let go, with a loop that the finger's speed
/// turns up. They take a finger that slides onto them as if it had landed there, so that its
/// lifting lets them go.
struct Strisciabile {
    void (FidgetCube::*entra)();
    void (FidgetCube::*keep)(Tocco&);
    void (FidgetCube::*lascia)();
    Sounds::Friction attrito;
};

Touchable& AreaDaStrisciare(Object& faccia, std::string nome, Vec3 posto, Vec3 misure,
                            FidgetCube& toy, const Strisciabile& gesti,
                            Handle<SoundSource>& anello) {
    Touchable& area = Area(faccia, std::move(nome), posto, misure);
    area.onEnterContaComePremuto = true;
    area.eventiTocco.onEnter.Bind(toy, gesti.entra);
    area.eventiTocco.onKeep.Bind(toy, gesti.keep);
    area.eventiTocco.onRelease.Bind(toy, gesti.lascia);
    anello = Anello(area.Owner(), Sounds::Rubbing(gesti.attrito));
    return area;
}

void Joystick(Object& cubo, FidgetCube& toy, const MaterialPtr& finiture) {
    Object& faccia = Faccia(cubo, "Joystick", Axis::up, Axis::forward);
    AddPart(faccia, "Base", ModelloBaseStick(), toy.materialePlastica);
    toy.centroJoystick = faccia.AddChild("CentroJoystick", {0, -0.3f, 0});
    toy.joystick = AddPart(faccia, "Stick", ModelloStick(), finiture, {0, 0.02f, 0});
    toy.joystick->LookAt(toy.centroJoystick->Position(), -toy.centroJoystick->Right());

    const Strisciabile gesti{&FidgetCube::EntraJoystick, &FidgetCube::KeepJoystick,
                             &FidgetCube::LasciaJoystick, Sounds::Plank};
    Touchable& area = AreaDaStrisciare(faccia, "AreaJoystick", {0, 0.25f, 0}, Vec3(0.5f), toy,
                                       gesti, toy.audioSourceJoystick);
    area.eventiTocco.onDrag.Bind(toy, &FidgetCube::GiraJoystick);
    toy.colliderJoystick = area.Owner();
    toy.inclinazioneJoystick = 0.8f;
}

void Girello(Object& cubo, FidgetCube& toy, const MaterialPtr& finiture) {
    constexpr float fronte = 0.12f;
    Object& faccia = Faccia(cubo, "Girello", Axis::right, Axis::up);
    AddPart(faccia, "Pozzetto", ModelloPozzetto(0.52f), toy.materialePlastica);
    // Level with the dial's front, where the finger meets it.
    toy.centroGirello = faccia.AddChild("CentroGirello", {0, fronte, 0})
                            .SetLocalRotation(LookRotation(Axis::up, Axis::forward));
    toy.girello = AddPart(*toy.centroGirello, "Disco", ModelloGirello(), finiture);

    const Strisciabile gesti{&FidgetCube::EntraGirello, &FidgetCube::KeepGirello,
                             &FidgetCube::LasciaGirello, Sounds::Chalk};
    Touchable& area = AreaDaStrisciare(faccia, "AreaGirello", {0, fronte - 0.1f, 0},
                                       {1.05f, 0.2f, 1.05f}, toy, gesti, toy.audioSourceGirello);
    area.eventiTocco.onDrag.Bind(toy, &FidgetCube::GiraGirello);
    toy.colliderGirello = area.Owner();
}

void Breathe(Object& cubo, FidgetCube& toy) {
    Object& faccia = Faccia(cubo, "Breathe", Axis::down, Axis::forward);
    AddPart(faccia, "Conca", ModelloBreathe(), Materials::Plastic(Color::Hex(0xF4F1EA)));
    const Strisciabile gesti{&FidgetCube::EntraBreathe, &FidgetCube::KeepBreathe,
                             &FidgetCube::LasciaBreathe, Sounds::Cloth};
    AreaDaStrisciare(faccia, "AreaBreathe", {0, 0.03f, 0}, {1.3f, 0.1f, 1.0f}, toy, gesti,
                     toy.audioSourceBreathe)
        .eventiTocco.onPress.Bind(toy, &FidgetCube::Breathe);
}

/// A finger on the body, or beside the cube, turns it.
void Girevole(Object& root, Object& cubo) {
    auto& giro = root.Add<ToyKit::RelativeCameraOrbit>();
    giro.oggetto = cubo;
    giro.velocita = 5000;
    cubo.Add<BoxCollider>(Vec3(2 * mezzoLato));
    // Behind the cube and on the gadgets' layer, so that they shield it.
    Touchable& sfondo = Area(root, "Sfondo", {0, 0, 2.5f}, {60, 60, 0.2f});
    for (Touchable* area : {&RendiToccabile(cubo), &sfondo}) {
        area->eventiTocco.onPress.Bind(giro, &ToyKit::RelativeCameraOrbit::OnPress);
        area->eventiTocco.onDrag.Bind(giro, &ToyKit::RelativeCameraOrbit::OnDrag);
        area->eventiTocco.onRelease.Bind(giro, &ToyKit::RelativeCameraOrbit::OnRelase);
    }
}

void Costruisci(Object& root) {
    AddStage(root, {.area = {{-1.6f, -1.62f, -1.6f}, {1.6f, 1.6f, 1.6f}},
                    .pitch = 24,
                    .fill = {0.95f, 0.8f},
                    .color = Palette::linen});

    auto& toy = root.Add<FidgetCube>();
    toy.coloriCasuali = {Palette::sky,      Palette::sage,    Palette::coral,
                         Palette::lavender, Palette::apricot, Palette::rose};
    toy.materialePlastica = Materials::Matte(Palette::sky);
    toy.rientranzaBottoni = 0.1f;
    const MaterialPtr finiture = Materials::Plastic(Color::Hex(0x46525C));

    Object& cubo = AddPart(root, "Cubo", ModelloCorpo(), toy.materialePlastica);
    Bottoni(cubo, toy, finiture);
    SferaEIngranaggi(cubo, toy, finiture);
    Interruttore(cubo, toy, finiture);
    Joystick(cubo, toy, finiture);
    Girello(cubo, toy, finiture);
    Breathe(cubo, toy);
    Girevole(root, cubo);
    cubo.SetLocalEuler({0, 32, 0});
}

const Giocattolo giocattolo({.nome = "FidgetCube",
                             .titolo = "Fidget cube",
                             .titoloItaliano = "Cubo antistress",
                             .ordine = 20},
                            Costruisci);

}  // namespace
}  // namespace Toys::FidgetCube
