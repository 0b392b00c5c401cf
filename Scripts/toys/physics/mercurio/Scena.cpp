#include "Scripts/toys/Scena.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/core/LimitaPosizione.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/mercurio/ControllerMercurio.h"
#include "Scripts/toys/physics/mercurio/Gocce.h"
#include "Scripts/toys/physics/mercurio/Modelli.h"

namespace Toys::Mercurio {
namespace {

/// The tray's touch surface, alone on its layer, so that neither the finger nor the drops above it
/// ever stand between it and a finger.
constexpr int layerTocco = Layers::firstFree;
constexpr float raggioMassimo = 0.34f;
/// The touch surface lies at the height of the largest drop's middle, and the finger reaches from
/// the floor to above the largest drop, through every drop's middle.
constexpr float altezzaTocco = raggioMassimo;
constexpr float raggioDito = 0.3f, altezzaDito = 0.9f;
constexpr Color smalto = Color::Hex(0x36566A), stanza = Palette::mint;
/// How far inside the rim the drops' balls are stopped.
constexpr float scostamentoSponde = 0.1f;
/// Of mercury, by the cubic unit, as the drops are weighed.
constexpr float densita = 13.5f;

void Vassoio(Object& root) {
    NoShadow(AddPart(root, "Vassoio", ModelloVassoio(), Materials::Ceramic(smalto)));

    Object& sponde = root.AddChild("Sponde");
    constexpr float alto = 2, spesso = 1;
    sponde.Add<BoxCollider>(Vec3(vano.x + 4, 1, vano.y + 4), Vec3(0, -0.5f, 0)).SetFriction(0.05f);
    // A little inside the rim, since a drop's skin is wider than its ball.
    const Vec2 dentro = vano - 2 * scostamentoSponde;
    for (const float lato : {-1.0f, 1.0f}) {
        sponde.Add<BoxCollider>(Vec3(spesso, alto, vano.y + 2),
                                Vec3(lato * (dentro.x + spesso) / 2, alto / 2, 0));
        sponde.Add<BoxCollider>(Vec3(vano.x + 2, alto, spesso),
                                Vec3(0, alto / 2, lato * (dentro.y + spesso) / 2));
    }
    // The corners, cut across where the rim rounds them: that far in from each along its diagonal.
    const float taglio = raggioAngoli * (std::sqrt(2.0f) - 1);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 angolo(x * dentro.x / 2, 0, z * dentro.y / 2);
            const Vec3 verso = Normalized(Vec3(-x, 0, -z));
            Object& spigolo = sponde.AddChild("Angolo", angolo + verso * (taglio - spesso / 2));
            spigolo.SetLocalRotation(LookRotation(verso, Axis::up));
            spigolo.Add<BoxCollider>(Vec3(2, alto, spesso), Vec3(0, alto / 2, 0));
        }
    }
}

/// Where the drops stand at the start, each as a centre and a radius: beads apart, and a few
/// against the larger ones after the first four, in pools.
std::vector<Vec4> Posti() {
    constexpr int sole = 13, numero = 19;
    constexpr float margine = 0.5f;
    Dice dadi(11);
    std::vector<Vec4> posti;
    const auto libero = [&](Vec3 posto, float raggio, int tranne) {
        const Vec2 dentro = vano / 2.0f - raggio - 0.2f;
        if (std::abs(posto.x) > dentro.x || std::abs(posto.z) > dentro.y) return false;
        for (int i = 0; i < std::ssize(posti); ++i)
            if (i != tranne && Distance(Vec3(posti[i]), posto) < posti[i].w + raggio + margine)
                return false;
        return true;
    };
    for (int tentativi = 0; std::ssize(posti) < numero && tentativi < 4000; ++tentativi) {
        // Mostly small beads, and a few large ones.
        const float raggio = std::pow(dadi.Value(), 1.6f) * (raggioMassimo - 0.1f) + 0.1f;
        const bool inPozza = std::ssize(posti) >= sole;
        const int accanto = inPozza ? 4 + static_cast<int>(posti.size()) % (sole - 4) : -1;
        const Vec2 verso = Direction(dadi.Range(0.0f, 360.0f));
        const Vec3 posto =
            inPozza
                ? Vec3(posti[accanto]) + Vec3(verso.x, 0, verso.y) * (posti[accanto].w + raggio)
                : Vec3(dadi.Range(-vano.x / 2, vano.x / 2), 0, dadi.Range(-vano.y / 2, vano.y / 2));
        const Vec3 aTerra(posto.x, raggio, posto.z);
        if (libero(aTerra, raggio, accanto)) posti.emplace_back(aTerra, raggio);
    }
    return posti;
}

MaterialPtr Metallo() {
    MaterialPtr metallo =
        Material::Lit({Color::Hex(0xF2F4F6), 0.06f, 1}, Shader::Lit("mercurio.glsl"));
    metallo->Set("_Fondo", smalto.Darker(0.5f)).Set("_Stanza", stanza);
    return metallo;
}

