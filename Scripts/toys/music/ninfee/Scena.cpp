#include "Scripts/toys/Scena.h"

#include <cmath>
#include <numbers>

#include "Art/Pictures.h"
#include "Art/sounds/Workshop.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toys/music/ninfee/Dito.h"
#include "Scripts/toys/music/ninfee/Ninfea.h"

namespace Toys::Ninfee {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// The pond that must be in view, in the xy plane; the water reaches well beyond it.
constexpr Vec2 mezzoStagno{4.2f, 6.6f};
/// A leaf's width at scale 1; it grows in at about half of that.
constexpr float foglia = 3.3f;
constexpr float zAcqua = 0.6f;

/// Two pads meeting: a soft thump and the lap of the water pushed between them. Quieter than a
/// knock, as a push sets several pads bumping at once.
Clips SuonoUrto() {
    using namespace Sounds;
    return Variants("urto",
                    [](Dice& dice) {
                        const float durata = About(dice, 0.24f, 0.2f);
                        Signal acqua =
                            Rush(dice, durata)
                                .BandPass(Glide(About(dice, 1100), About(dice, 450), durata), 1.6f)
                                .Gain(Swell(durata * 0.2f, durata))
                                .UnitPeak();
                        return Knock(dice, Soft, About(dice, 0.4f, 0.2f)).Add(acqua, 0.3f, 0.012f);
                    },
                    {.decibels = -9});
}

/// Paints a square picture pixel by pixel from a colour for each point of [-1, 1]².
TexturePtr Dipinto(int lato, const std::function<Color(Vec2)>& colore) {
    Image image{Int2(lato)};
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x)
            image.At(x, y) = Pixel::From(colore((Vec2(x, y) + 0.5f) * (2.0f / lato) - 1.0f));
    return Texture::Create(std::move(image));
}

/// A round leaf with a slit to its middle and veins that run out from there, pale so that its
/// tint shows, lit from the upper left.
TexturePtr Foglia() {
    return Dipinto(256, [](Vec2 p) {
        const float r = Length(p), angolo = std::atan2(p.y, p.x);
        const float bordo = 0.96f + 0.015f * std::sin(angolo * 7);
        // The slit opens towards the lower right, narrow at the middle.
        const float fessura =
            std::abs(std::remainder(angolo + 0.9f, 2 * pi)) - 0.02f / (r + 0.02f) - 0.1f;
        const float coperto = Clamp01((bordo - r) * 128) * Clamp01(fessura * r * 128 + 0.5f);
        if (coperto <= 0) return Colors::white.WithAlpha(0);
        const float vena =
            std::pow(std::abs(std::cos(angolo * 8.5f)), 40.0f) * SmoothStep(0.1f, 0.5f, r);
        const float luce = 0.86f + 0.14f * Dot(p, Vec2(-0.6f, 0.8f)) - 0.1f * r * r;
        const float orlo = SmoothStep(bordo - 0.08f, bordo - 0.01f, r);
        const float tono = luce * (1 - 0.12f * vena) * (1 - 0.18f * orlo) + 0.06f * (1 - r);
        return Color(tono, tono, tono, coperto);
    });
}

