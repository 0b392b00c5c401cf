#include "Scripts/toys/Scena.h"

#include <functional>

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/memory/ControllerMemory.h"

namespace Toys::Memory {
namespace {

/// Across the short side of the window, and along its long side.
constexpr int corte = 3;
constexpr int lunghe = 6;
constexpr Vec3 misuraTessera{4, 0.3f, 4.6f};
constexpr float spazio = 0.7f;
constexpr int lato = 192;

/// How far a point lies outside a shape; below 0, inside.
using Forma = std::function<float(Vec2)>;

float Cerchio(Vec2 p, Vec2 centro, float raggio) {
    return Length(p - centro) - raggio;
}
float Ellisse(Vec2 p, Vec2 centro, Vec2 raggi) {
    const Vec2 q = (p - centro) / raggi;
    return (Length(q) - 1) * std::min(raggi.x, raggi.y);
}

/// A picture painted shape over shape, each lit from the upper left.
class Tela {
public:
    Image image{Int2(lato), Pixel::From(Colors::white.WithAlpha(0))};

    void Stendi(Color colore, const Forma& forma, float rilievo = 0.35f) {
        for (int y = 0; y < lato; ++y)
            for (int x = 0; x < lato; ++x) {
                const Vec2 p = Vec2(x, y) * (2.0f / (lato - 1)) - 1.0f;
                const float d = forma(p);
                const float coperto = Clamp01(0.5f - d * lato / 2);
                if (coperto <= 0) continue;
                const float luce = Clamp01(-d * 6) * (0.5f - 0.6f * Dot(p, Vec2(0.6f, 0.8f)));
                const Color tinta =
                    luce > 0 ? colore.Lighter(rilievo * luce) : colore.Darker(-rilievo * luce);
                Pixel& pixel = image.At(x, lato - 1 - y);
                const Color sotto = pixel.ToColor();
                const float a = coperto + sotto.a * (1 - coperto);
                Color sopra = Mix(sotto, tinta, coperto);
                pixel = Pixel::From(sopra.WithAlpha(a));
            }
    }
    Sprite Fine(float larghezza) {
        return Sprite::Of(Texture::Create(std::move(image)), larghezza);
    }
};

const Color verdeFoglia = Color::Hex(0x4CAF50);
const Color marrone = Color::Hex(0x7A5230);

void Foglia(Tela& tela, Vec2 base, float angolo) {
    const Vec2 asse(std::cos(angolo), std::sin(angolo));
    tela.Stendi(verdeFoglia, [=](Vec2 p) {
        const Vec2 q = p - base - asse * 0.17f;
        const Vec2 r(Dot(q, asse), Dot(q, Vec2(-asse.y, asse.x)));
        return Ellisse(r, {}, {0.18f, 0.08f});
    });
}
void Gambo(Tela& tela, Vec2 da, Vec2 a) {
    tela.Stendi(marrone, [=](Vec2 p) {
        const Vec2 ab = a - da;
        const float t = Clamp01(Dot(p - da, ab) / Dot(ab, ab));
        return Length(p - da - ab * t) - 0.035f;
    });
}

Sprite Frutto(TipoTesseraMemory frutto, float larghezza) {
    constexpr Color sfondi[frutti] = {
        Color::Hex(0xFFF3C4), Color::Hex(0xFFDCD6), Color::Hex(0xFCDDE8),
        Color::Hex(0xE8F3C8), Color::Hex(0xFFF7C2), Color::Hex(0xFFDAD6),
        Color::Hex(0xEADCF3), Color::Hex(0xFFE4C4), Color::Hex(0xDCE3FA)};
    Tela tela;
    tela.Stendi(
        sfondi[static_cast<int>(frutto)], [](Vec2 p) { return Cerchio(p, {}, 0.97f); }, 0);
    switch (frutto) {
        case TipoTesseraMemory::Banana:
            tela.Stendi(Color::Hex(0xFFD23F), [](Vec2 p) {
                return std::max(Cerchio(p, {0.1f, 0.55f}, 0.95f),
                                -Cerchio(p, {0.25f, 0.85f}, 0.9f));
            });
            Gambo(tela, {-0.7f, 0.2f}, {-0.78f, 0.35f});
            break;
        case TipoTesseraMemory::Mela:
            tela.Stendi(Color::Hex(0xE53935), [](Vec2 p) {
                return std::min(Cerchio(p, {-0.25f, -0.1f}, 0.5f),
                                Cerchio(p, {0.25f, -0.1f}, 0.5f));
            });
            Gambo(tela, {0, 0.3f}, {0.05f, 0.62f});
            Foglia(tela, {0.05f, 0.5f}, 0.5f);
            break;
        case TipoTesseraMemory::Ciliegia:
            Gambo(tela, {-0.35f, -0.2f}, {0.15f, 0.65f});
            Gambo(tela, {0.4f, -0.3f}, {0.15f, 0.65f});
            tela.Stendi(Color::Hex(0xE0162B), [](Vec2 p) {
                return Cerchio(p, {-0.35f, -0.35f}, 0.33f);
            });
            tela.Stendi(Color::Hex(0xEE2233), [](Vec2 p) {
                return Cerchio(p, {0.4f, -0.45f}, 0.33f);
            });
            Foglia(tela, {0.15f, 0.62f}, 0.3f);
            break;
        case TipoTesseraMemory::Pera:
            tela.Stendi(Color::Hex(0xB5D33D), [](Vec2 p) {
                const float k = 0.2f;
                const float a = Cerchio(p, {0, -0.3f}, 0.5f), b = Cerchio(p, {0, 0.25f}, 0.3f);
                const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
                return Mix(b, a, h) - k * h * (1 - h);
            });
            Gambo(tela, {0, 0.5f}, {0.08f, 0.75f});
            Foglia(tela, {0.06f, 0.65f}, 0.2f);
            break;
        case TipoTesseraMemory::Limone:
            tela.Stendi(Color::Hex(0xFFEB3B), [](Vec2 p) {
                return std::min(Ellisse(p, {0, 0}, {0.62f, 0.45f}),
                                Ellisse(p, {0, 0}, {0.8f, 0.12f}));
            });
            Foglia(tela, {0.3f, 0.35f}, 0.7f);
            break;
        case TipoTesseraMemory::Fragola:
            tela.Stendi(Color::Hex(0xF44336), [](Vec2 p) {
                const float w = 0.3f + 0.32f * Clamp01((p.y + 0.75f) / 1.1f);
                return std::max(Ellisse(p, {0, -0.05f}, {0.62f, 0.7f}), std::abs(p.x) - w);
            });
            for (int i = 0; i < 9; ++i) {
                const Vec2 seme(-0.3f + 0.3f * (i % 3) + 0.08f * (i / 3 % 2),
                                0.25f - 0.3f * (i / 3));
                tela.Stendi(
                    Color::Hex(0xFFF59D),
                    [=](Vec2 p) {
                        return Ellisse(p, seme, {0.03f, 0.045f});
                    },
                    0);
            }
            for (float a : {0.4f, 1.57f, 2.7f}) Foglia(tela, {0, 0.55f}, a);
            break;
        case TipoTesseraMemory::Susina:
            tela.Stendi(Color::Hex(0x7B3F9E), [](Vec2 p) {
                return Ellisse(p, {0, -0.1f}, {0.55f, 0.62f});
            });
            Gambo(tela, {0, 0.45f}, {-0.05f, 0.65f});
            Foglia(tela, {-0.03f, 0.58f}, 2.6f);
            break;
        case TipoTesseraMemory::Arancio:
            tela.Stendi(Color::Hex(0xFF9800), [](Vec2 p) { return Cerchio(p, {0, -0.1f}, 0.65f); });
            Foglia(tela, {0, 0.52f}, 0.4f);
            break;
        case TipoTesseraMemory::Mirtillo:
            for (Vec2 c : {Vec2(-0.35f, -0.3f), Vec2(0.35f, -0.3f), Vec2(0, 0.22f), Vec2(0, -0.5f)})
                tela.Stendi(Color::Hex(0x3F51B5), [=](Vec2 p) { return Cerchio(p, c, 0.3f); });
            for (Vec2 c : {Vec2(-0.35f, -0.3f), Vec2(0.35f, -0.3f), Vec2(0, 0.22f), Vec2(0, -0.5f)})
                tela.Stendi(
                    Color::Hex(0x1A237E),
                    [=](Vec2 p) { return Cerchio(p, c + Vec2(0, 0.12f), 0.06f); }, 0);
            break;
    }
    return tela.Fine(larghezza);
}

/// The back every card shares: a lattice of diamonds in a white border.
Sprite Dorso(Vec2 misura) {
    Tela tela;
    const float rapporto = misura.y / misura.x;
    tela.Stendi(
        Color::Hex(0x2F6FB0),
        [rapporto](Vec2 p) {
            p.y *= rapporto;
            const Vec2 q =
                Vec2(std::abs(p.x), std::abs(p.y)) - Vec2(0.84f, 0.84f * rapporto - 0.0f);
            return Length(Vec2(std::max(q.x, 0.0f), std::max(q.y, 0.0f))) +
                   std::min(std::max(q.x, q.y), 0.0f) - 0.1f;
        },
        0);
    tela.Stendi(
        Color::Hex(0x5FA8E8),
        [rapporto](Vec2 p) {
            const Vec2 q(p.x * 5, p.y * 5 * rapporto);
            const Vec2 c = q - Vec2(std::round(q.x), std::round(q.y));
            const float rombo = (std::abs(c.x) + std::abs(c.y) - 0.3f) / 5;
            const float bordo =
                std::max(std::abs(p.x) - 0.78f, std::abs(p.y) * rapporto - 0.78f * rapporto);
            return std::max(rombo, bordo);
        },
        0);
    return tela.Fine(misura.x * 0.94f);
}

/// Lays the cards three across in a tall window and six across in a wide one.
class Disposizione : public Component {
public:
    Handle<ControllerMemory> gioco;
    Handle<CameraFit> inquadratura;

private:
    void OnFrame() override {
        const bool largo = inquadratura->Owner().Get<Camera>()->Aspect() > 1;
        if (disposta && largo == this->largo) return;
        disposta = true;
        this->largo = largo;
        const int colonne = largo ? lunghe : corte, righe = largo ? corte : lunghe;
        for (int i = 0; i < std::ssize(gioco->tessere); ++i)
            gioco->tessere[i]->Owner().SetLocalPosition(
                {(i % colonne - (colonne - 1) / 2.0f) * (misuraTessera.x + spazio), 0,
                 ((righe - 1) / 2.0f - i / colonne) * (misuraTessera.z + spazio)});
        const Vec2 meta(colonne * (misuraTessera.x + spazio) / 2,
                        righe * (misuraTessera.z + spazio) / 2);
        inquadratura->area = {{-meta.x, 0, -meta.y}, {meta.x, 1, meta.y}};
        inquadratura->Fit();
    }

