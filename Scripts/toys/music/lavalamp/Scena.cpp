#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/lavalamp/Cera.h"
#include "Scripts/toys/music/lavalamp/LavaLamp.h"

namespace Toys::LampadaLava {
namespace {

using namespace Shapes;

/// Heights of the lamp: the top of the base, where the glass begins, and the top of the glass.
constexpr float yBase = 1.75f;
constexpr float yCima = 5.35f;
/// The inside of the glass, from bottom to top, as (radius, height).
const Outline vetroDentro{{0.47f, yBase + 0.05f}, {0.62f, 2.6f}, {0.67f, 3.3f},
                          {0.6f, 4.3f},           {0.45f, 5.0f}, {0.4f, yCima - 0.05f}};
constexpr Color liquido = Color::Hex(0xC2366A), cera = Color::Hex(0xFFB24A);
constexpr Color luceCalda = Color::Hex(0xFF9A5A);

/// Blobs of wax: where each starts and how large it looks.
struct Goccia {
    Vec2 posto;
    float raggio;
};
constexpr Goccia gocce[]{{{-0.15f, 2.55f}, 0.3f}, {{0.2f, 3.05f}, 0.24f},   {{-0.22f, 3.6f}, 0.2f},
                         {{0.12f, 4.2f}, 0.26f},  {{-0.05f, 4.75f}, 0.18f}, {{0.25f, 2.2f}, 0.17f},
                         {{-0.3f, 4.0f}, 0.15f}};
/// A blob's collider is this share of how large it looks, so that two overlap before they bounce.
constexpr float nocciolo = 0.55f;

/// The glass's outline pulled in by `margine`, mirrored, as a closed loop for the walls.
std::vector<Vec2> Pareti(float margine) {
    std::vector<Vec2> giro;
    for (const Vec2& punto : vetroDentro) giro.emplace_back(punto.x - margine, punto.y);
    giro.back().y -= margine;
    giro.front().y += margine;
    for (auto punto = vetroDentro.rbegin(); punto != vetroDentro.rend(); ++punto)
        giro.emplace_back(-(punto->x - margine), punto->y);
    giro.back().y += margine;
    giro[vetroDentro.size()].y -= margine;
    return giro;
}

/// A cone of painted metal below, the glass and the liquid in it, and a small cone on top.
MaterialPtr Lampada(Object& root) {
    const MaterialPtr smalto = Materials::Metal(Color::Hex(0x8E8FC6), 0.32f);
    AddPart(root, "Base",
            Lathe({{0, 0},
                   {0.98f, 0},
                   {0.98f, 0},
                   {1.0f, 0.06f},
                   {0.9f, 0.3f},
                   {0.52f, yBase - 0.02f},
                   {0.52f, yBase},
                   {0.45f, yBase},
                   {0, yBase}}),
            smalto);
    AddPart(root, "Cappello",
            Lathe({{0, yCima - 0.02f},
                   {0.44f, yCima - 0.02f},
                   {0.44f, yCima + 0.02f},
                   {0.25f, yCima + 0.72f},
                   {0.12f, yCima + 0.76f},
                   {0, yCima + 0.77f}}),
            smalto);

    const MaterialPtr fluido =
        Material::Lit({.color = liquido, .roughness = 0.2f}, Shader::Lit("cera.glsl"));
    fluido->Set("_Wax", cera);
    fluido->Set("_Pool", Vec4(0, yBase - 0.28f, 0.5f, 0));
    fluido->Set("_Heat", Vec4(yBase, yCima, 0, 0));
    // The glass casts the column's shadow: the liquid's picture changes with the wax, and as a
    // caster it would have the light's maps drawn again at every frame.
    NoShadow(AddPart(root, "Liquido", Lathe(vetroDentro), fluido));

    Outline fuori;
    for (const Vec2& punto : vetroDentro) fuori.emplace_back(punto.x + 0.04f, punto.y);
    fuori.front().y -= 0.04f;
    fuori.back().y += 0.04f;
    AddPart(root, "Vetro", Lathe(fuori), Materials::Glass(Color::Hex(0xFFF1E8, 0.1f)))
        .Get<Renderer>()
        ->castsShadowWhenBlended = true;
    return fluido;
}

/// The wall that the table stands against.
void Parete(Object& root, Color colore) {
    NoShadow(AddPart(root, "Parete", MeshData::Quad({80, 40}),
                     Material::Lit({.color = colore, .roughness = 1}), {0, 20, 5.5f}));
}

/// The lead, from the back of the foot across the table and away.
void Filo(Object& root) {
    constexpr float raggio = 0.035f;
    const Path percorso{{0.3f, 0.12f, 0.75f}, {0.45f, raggio, 1.25f}, {1.3f, raggio, 1.8f},
                        {2.6f, raggio, 1.7f}, {3.6f, raggio, 2.4f},   {5.5f, raggio, 3.0f},
                        {9.0f, raggio, 3.6f}};
    AddPart(root, "Filo", Tube(percorso, raggio, {.cap = 0.2f, .detail = 0.5f}),
            Materials::Rubber(Color::Hex(0xD8D2C6)));
}

/// The warm light that the lamp throws on the wall behind it and on the table round its foot.
void Bagliore(Object& root) {
    auto& alone = root.AddChild("Alone", {0, 3.6f, 0.9f})
                      .Add<SpriteRenderer>(Sprite{Pictures::Glow(), {5.5f, 6.5f}},
                                           luceCalda.WithAlpha(0.22f), Material::Additive());
    alone.castsShadow = false;
    Object& pozza = root.AddChild("Pozza", {0, 0.01f, 0}).SetLocalEuler({90, 0, 0});
    pozza
        .Add<SpriteRenderer>(Sprite{Pictures::Glow(), {4.2f, 3}}, luceCalda.WithAlpha(0.16f),
                             Material::Additive())
        .castsShadow = false;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-1.1f, 0, -1.1f}, {1.1f, yCima + 0.8f, 1.1f}},
                                        .pitch = 15,
                                        .fieldOfView = 26,
                                        .fill = {0.8f, 0.78f},
                                        .color = Color::Hex(0x3B4A63)});
    stage.light.shadowSoftness = 1.4f;
    Parete(root, Color::Hex(0x4A5A76));
    const MaterialPtr fluido = Lampada(root);
    Filo(root);
    Bagliore(root);

    auto& lampada = root.Add<LavaLamp>();
    lampada.potenza = 0.35f;
    lampada.tempoCambiaDirezione = 5;
    auto& mostra = root.Find("Liquido")->Add<Cera>();
    mostra.materiale = fluido;
    mostra.passoMinimo = 0.015f;

    Object& pareti = root.AddChild("Pareti");
    pareti.Add<EdgeCollider2D>(Pareti(0.14f), true).SetBounce(0.2f).SetFriction(0);
    for (const Goccia& goccia : gocce) {
        Object& sfera = root.AddChild("Goccia", Vec3(goccia.posto, 0));
        sfera.Add<CircleCollider2D>(nocciolo * goccia.raggio).SetBounce(0.2f).SetFriction(0);
        Body2D& corpo = sfera.Add<Body2D>(1);
        corpo.gravityScale = 0;
        corpo.drag = 1.2f;
        corpo.lockedTurn.z = true;
        lampada.sfere.emplace_back(corpo);
        mostra.sfere.emplace_back(corpo);
        mostra.raggi.push_back(goccia.raggio);
    }
}

const Giocattolo giocattolo({.nome = "QLampadaLava",
                             .titolo = "Lava lamp",
                             .titoloItaliano = "Lampada lava",
                             .ordine = 1220},
                            Costruisci);

}  // namespace
}  // namespace Toys::LampadaLava
