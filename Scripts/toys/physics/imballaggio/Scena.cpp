#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/platform/Screen.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/imballaggio/BubbleWrap.h"

namespace Toys::Imballaggio {
namespace {

/// From one bubble to the next along a row, and from one row to the next.
constexpr Vec2 passo{1, 0.87f};
/// The film beyond the outer bubbles' centres.
constexpr Vec2 bordo{1.3f, 1.4f};

/// A sheet that fills the window's shape when the toy opens: seven bubbles across a portrait
/// screen, nine rows down a landscape one, and as many more the other way as fit.
struct Misure {
    int righe = 0, colonne = 0;
    /// From the first bubble's centre to the last one's.
    Vec2 griglia;
    Vec2 foglio;
    /// Above the film, for the counter on a tall screen; a wide one keeps it clear by itself.
    float sopra = 0;

    explicit Misure(float aspetto) {
        if (aspetto < 1) {
            sopra = 1.3f;
            colonne = 7;
            righe =
                1 +
                int(std::round(((colonne - 1 + bordo.x) / aspetto - bordo.y - sopra) / passo.y));
        } else {
            righe = 9;
            colonne = 1 + int(aspetto * (passo.y * (righe - 1) + bordo.y) - bordo.x);
        }
        griglia = {passo.x * (colonne - 1), passo.y * (righe - 1)};
        foglio = griglia + bordo;
    }
};

Camera& Sfondo(Object& root, const Misure& misure) {
    const Vec2 mezzo = misure.foglio / 2.0f;
    const Stage stage = AddStage(
        root, {.area = {{-mezzo.x, -mezzo.y, -0.5f}, {mezzo.x, mezzo.y + misure.sopra, 0.5f}},
               .pitch = 0,
               .fieldOfView = 0,
               .fill = {0.96f, 0.97f},
               .backdrop = Backdrop::Wall,
               .color = Palette::teal});
    return stage.camera;
}

/// Behind the bubbles. Its drawing, one for a tall sheet and one for a wide one, has a margin of
/// 14 pixels for its shadow.
void Film(Object& root, Vec2 foglio) {
    const bool largo = foglio.x > foglio.y;
    const Vec2 pixel = largo ? Vec2(900, 600) : Vec2(400, 640);
    const Vec2 misura = foglio * pixel / (pixel - 28.0f);
    Object& film = root.AddChild("Foglio", {0, 0, 0.05f});
    film.Add<SpriteRenderer>(Sprite::Load(largo ? "foglio-largo.svg" : "foglio.svg", misura.x));
    film.SetLocalScale({1, misura.y / (misura.x * pixel.y / pixel.x), 1});
}

Object& Bolla(Object& root, GestoreBubbleWrap& gestore, Camera& camera) {
    Object& bolla = root.AddChild("Bolla");
    auto& renderer = bolla.Add<SpriteRenderer>(gestore.spriteBolleSane.front());
    auto& coll = bolla.Add<CircleCollider2D>(0.48f * passo.x);
    auto& imballaggio = bolla.Add<BollaImballaggio>();
    imballaggio.gestoreBolle = gestore;
    imballaggio.spriteRenderer = renderer;
    imballaggio.coll = coll;
    imballaggio.coloreScoppiata = Color(0.86f, 0.9f, 0.93f, 0.9f);
    imballaggio.teleCamera = camera;
    return bolla;
}

/// One row of the bubbles' picture: intact along the top, popped below, three of each. Each cell
/// is 144 pixels square, with the bubble's 128 in the middle.
std::vector<Sprite> Disegni(const TexturePtr& disegno, bool scoppiate) {
    std::vector<Sprite> disegni;
    for (int i = 0; i < 3; ++i) {
        const Vec2 angolo(i / 3.0f, scoppiate ? 0 : 0.5f);
        disegni.push_back({.texture = disegno,
                           .size = Vec2(passo.x * 1.02f * 144 / 128),
                           .uv = {angolo, angolo + Vec2(1 / 3.0f, 0.5f)}});
    }
    return disegni;
}

void Costruisci(Object& root) {
    const Misure misure(Screen::Aspect());
    Camera& camera = Sfondo(root, misure);
    Film(root, misure.foglio);

    auto& gestore = root.Add<GestoreBubbleWrap>();
    gestore.xRighe = misure.righe;
    gestore.yColonne = misure.colonne;
    gestore.marginLeft = -misure.griglia.x / 2;
    gestore.marginTop = misure.griglia.y / 2;
    gestore.distanzaX = passo.x;
    gestore.distanzaY = -passo.y;
    gestore.tempoRigenerazione = 2;
    const TexturePtr disegno = Texture::Load("bolle.svg");
    gestore.spriteBolleSane = Disegni(disegno, false);
    gestore.spriteBolleRotte = Disegni(disegno, true);
    gestore.suoniBolla = Sounds::Burst(0.3f);
    gestore.suonoApplauso = Sounds::Applause().front();
    gestore.prefabBolla = Bolla(root, gestore, camera);
    gestore.scrittaBolle = AddCounter(root);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "BubbleWrap",
                             .titolo = "Bubble wrap",
                             .titoloItaliano = "Plastica a bolle",
                             .ordine = 100},
                            Costruisci);

}  // namespace
}  // namespace Toys::Imballaggio