/// A water lily seen from above: two rings of pointed petals, white so that its tint shows.
TexturePtr Fiore() {
    const auto petali = [](Vec2 p, int quanti, float fase, float lungo, float largo) {
        float meglio = 0, lume = 0;
        for (int k = 0; k < quanti; ++k) {
            const float a = fase + 2 * pi * k / quanti;
            const Vec2 asse(std::cos(a), std::sin(a));
            const float lungo0 = Dot(p, asse), lato = Dot(p, Vec2(-asse.y, asse.x));
            if (lungo0 <= 0) continue;
            const float t = lungo0 / lungo;
            // Widest a third of the way out, and pointed at the tip.
            const float mezzo = largo * std::sin(pi * std::min(t, 1.0f)) * (1.15f - 0.5f * t);
            const float dentro = Clamp01((mezzo - std::abs(lato)) * 64) * Clamp01((1 - t) * 64);
            if (dentro > meglio) {
                meglio = dentro;
                lume = 0.75f + 0.25f * t - 0.25f * std::abs(lato) / std::max(mezzo, 0.01f);
            }
        }
        return Vec2(meglio, lume);
    };
    return Dipinto(160, [&](Vec2 p) {
        const Vec2 fuori = petali(p, 10, 0.2f, 0.98f, 0.34f);
        const Vec2 dentro = petali(p, 8, 0.55f, 0.68f, 0.3f);
        const float a = 1 - (1 - fuori.x) * (1 - dentro.x);
        if (a <= 0) return Colors::white.WithAlpha(0);
        // The inner ring stands over the outer one and is lighter.
        const float tono = dentro.x > 0.5f ? std::min(1.0f, dentro.y + 0.12f) : fuori.y * 0.93f;
        return Color(tono, tono, tono, a);
    });
}

/// Still water: deep in the middle of the view, lighter and greener towards its edges, with the
/// sky's soft light lying across it. It never moves, so the pads are all that is drawn again.
void Acqua(Object& root) {
    MeshData acqua = Shapes::Grid({60, 60}, {40, 40});
    for (Vertex& vertice : acqua.vertices) {
        const Vec2 p(vertice.position);
        const float lontano = SmoothStep(2, 9, Length(p / Vec2(1, 1.4f)));
        // Deeper pools where the bottom falls away, and the sky lying across from the upper left.
        const float fondale =
            0.5f + 0.5f * std::sin(p.x * 0.55f + 1.3f) * std::sin(p.y * 0.42f - 0.7f);
        const float cielo = SmoothStep(0.2f, 1, std::sin((p.x * 0.5f - p.y * 0.8f) * 0.35f + 2.2f));
        vertice.color = Mix(Color::Hex(0x2C6A66), Color::Hex(0x5C9488), lontano)
                            .Darker(0.12f * fondale)
                            .Lighter(0.1f * cielo);
    }
    NoShadow(AddPart(root, "Acqua", std::move(acqua),
                     Material::Lit({.color = Colors::white, .roughness = 0.35f}), {0, 0, zAcqua}));
}

Object& Ninfea1(Object& stagno, Vec2 posto, const Sprite& foglia1, const Sprite& fiore1,
                const Sprite& ombra, const Clips& urto) {
    Object& oggetto = stagno.AddChild("Ninfea", Vec3(posto, 0));
    oggetto.Add<CircleCollider2D>(foglia / 2 * 0.92f).SetBounce(0.35f).SetFriction(0.2f);
    Body2D& corpo = oggetto.Add<Body2D>(1.0f);
    corpo.gravityScale = 0;
    corpo.drag = 1.6f;
    corpo.angularDrag = 1.8f;

    Ninfea& ninfea = oggetto.Add<Ninfea>();
    ninfea.coloriNinfea = {Color::Hex(0x6FA86A), Color::Hex(0x86B07C), Color::Hex(0x5E9A62),
                           Color::Hex(0x9DBF6E), Color::Hex(0x78A98C)};
    ninfea.coloriFiore = {Palette::white, Palette::rose, Color::Hex(0xF4C6D6), Color::Hex(0xCDBDEB),
                          Color::Hex(0xF6E6A8)};
    ninfea.suonoCollisione = urto;

    Object& macchia = oggetto.AddChild("Ombra", {0, 0, zAcqua / 2});
    macchia.Add<SpriteRenderer>(ombra, Palette::ink.WithAlpha(0.35f)).castsShadow = false;
    auto& segue = macchia.Add<ToyKit::ShadowSprite>();
    segue.parent = oggetto;
    segue.offset = {0.22f, -0.3f, zAcqua / 2};

    SpriteRenderer& lamina = oggetto.AddChild("Foglia").Add<SpriteRenderer>(foglia1);
    lamina.castsShadow = false;
    ninfea.spriteFoglia = lamina;

    Object& fiore = oggetto.AddChild("Fiore", {0.12f, 0.1f, -0.05f});
    ninfea.fiore = fiore;
    ninfea.spriteFiore = fiore.Add<SpriteRenderer>(fiore1);
    ninfea.spriteFiore->castsShadow = false;
    ninfea.spriteFiore->sortingOrder = 1;
    SpriteRenderer& cuore =
        fiore.AddChild("Cuore", {0, 0, -0.02f})
            .Add<SpriteRenderer>(Sprite::Of(Pictures::Disc(), 0.5f), Color::Hex(0xF2C14E));
    cuore.sortingOrder = 2;
    cuore.castsShadow = false;
    return oggetto;
}

