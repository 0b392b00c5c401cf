#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toys/music/buste/EnvelopeController.h"

namespace Toys::Buste {
namespace {

/// The envelopes and the blocker over them: the only things a finger can meet.
constexpr int livelloBuste = Layers::firstFree;
constexpr Vec2 misuraBusta{2.1f, 1.4f};
/// Thinner than the step between two envelopes, so that they slide over one another.
constexpr float spessoreBusta = 0.004f;
/// Where the envelopes' centres may be thrown.
constexpr Vec2 mezzoMucchio{2.3f, 2.5f};
constexpr float yMucchio = -0.9f;
constexpr float yCampione = 3.55f;

struct Carta {
    Color carta;
    Color sigillo;
};
constexpr Color carte[] = {Color::Hex(0xF7D9DE), Color::Hex(0xCFE3F2), Color::Hex(0xF6EBC2),
                           Color::Hex(0xD6EBD2)};
constexpr Color sigilli[] = {Color::Hex(0xC8333F), Color::Hex(0x3A6FB5), Color::Hex(0xE09A1E),
                             Color::Hex(0x7A4FA8)};

/// The parts of an envelope, shared by every colour of it: paper, the bottom fold, the flap and a
/// heart of wax on the flap's point, all facing the camera (-z).
struct Forme {
    MeshPtr carta, fondo, patta, sigillo;
};

Forme CreaForme() {
    using namespace Shapes;
    const float mx = misuraBusta.x / 2, my = misuraBusta.y / 2;
    return {
        Mesh::Create(Extrude(RoundedRectangle(misuraBusta, 0.06f), spessoreBusta, 0.001f)),
        Mesh::Create(Fill(
            Figure{Outline{{-mx + 0.04f, -my + 0.04f}, {mx - 0.04f, -my + 0.04f}, {0, -0.05f}}})),
        Mesh::Create(Fill(
            Figure{Outline{{-mx + 0.03f, my - 0.03f}, {0, -0.18f}, {mx - 0.03f, my - 0.03f}}})),
        Mesh::Create(Fill(Figure{Heart(0.42f)})),
    };
}

/// Flat paper casts no shadow worth drawing again whenever the heap moves.
void SenzaOmbra(Object& parte) {
    Renderer& renderer = *parte.Get<Renderer>();
    renderer.castsShadow = renderer.receivesShadow = false;
}

Object& Busta(Object& root, const Forme& forme, const Carta& colori, const std::string& nome) {
    Object& busta = root.AddChild(nome).SetLayer(livelloBuste);
    const float davanti = -spessoreBusta / 2;
    SenzaOmbra(AddPart(busta, "Carta", forme.carta, Material::Lit({colori.carta, 0.9f})));
    SenzaOmbra(AddPart(busta, "Fondo", forme.fondo,
                       Material::Lit({colori.carta.Darker(0.1f), 0.9f}),
                       {0, 0, davanti - 0.0004f}));
    SenzaOmbra(AddPart(busta, "Patta", forme.patta,
                       Material::Lit({colori.carta.Lighter(0.06f), 0.9f}),
                       {0, 0, davanti - 0.0008f}));
    SenzaOmbra(AddPart(busta, "Sigillo", forme.sigillo, Material::Lit({colori.sigillo, 0.35f}),
                       {0, -0.22f, davanti - 0.0012f}));
    busta.Add<BoxCollider>(Vec3(misuraBusta, spessoreBusta)).SetFriction(0.3f).SetBounce(0.3f);

    // Flat on the desk: it slides and turns only in the plane, and soon stops.
    Body& corpo = busta.Add<Body>(0.2f);
    corpo.gravityScale = 0;
    corpo.lockedMove.z = true;
    corpo.lockedTurn.x = corpo.lockedTurn.y = true;
    corpo.drag = 2.5f;
    corpo.angularDrag = 2.5f;
    busta.SetActive(false);
    return busta;
}

void Buste(Object& root, EnvelopeController& gioco) {
    Object& modelli = root.AddChild("Modelli");
    const Forme forme = CreaForme();
    int numero = 0;
    for (int c = 0; c < std::ssize(carte); ++c) {
        for (int s = 0; s < std::ssize(sigilli); ++s) {
            const std::string nome = (c == s ? "BustaCuore" : "Busta") + std::to_string(numero++);
            Object& busta = Busta(modelli, forme, {carte[c], sigilli[s]}, nome);
            if (c != s) {
                gioco.listaBustePrefab.push_back(busta);
                continue;
            }
            gioco.listaBusteCuorePrefab.push_back(busta);
            RendiToccabile(busta).eventiTocco.onPress.Bind([&gioco](Tocco&) { gioco.Trovato(); });
        }
    }
}

/// Keeps the heap inside the limits; the walls take no touches.
void Pareti(Object& root, EnvelopeController& gioco) {
    const Vec2 dentro = mezzoMucchio + misuraBusta * 0.5f;
    Object& pareti = root.AddChild("Pareti", {0, yMucchio, 0});
    constexpr float spessore = 1;
    for (int asse = 0; asse < 2; ++asse) {
        for (const float lato : {-1.0f, 1.0f}) {
            Vec3 misura(2.0f * dentro + Vec2(2 * spessore), 1), centro(0);
            misura[asse] = spessore;
            centro[asse] = lato * (dentro[asse] + spessore / 2);
            pareti.Add<BoxCollider>(misura, centro).SetFriction(0.2f).SetBounce(0.4f);
        }
    }
    gioco.limiteSx = root.AddChild("LimiteSx", {-mezzoMucchio.x, yMucchio, 0});
    gioco.limiteDx = root.AddChild("LimiteDx", {mezzoMucchio.x, yMucchio, 0});
    gioco.limiteGiu = root.AddChild("LimiteGiu", {0, yMucchio - mezzoMucchio.y, 0});
    gioco.limiteSu = root.AddChild("LimiteSu", {0, yMucchio + mezzoMucchio.y, 0});

    // Over the whole heap and nearer the camera than any envelope.
    Object& blocco = root.AddChild("Blocco", {0, yMucchio, -0.2f}).SetLayer(livelloBuste);
    blocco.Add<BoxCollider>(Vec3(2.0f * dentro, 0.01f));
    gioco.bloccoIsResetting = blocco.SetActive(false);
}

/// A card at the top that holds the sample, apart from the heap.
void Campione(Object& root, EnvelopeController& gioco) {
    using namespace Shapes;
    gioco.postoLetteraDaCercare = root.AddChild("Campione", {0, yCampione, -0.01f});
    AddPart(
        root, "Vassoio", Extrude(RoundedRectangle(misuraBusta + Vec2(0.5f), 0.2f), 0.06f, 0.02f),
        Materials::Wood({.color = Materials::walnut, .roughness = 0.4f}), {0, yCampione, 0.03f});
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-3.5f, yMucchio - 3.3f, -0.3f}, {3.5f, yCampione + 1.1f, 0.1f}},
                        .pitch = 0,
                        .fill = {0.94f, 0.9f},
                        .backdrop = Backdrop::Wall,
                        .color = Color::Hex(0xB98A5E)});
    stage.backdrop->materials = {
        Materials::Wood({.color = Color::Hex(0xC39267), .scale = 1.4f, .roughness = 0.5f})};

    auto& gioco = root.Add<EnvelopeController>();
    gioco.busteDaCreare = 14;
    gioco.container = root.AddChild("Buste");
    gioco.suonoTrovato = Sounds::Success();
    gioco.suonoShake = Sounds::Rustle(0.5f);
    auto& shake = root.Add<ToyKit::Shake>();
    shake.potenzaShake = 6;
    gioco.shakeScript = shake;
    Buste(root, gioco);
    Pareti(root, gioco);
    Campione(root, gioco);

    auto& rilevatore = root.Add<ShakeTrigger>();
    rilevatore.callbackShake.Bind(shake, &ToyKit::Shake::Scuoti);
    rilevatore.callbackShake.Bind(gioco, &EnvelopeController::RumoreShake);
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);
}

const Giocattolo giocattolo({.nome = "Buste",
                             .titolo = "Find the envelope",
                             .titoloItaliano = "Trova la busta",
                             .ordine = 670},
                            Costruisci);

}  // namespace
}  // namespace Toys::Buste
