#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Joint.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/bambu/GestoreBamboo.h"
#include "Scripts/toys/music/bambu/Modelli.h"

namespace Toys::Bambu {
namespace {

/// The canes face the camera, which looks along +z and a little down; they swing in the plane
/// z = 0.
constexpr float yTraversa = 3.3f;
constexpr float lunghezzaTraversa = 5.2f;
/// From the pole down to the top of each cane.
constexpr float cordino = 0.55f;
/// From the middle of one cane to the next: a little more than a cane, so that a swing knocks.
constexpr float passo = 0.6f;

struct Canna {
    float lunghezza;
    /// Longer canes ring lower.
    int nota;
};
/// A pentatonic row on D, the longest in the middle.
constexpr Canna canne[]{{2.55f, 76}, {3.0f, 71},  {3.45f, 66}, {3.9f, 62},
                        {3.6f, 64},  {3.15f, 69}, {2.7f, 74}};
constexpr size_t numeroCanne = std::size(canne);
/// How far a cane may swing either way of hanging straight, in degrees.
constexpr Hinge::Limits limiti{-25, 25};

void Sfondo(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.2f, -1.2f, -0.4f}, {3.2f, 4.4f, 0.6f}},
                                        // A little from above, into the canes' mouths.
                                        .pitch = 10,
                                        .fieldOfView = 0,
                                        .fill = {0.9f, 0.9f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0xE9E1D0)});
    // Rice paper, as on a sliding screen.
    stage.backdrop->materials = {Materials::Paper(Color::Hex(0xEFE8D8), 0.7f)};
    stage.light.shadowSoftness = 1.4f;
    stage.light.shadowStrength = 0.5f;
}

/// The pole, and the cord that it hangs from, up through a ring to a hook out of sight.
void Traversa(Object& root) {
    AddPart(root, "Traversa", ModelloTraversa(lunghezzaTraversa),
            Materials::Wood(
                {.color = Colors::white, .along = Axis::right, .grain = 0.3f, .roughness = 0.35f}),
            {0, yTraversa, 0});
    const Vec3 anello{0, yTraversa + 1.05f, 0.05f};
    const float x = lunghezzaTraversa / 2 - 0.3f;
    AddPart(root, "Tirante",
            ModelloCordino({{-x, yTraversa + 0.1f, 0}, anello, {x, yTraversa + 0.1f, 0}}),
            Materials::Cloth());
    AddPart(root, "Appeso", ModelloCordino({anello + Vec3(0, 0.2f, 0), anello + Vec3(0, 20, 0)}),
            Materials::Cloth());
    AddPart(root, "Anello", Shapes::Torus(0.13f, 0.03f, 0.6f), Materials::Brass(),
            anello + Vec3(0, 0.12f, 0))
        .SetLocalEuler({90, 0, 0});
}

void Canne(Object& root, const MaterialPtr& legno, const MaterialPtr& spago) {
    const MeshPtr legatura = Mesh::Create(ModelloLegatura());
    for (size_t i = 0; i < numeroCanne; ++i) {
        const float lunghezza = canne[i].lunghezza;
        const float x = (static_cast<float>(i) - (numeroCanne - 1) / 2.0f) * passo;
        // The cane turns about where its cord meets the pole.
        Object& canna = root.AddChild("Canna", {x, yTraversa, 0});
        const float piede = -cordino - lunghezza;
        AddPart(canna, "Stelo", ModelloCanna(lunghezza, static_cast<int>(i)), legno, {0, piede, 0});
        AddPart(canna, "Cordino", ModelloCordino({{0, 0, 0}, {0, -cordino - 0.1f, 0}}), spago);
        // Where the cord is tied round the pole.
        AddPart(root, "Legatura", legatura, spago, {x, yTraversa, 0});

        canna
            .Add<CapsuleCollider2D>(Vec2(2 * raggioCanna, lunghezza),
                                    Vec2(0, piede + lunghezza / 2))
            .SetBounce(0.25f)
            .SetFriction(0.2f);
        canna.Add<Body2D>(0.4f);
        HingeJoint2D& cerniera = canna.Add<HingeJoint2D>();
        cerniera.limits = limiti;
        // The cord rubbing on the pole: a few slow swings, and then still.
        cerniera.damping = 3.5f;

        auto& voce = canna.Add<CannaBamboo>();
        voce.suono = SuonoCanna(canne[i].nota);
        voce.sogliaRumore = 0.35f;
        voce.modificatoreVolume = 3;
    }
}

void Costruisci(Object& root) {
    Sfondo(root);
    root.Add<GestoreBamboo>();
    Traversa(root);
    Canne(root,
          Materials::Wood(
              {.color = Colors::white, .along = Axis::up, .grain = 0.35f, .roughness = 0.33f}),
          Materials::Cloth());
    // Several canes may ring on together.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 10;
}

const Giocattolo giocattolo(
    {.nome = "QBambu", .titolo = "Bamboo", .titoloItaliano = "Bambù", .ordine = 1170}, Costruisci);

}  // namespace
}  // namespace Toys::Bambu
