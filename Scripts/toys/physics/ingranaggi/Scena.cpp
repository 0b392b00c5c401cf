#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "Scripts/toys/physics/ingranaggi/IngranaggiNuovi.h"
#include "Scripts/toys/physics/ingranaggi/Modelli.h"

namespace Toys::Ingranaggi {
namespace {

/// The knob stands this far in front of the panel, where its touch area lies.
constexpr float zManopola = -0.9f;

struct Posto {
    int denti;
    Vec2 centro;
    /// Of the gear's first tooth, in degrees.
    float fase;
    bool ottone;
};

/// The train: each gear meshes with the one before, in the given direction from it, and is turned
/// so that a tooth of the one before sits in a gap of its own.
std::vector<Posto> Treno() {
    struct Passo {
        int denti;
        float direzione;
        bool ottone;
    };
    constexpr Passo passi[]{{14, 60, false}, {18, 130, true}, {10, 20, false}};
    std::vector<Posto> treno{{24, {-0.55f, -2.6f}, 0, true}};
    for (const Passo& passo : passi) {
        const Posto& prima = treno.back();
        const Vec2 centro = prima.centro + (RaggioPrimitivo(prima.denti) + RaggioPrimitivo(passo.denti)) *
                                               Vec2(std::cos(Radians(passo.direzione)),
                                                    std::sin(Radians(passo.direzione)));
        // How far the tooth nearest the contact is from it, in teeth of the gear before.
        const float scarto = (passo.direzione - prima.fase) * static_cast<float>(prima.denti) / 360;
        const float frazione = scarto - std::floor(scarto);
        const float fase = passo.direzione + 180 -
                           (0.5f - frazione) * 360 / static_cast<float>(passo.denti);
        treno.push_back({passo.denti, centro, fase, passo.ottone});
    }
    return treno;
}

void Pannello(Object& root, IngranaggiNuovi& gioco) {
    const Stage stage = AddStage(root, {.area = {{-3.6f, -5.6f, -1.4f}, {3.6f, 6.2f, 0.05f}},
                                        .pitch = 0,
                                        .fieldOfView = 22,
                                        .fill = {0.9f, 0.84f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0x28323A)});
    stage.backdrop->materials = {Materials::Metal(Color::Hex(0x2C363F), 0.62f)};
    stage.light.shadowSoftness = 0.7f;
    stage.light.shadowBounds = {{-5, -7, -1.6f}, {5, 7.5f, 0.2f}};

    // The view swings about the train's middle as the device tilts.
    Object& roll = root.AddChild("Roll");
    Object& yaw = roll.AddChild("Yaw");
    stage.camera.Owner().SetParent(yaw);
    gioco.roll = roll;
    gioco.yaw = yaw;
    const auto segno = [&](const char* nome, Vec3 gradi) -> Handle<Object> {
        return root.AddChild(nome).SetLocalEuler(gradi);
    };
    gioco.rotazioneMinimaRoll = segno("RollMinimo", {0, 0, 0});
    gioco.rotazioneMassimaRoll = segno("RollMassimo", {14, 0, 0});
    gioco.rotazioneMinimaYaw = segno("YawMinimo", {0, -12, 0});
    gioco.rotazioneMassimaYaw = segno("YawMassimo", {0, 12, 0});
}

void Ingranaggi(Object& root, IngranaggiNuovi& gioco) {
    const std::vector<Posto> treno = Treno();
    // Darker and rougher than polished, so that their faces keep a sheen of the room.
    const MaterialPtr ottone = Materials::Metal(Color::Hex(0xD8AA52), 0.24f);
    const MaterialPtr acciaio = Materials::Metal(Color::Hex(0xA9B1BA), 0.26f);
    const MaterialPtr buio = Material::Unlit(Color::Hex(0x05080B, 0.5f));

    // The train's touches lie on the gears' faces, where the sparks fly.
    Object& tutti = root.AddChild("Ingranaggi", {0, 0, -spessoreIngranaggio});
    for (const Posto& posto : treno) {
        Object& ingranaggio = tutti.AddChild("Ingranaggio", Vec3(posto.centro, spessoreIngranaggio));
        auto& componente = ingranaggio.Add<Ingranaggio>();
        componente.modificatoreRotazione =
            (&posto - treno.data()) % 2 == 0 ? 1.0f : -1.0f;
        componente.modificatoreRotazione *=
            static_cast<float>(treno.front().denti) / static_cast<float>(posto.denti);
        componente.mesh = AddPart(ingranaggio, "Mesh", ModelloIngranaggio(posto.denti),
                                  posto.ottone ? ottone : acciaio)
                              .SetLocalEuler({0, 0, posto.fase});
        // Its shadow on the panel turns with it: the light's maps need not be made again as the
        // train spins.
        componente.mesh->Get<Renderer>()->castsShadow = false;
        componente.ombra = AddPart(ingranaggio, "Ombra", Shapes::Fill(SagomaIngranaggio(posto.denti)),
                                   buio, {0.13f, -0.17f, 0.02f})
                               .SetLocalEuler({0, 0, posto.fase});
        componente.ombra->Get<Renderer>()->castsShadow = false;
        // On the train's own object, whose touches are the gears'.
        tutti.Add<CircleCollider2D>(RaggioPrimitivo(posto.denti) + modulo, posto.centro);
        gioco.listaIngranaggi.push_back(componente);
    }
    gioco.angoloDente = 360.0f / static_cast<float>(treno.front().denti);

    Touchable& blocco = RendiToccabile(tutti);
    blocco.eventiTocco.onPress.Bind(gioco, &IngranaggiNuovi::OnPressBlocco);
    gioco.particelleBlocco = Effects::Sparkles(root, 2, Color::Hex(0xFFC66E));
    gioco.suoniClang = Sounds::Impact(Sounds::Metal, 0.55f);
}

void Manopola(Object& root, IngranaggiNuovi& gioco) {
    const Posto primo = Treno().front();
    Object& manopola = root.AddChild("Manopola", Vec3(primo.centro, zManopola));
    AddPart(manopola, "Pomello", Shapes::Moved(ModelloManopola(), {0, 0, -zManopola}), Materials::Steel());
    // A finger on the first gear turns it as well as one on the knob.
    auto& collider = manopola.Add<CircleCollider2D>(RaggioPrimitivo(primo.denti) + modulo);
    gioco.raggioPomello = 1.5f;
    gioco.manopola = manopola;
    gioco.colliderManopola = collider;
    gioco.suonoDente = Sounds::Ratchet(0.4f).front();

    EventiTocco& eventi = RendiToccabile(manopola).eventiTocco;
    eventi.onPress.Bind(gioco, &IngranaggiNuovi::OnPress);
    eventi.onKeep.Bind(gioco, &IngranaggiNuovi::OnKeep);
    eventi.onRelease.Bind(gioco, &IngranaggiNuovi::OnRelease);
    eventi.onCancel.Bind(gioco, &IngranaggiNuovi::OnRelease);
}

Transizione& Suggerimento(Object& oggetto) {
    auto& transizione = oggetto.Add<Transizione>();
    transizione.statico = false;
    transizione.animazioneUscita.SCALA = true;
    return transizione;
}

/// An arrow round the knob, and a fingertip that goes round it.
void Istruzioni(Object& root, IngranaggiNuovi& gioco) {
    const Vec3 centro(Treno().front().centro, zManopola - 0.45f);
    Object& freccia = AddPart(root, "IstruzioniManopola", ModelloFreccia(1.55f),
                              Material::Unlit(Palette::butter.WithAlpha(0.85f)), centro);
    freccia.Get<Renderer>()->castsShadow = false;
    gioco.istruzioniManopola = Suggerimento(freccia);

    Object& giro = root.AddChild("Istruzioni", centro + Vec3(0, 0, -0.05f));
    giro.Add<Rotazione>().rotazione = {0, 0, 1.6f};
    giro.AddChild("Dito", {1.55f, 0, 0})
        .Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 0.9f), Palette::white.WithAlpha(0.9f));
    gioco.istruzioni = Suggerimento(giro);
}

void Costruisci(Object& root) {
    auto& gioco = root.Add<IngranaggiNuovi>();
    gioco.modificatoreVelocitaManovella = 1;
    gioco.velocitaLerpRotazioneCamera = 3;
    gioco.modificatoreInerzia = 1.1f;
    Pannello(root, gioco);
    Ingranaggi(root, gioco);
    Manopola(root, gioco);
    Istruzioni(root, gioco);
    root.Add<AccelerometroEventi>().onUpdate.Bind(gioco, &IngranaggiNuovi::AccelerometroMosso);
}

const Giocattolo giocattolo(
    {.nome = "Ingranaggi", .titolo = "Gears", .titoloItaliano = "Ingranaggi", .ordine = 910},
    Costruisci);

}  // namespace
}  // namespace Toys::Ingranaggi