void Ninfee(Object& stagno) {
    const Sprite foglia1 = Sprite::Of(Foglia(), foglia);
    const Sprite fiore1 = Sprite::Of(Fiore(), foglia * 0.6f);
    const Sprite ombra = Sprite::Of(Pictures::BlobShadow(), foglia * 1.15f);
    const Clips urto = SuonoUrto();
    // Scattered as pads drift together, apart enough not to touch as they grow in, and far enough
    // in from the edges of the view that the largest is whole there.
    constexpr Vec2 posti[] = {{-2.6f, 5.0f},  {0.3f, 5.3f},  {2.7f, 4.4f},   {-1.2f, 2.9f},
                              {1.6f, 2.0f},   {-2.8f, 0.6f}, {0.1f, 0.1f},   {2.8f, -0.9f},
                              {-1.5f, -2.3f}, {1.2f, -3.2f}, {-2.7f, -4.8f}, {0.4f, -5.4f},
                              {3.0f, -4.9f}};
    for (const Vec2& posto : posti) Ninfea1(stagno, posto, foglia1, fiore1, ombra, urto);
}

void Dita(Object& root) {
    Object& collisore = root.AddChild("Dito", {0, 0, 0}).SetActive(false);
    collisore.Add<CircleCollider2D>(0.5f);
    Body2D& corpo = collisore.Add<Body2D>(1.0f);
    corpo.SetKinematic(true);
    corpo.sweeps = true;

    Object& anello = root.AddChild("Increspatura", {0, 0, zAcqua - 0.05f});
    SpriteRenderer& cerchio =
        anello.Add<SpriteRenderer>(Sprite::Of(Pictures::Ring(), 1), Colors::white.WithAlpha(0));
    cerchio.castsShadow = false;

    Dito& dito = root.Add<Dito>();
    dito.collisore = collisore;
    dito.increspatura = cerchio;
    dito.suonoTocco = Sounds::Drop(0.2f);
    EventiTocco& eventi = PianoDiTocco(root).eventiTocco;
    eventi.onPress.Bind(dito, &Dito::OnPress);
    eventi.onDrag.Bind(dito, &Dito::OnDrag);
    eventi.onRelease.Bind(dito, &Dito::OnRelease);
    eventi.onCancel.Bind(dito, &Dito::OnRelease);
}

void Costruisci(Object& root) {
    const Vec2 meta = mezzoStagno + Vec2(0.6f);
    AddStage(root, {.area = {{-meta.x, -meta.y, -0.2f}, {meta.x, meta.y, zAcqua}},
                    .pitch = 0,
                    .fill = {0.98f, 0.96f},
                    .backdrop = Backdrop::None,
                    .color = Color::Hex(0x2F6E6A)});
    Acqua(root);
    Ninfee(root.AddChild("Stagno"));
    Dita(root);
}

const Giocattolo giocattolo(
    {.nome = "QNinfee", .titolo = "Lily pads", .titoloItaliano = "Ninfee", .ordine = 1140},
    Costruisci);

}  // namespace
}  // namespace Toys::Ninfee