    bool disposta = false;
    bool largo = false;
};

void Tessere(ControllerMemory& gioco) {
    const MeshPtr corpo = Mesh::Create(Shapes::RoundedBox(misuraTessera, 0.35f));
    const MaterialPtr cartone = Material::Lit({Color::Hex(0xFFF8EC), 0.45f});
    const Sprite dorso = Dorso({misuraTessera.x, misuraTessera.z});
    const Sprite ombra = Sprite::Of(Pictures::BlobShadow(), misuraTessera.x * 1.5f);
    for (int i = 0; i < corte * lunghe; ++i) {
        Object& oggetto = gioco.Owner().AddChild("Tessera");
        TesseraMemory& tessera = oggetto.Add<TesseraMemory>();
        tessera.controllerMemory = gioco;

        Object& macchia =
            oggetto.AddChild("Ombra").SetLocalEuler({90, 0, 0}).SetLocalPosition({0, 0.02f, 0});
        macchia.SetLocalScale(Vec3(1, misuraTessera.z / misuraTessera.x, 1));
        macchia.Add<SpriteRenderer>(ombra, Palette::ink.WithAlpha(0.35f));
        tessera.ombraTessera = macchia;

        Object& mesh =
            AddPart(oggetto, "Mesh", corpo, cartone, {0, misuraTessera.y / 2 + 0.05f, 0});
        mesh.SetLocalEuler({0, 0, 180});
        tessera.meshTessera = mesh;
        Object& faccia = mesh.AddChild("Frutto")
                             .SetLocalEuler({90, 0, 0})
                             .SetLocalPosition({0, misuraTessera.y / 2 + 0.01f, 0});
        tessera.spriteImmagine = faccia.Add<SpriteRenderer>(Sprite{});
        Object& retro = mesh.AddChild("Dorso")
                            .SetLocalEuler({-90, 0, 0})
                            .SetLocalPosition({0, -misuraTessera.y / 2 - 0.01f, 0});
        retro.Add<SpriteRenderer>(dorso);

        oggetto.Add<BoxCollider>(misuraTessera + Vec3(spazio * 0.8f, 1, spazio * 0.8f),
                                 Vec3(0, 0.5f, 0));
        Touchable& tocco = RendiToccabile(oggetto);
        // In a narrow window the camera stands far off, well beyond the usual reach of a touch.
        tocco.lunghezzaRaycast = 1000;
        tocco.eventiTocco.onPress.Bind(tessera, &TesseraMemory::GiraTessera);
        gioco.tessere.push_back(tessera);
    }
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-10, 0, -10}, {10, 1, 10}},
                                        .pitch = 68,
                                        .fieldOfView = 20,
                                        .fill = {0.94f, 0.86f},
                                        .color = Color::Hex(0x1E6B4A)});
    stage.backdrop->materials = {Materials::Cloth(Color::Hex(0x23764F), 2)};

    ControllerMemory& gioco = root.Add<ControllerMemory>();
    for (int i = 0; i < frutti; ++i)
        gioco.spriteFrutta.push_back(
            Frutto(static_cast<TipoTesseraMemory>(i), misuraTessera.x * 0.9f));
    gioco.suonoGirato = Sounds::Stroke(Sounds::Paper, 0.12f);
    gioco.suonoCorretto = Sounds::Chime(84);
    gioco.suonoGirata = Sounds::Whoosh(0.25f);
    gioco.suonoApplauso = Sounds::Applause();
    gioco.scrittaTentativi = AddCounter(root);
    Tessere(gioco);
    Disposizione& disposizione = root.Add<Disposizione>();
    disposizione.gioco = gioco;
    disposizione.inquadratura = stage.camera.Owner().Get<CameraFit>();
}

const Giocattolo giocattolo(
    {.nome = "Memory", .titolo = "Memory", .titoloItaliano = "Memory", .ordine = 470}, Costruisci);

}  // namespace
}  // namespace Toys::Memory
