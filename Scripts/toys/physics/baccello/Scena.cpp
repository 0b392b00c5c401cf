#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/baccello/GestorePisello.h"
#include "Scripts/toys/physics/baccello/Pisello.h"

namespace Toys::Baccello {
namespace {

/// The pod's drawing is 260 by 760; this is its width in the world.
constexpr float larghezzaBaccello = 3.4f;
constexpr float scala = larghezzaBaccello / 260;
constexpr Vec2 disegno{260, 760};

/// Where each pea sits in the drawing, and how wide it is there.
struct Posto {
    Vec2 centro;
    float diametro;
};
constexpr std::array<Posto, 7> posti{{{{132, 164}, 58},
                                      {{134, 236}, 66},
                                      {{135, 308}, 70},
                                      {{136, 380}, 72},
                                      {{137, 452}, 70},
                                      {{138, 524}, 66},
                                      {{140, 596}, 58}}};

/// From the drawing's pixels, y down, to the pod's space.
Vec3 NelBaccello(Vec2 pixel, float z = 0) {
    return {(pixel.x - disegno.x / 2) * scala, (disegno.y / 2 - pixel.y) * scala, z};
}

/// A picture whose round body, `raggio` pixels about `centro`, is `diametro` world units across.
Sprite Tondo(const char* file, Vec2 centro, float raggio, Vec2 lato, float diametro) {
    Sprite sprite = Sprite::Load(file, diametro * lato.x / (2 * raggio));
    sprite.pivot = {centro.x / lato.x, 1 - centro.y / lato.y};
    return sprite;
}

void Vista(Object& root) {
    AddStage(root, {.area = {{-2.2f, -5.3f, -1}, {2.2f, 5.3f, 0.1f}},
                    .pitch = 0,
                    .fieldOfView = 0,
                    .fill = {0.9f, 0.86f},
                    .backdrop = Backdrop::Wall,
                    .color = Palette::linen});
}

void Pisello(Object& baccello, GestorePisello& gestore, const Posto& posto, int indice,
             const Clips& suoni) {
    const float diametro = posto.diametro * scala;
    Object& oggetto = baccello.AddChild("Pisello", NelBaccello(posto.centro, -0.01f));
    auto& pisello = oggetto.Add<Toys::Baccello::Pisello>();
    pisello.spriteAlzato = Tondo("pisello.svg", {56, 56}, 44, {120, 120}, diametro);
    pisello.spritePremuto = Tondo("incavo.svg", {58, 58}, 40, {120, 120}, diametro);
    oggetto.Add<SpriteRenderer>(pisello.spriteAlzato);
    // Reaching halfway to the next, so that a finger along the pod finds no gap.
    oggetto.Add<CircleCollider2D>(36 * scala);
    Touchable& tocco = RendiToccabile(oggetto);
    tocco.tocchiMassimiConsentiti = 10;
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
    tocco.eventiTocco.onEnter.Bind(pisello, &Toys::Baccello::Pisello::OnEnter);

    // It hops out of its seat and lands on the table beside the pod, to one side and the other in
    // turn; all are children of the pod, so they go with it when it drops.
    pisello.startPositionBullet = baccello.AddChild("Partenza", oggetto.LocalPosition());
    const float lato = indice % 2 == 0 ? -1 : 1;
    const Vec3 arrivo{lato * (1.75f + 0.12f * (indice % 3)), oggetto.LocalPosition().y - 0.25f,
                      -0.03f};
    pisello.traiettoriaBullet = baccello.AddChild("Arrivo", arrivo);
    Object& bullet = baccello.AddChild("Volante", oggetto.LocalPosition());
    bullet.Add<SpriteRenderer>(Tondo("pisello.svg", {56, 56}, 44, {120, 120}, diametro * 0.9f));
    bullet.SetActive(false);
    pisello.piselloBullet = bullet;

    pisello.curvaAnimazione = Curve::Smooth({{0, 0}, {0.45f, 0.72f}, {1, 1}});
    pisello.velocitaBullet = 0.5f;
    pisello.suono = suoni[indice % suoni.size()];
    pisello.gestorePisello = gestore;
    gestore.piselli.push_back(pisello);
}

void Baccello(Object& root) {
    Object& baccello = root.AddChild("Baccello").SetLocalEuler({0, 0, -6});
    auto& gestore = baccello.Add<GestorePisello>();
    baccello.Add<SpriteRenderer>(Sprite::Load("baccello.svg", larghezzaBaccello));
    const Clips suoni = Sounds::Pop(0.2f);
    for (int i = 0; i < std::ssize(posti); ++i) Pisello(baccello, gestore, posti[i], i, suoni);

    gestore.suonoCaduta = Sounds::Whoosh(0.3f);
    gestore.suonoArrivo = Sounds::Impact(Sounds::Soft, 0.35f);
    gestore.contatore = AddCounter(root);
    AddIconButton(root, "next").onClick.Bind(gestore, &GestorePisello::Resetta);
}

void Costruisci(Object& root) {
    Vista(root);
    Baccello(root);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "Baccello",
                             .titolo = "Pea pod",
                             .titoloItaliano = "Baccello di piselli",
                             .ordine = 830},
                            Costruisci);

}  // namespace
}  // namespace Toys::Baccello