void Gocce(Object& root, ControllerMercurio& gioco) {
    auto& superficie = root.AddChild("Mercurio").Add<SuperficieMercurio>();
    const MaterialPtr metallo = Metallo();
    superficie.risoluzione = 14;
    superficie.area = {{-vano.x / 2, -0.05f, -vano.y / 2},
                       {vano.x / 2, 4 * raggioMassimo, vano.y / 2}};
    auto& coesione = root.Add<Coesione>();

    // A bead's plip is higher than a pool's.
    const Clips plic[] = {Sounds::Drop(0.03f), Sounds::Drop(0.07f), Sounds::Drop(0.12f)};
    for (const Vec4& posto : Posti()) {
        Object& goccia = root.AddChild("Goccia", Vec3(posto));
        auto& palla = goccia.Add<SphereCollider>(posto.w);
        palla.SetFriction(0.02f).SetBounce(0.15f);
        Body& corpo = goccia.Add<Body>(densita * posto.w * posto.w * posto.w);
        // It slides on the glaze, and a bead never leaves the floor.
        corpo.drag = 1.3f;
        corpo.lockedTurn = Axes::All();
        corpo.lockedMove.y = true;
        corpo.continuous = true;
        gioco.rigidbodies.push_back(corpo);
        coesione.gocce.push_back(corpo);
        superficie.gocce.push_back(palla);
        superficie.pelli.push_back(
            AddPart(superficie.Owner(), "Pelle", MeshData{}, metallo).Get<MeshRenderer>());

        auto& urti = goccia.Add<ToyKit::SuonoCollisione>();
        urti.suoni = plic[std::min(int(posto.w / raggioMassimo * 3), 2)];
        urti.sogliaRumore = 0.6f;
        urti.volumeMinimoImpatto = 0.25f;
        urti.modificatoreVolume = 0.7f;
        // Not the floor, which it slides on all the time.
        urti.usaLayer = true;
        urti.layerConsentiti = LayerBit(Layers::normal);
    }
}

void Dito(Object& root, ControllerMercurio& gioco) {
    Object& dito = root.AddChild("Dito", {0, altezzaTocco, 0}).SetActive(false);
    dito.Add<CapsuleCollider>(raggioDito, altezzaDito, Axis::up,
                              Vec3(0, altezzaDito / 2 - altezzaTocco, 0));
    Body& corpo = dito.Add<Body>(1);
    corpo.SetKinematic(true);
    corpo.sweeps = true;
    // Never into the rim, where it would press a drop through it.
    auto& limite = dito.Add<LimitaPosizione>();
    limite.limitaMinimaX = limite.limitaMassimaX = limite.limitaMinimaZ = limite.limitaMassimaZ =
        true;
    limite.limiteMassimoX = vano.x / 2 - scostamentoSponde - raggioDito - 0.04f;
    limite.limiteMinimoX = -limite.limiteMassimoX;
    limite.limiteMassimoZ = vano.y / 2 - scostamentoSponde - raggioDito - 0.04f;
    limite.limiteMinimoZ = -limite.limiteMassimoZ;
    gioco.dito = dito;

    Object& area = root.AddChild("AreaTocco", {0, altezzaTocco, 0}).SetLayer(layerTocco);
    const Vec2 fuori = vano + Vec2(2 * spessoreBordo);
    area.Add<BoxCollider>(Vec3(fuori.x, 0.02f, fuori.y)).SetTrigger();
    Touchable& tocco = RendiToccabile(area);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 5;
    EventiTocco& eventi = tocco.eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerMercurio::OnPress);
    eventi.onKeep.Bind(gioco, &ControllerMercurio::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerMercurio::OnRelease);
    eventi.onCancel.Bind(gioco, &ControllerMercurio::OnRelease);
}

void Costruisci(Object& root) {
    const Vec2 fuori = vano / 2.0f + Vec2(spessoreBordo);
    const Stage stage = AddStage(
        root, {.area = {{-fuori.x, -spessoreFondo, -fuori.y}, {fuori.x, altezzaBordo, fuori.y}},
               .pitch = 62,
               .fieldOfView = 26,
               .fill = {0.9f, 0.86f},
               .color = stanza});
    stage.light.shadowSoftness = 0.7f;

    auto& gioco = root.Add<ControllerMercurio>();
    gioco.potenzaShake = 8;
    Vassoio(root);
    Gocce(root, gioco);
    Dito(root, gioco);

    auto& scossa = root.AddChild("Scossa").Add<ShakeTrigger>();
    scossa.callbackShake.Bind(gioco, &ControllerMercurio::Shake);
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);
}

const Giocattolo giocattolo(
    {.nome = "Mercurio", .titolo = "Mercury", .titoloItaliano = "Mercurio", .ordine = 650},
    Costruisci);

}  // namespace
}  // namespace Toys::Mercurio
