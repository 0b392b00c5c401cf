#include "Scripts/toys/Scena.h"

#include "Scripts/toys/music/campana/SingingBowl.h"

namespace Toys::Campana {
namespace {

constexpr float yCuscino = 0.62f;
constexpr float raggioBordo = 2.05f;
constexpr float altezzaCiotola = 1.55f;
constexpr float yBordo = yCuscino + altezzaCiotola;
constexpr int stratoCiotola = Layers::firstFree;
constexpr int stratoBordo = Layers::firstFree + 1;

/// Tips each normal towards the middle of the hammer mark that it lies in, so that the brass
/// catches the light in small facets. The marks run in staggered rings round the bowl.
MeshData Martellato(MeshData mesh) {
    constexpr float passoSegni = 0.24f;
    for (Vertex& vertice : mesh.vertices) {
        const Vec3 p = vertice.position;
        const float raggio = Length(Vec2(p.x, p.z));
        if (raggio < 0.3f || p.y > altezzaCiotola - 0.08f) continue;
        const float anello = p.y / passoSegni;
        const float giro = std::atan2(p.z, p.x) * raggio / passoSegni + 0.5f * std::floor(anello);
        const Vec2 dentro{giro - std::floor(giro) - 0.5f, anello - std::floor(anello) - 0.5f};
        const Vec3 lungoGiro = Normalized(Vec3(-p.z, 0, p.x));
        vertice.normal =
            Normalized(vertice.normal + 0.35f * (lungoGiro * dentro.x + Axis::up * dentro.y));
    }
    return mesh;
}

/// From the middle of the foot outwards, up over the rim and back down inside.
MeshData ModelloCiotola() {
    return Shapes::Lathe({{0, 0},
                          {0.85f, 0.02f},
                          {1.45f, 0.3f},
                          {1.85f, 0.8f},
                          {2.03f, 1.35f},
                          {raggioBordo, altezzaCiotola - 0.04f},
                          {2.0f, altezzaCiotola},
                          {1.93f, altezzaCiotola - 0.06f},
                          {1.76f, 0.85f},
                          {1.36f, 0.4f},
                          {0.8f, 0.17f},
                          {0, 0.14f}});
}

void Cuscino(Object& root) {
    using namespace Shapes;
    const MaterialPtr velluto = Materials::Cloth(Color::Hex(0xA8413A), 1.4f);
    const MeshData cuscino =
        Combine({Scaled(Torus(1.55f, 0.5f), {1, 0.62f, 1}), Scaled(Sphere(1.6f), {1, 0.2f, 1})});
    AddPart(root, "Cuscino", Moved(cuscino, {0, 0.32f, 0}), velluto);
}

Object& Ciotola(Object& root) {
    Object& ciotola = AddPart(root, "Ciotola", Martellato(ModelloCiotola()),
                              Materials::Metal(Color::Hex(0xC89A4E), 0.3f), {0, yCuscino, 0});
    ciotola.SetLayer(stratoCiotola);
    ciotola.Add<ConvexCollider>(ModelloCiotola());
    // Round the rim and well beyond it, so that a circling finger always meets it.
    Object& giro = root.AddChild("Giro", {0, yBordo, 0}).SetLayer(stratoBordo);
    giro.Add<BoxCollider>(Vec3(12, 0.02f, 12));
    return ciotola;
}

/// A hand's grip above and outside the rim, from which the mallet hangs in to rest its padded
/// head against the bowl.
void Mazza(Object& root, SingingBowl& gioco) {
    using namespace Shapes;
    Object& perno = root.AddChild("Perno", {0, yBordo, 0}).SetLocalEuler({0, 145, 0});
    Object& mazza = perno.AddChild("Mazza", {0, 2.2f, raggioBordo + 0.95f});
    const Vec3 testa{0, -2.3f, -0.62f};
    const Vec3 lungo = Normalized(testa);
    // Drawn as it rests, tilted 20 degrees back.
    const auto aRiposo = [](MeshData mesh) { return Turned(std::move(mesh), {20, 0, 0}); };
    AddPart(mazza, "Manico", aRiposo(Tube({-lungo * 0.3f, testa}, 0.08f)),
            Materials::Wood({.color = Materials::walnut, .along = lungo, .roughness = 0.35f}));
    AddPart(mazza, "Testa", aRiposo(Tube({testa - lungo * 0.55f, testa + lungo * 0.08f}, 0.19f)),
            Materials::Cloth(Color::Hex(0x8A6A4C)));
    mazza.SetLocalEuler({-20, 0, 0});
    gioco.mazza = mazza;
    gioco.pernoMazza = perno;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.3f, 0, -2.3f}, {2.3f, yBordo, 2.5f}},
                                        .pitch = 52,
                                        .fill = {0.9f, 0.8f},
                                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.4f;
    stage.light.shadowStrength = 0.6f;
    Cuscino(root);
    Object& ciotola = Ciotola(root);

    auto& gioco = root.Add<SingingBowl>();
    gioco.teleCamera = stage.camera;
    gioco.collisore = ciotola;
    gioco.puntatore = root.AddChild("Puntatore", {0, yBordo, 0});
    Mazza(root, gioco);
    gioco.lerpSpeed = 10;
    gioco.modificatoreVolume = 0.004f;
    gioco.velocitaFadeOutVolume = 0.35f;
    gioco.volumeLerpSpeed = 3;
    gioco.suono = ciotola.Add<SoundSource>(SoundSource::Looping(Sounds::BowlSong(), 0));
    gioco.suonoDong = ciotola.Add<SoundSource>();
    gioco.suonoDongClip = Sounds::BowlStrike();
    gioco.sogliaTap = 0.25f;
    gioco.layerMask = LayerBit(stratoCiotola);
    gioco.layerMask2 = LayerBit(stratoBordo);
}

const Giocattolo giocattolo({.nome = "CampanaTibetana",
                             .titolo = "Singing bowl",
                             .titoloItaliano = "Campana tibetana",
                             .ordine = 290},
                            Costruisci);

}  // namespace
}  // namespace Toys::Campana
