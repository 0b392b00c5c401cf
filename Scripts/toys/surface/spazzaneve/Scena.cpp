#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/math/Random.h"
#include "Scripts/toys/surface/spazzaneve/ControllerSnowBlower.h"
#include "Scripts/toys/surface/spazzaneve/Modelli.h"

namespace Toys::SpazzaNeve {
namespace {

using Spazzaneve = ControllerSnowBlower;

/// The yard, which the paint surface sees whole, about the origin; the snow reaches on past it.
constexpr Vec2 cortile{8, 13};
constexpr float altezzaNeve = 0.7f;
/// How far the blower's middle keeps from the yard's edges, so that its wheels stay inside and its
/// scoop, turned to an edge or a corner, still reaches it.
constexpr Vec2 margineGuida{1.0f, 1.3f};
/// The inner rectangle's margins: its share of the yard is the base of the threshold.
constexpr Vec2 margineParziale{0.45f, 0.8f};
constexpr Vec3 partenza{0.6f, 0, -cortile.y / 2 - 3}, arrivo{0.6f, 0, -cortile.y / 2 + 2.4f};
/// Past the yard, wide enough for any window's shape.
constexpr Vec2 terreno{60, 60};

void Vista(Object& root) {
    AddStage(root,
             {.area = {{-cortile.x / 2, 0, -cortile.y / 2}, {cortile.x / 2, 0.6f, cortile.y / 2}},
              .pitch = 58,
              .fieldOfView = 24,
              .fill = {0.97f, 0.88f},
              .backdrop = Backdrop::None,
              .color = Color::Hex(0xDCE6EE)});
}

void Terreno(Object& root) {
    AddPart(root, "Selciato", Shapes::Plane(terreno),
            Material::Lit({.roughness = 0.8f}, Shader::Lit("selciato.glsl")));
    // A kerb of stone round the yard, standing just clear of the snow.
    const Shapes::Figure cordolo{Shapes::RoundedRectangle(cortile + 0.5f, 0.3f),
                                 Shapes::RoundedRectangle(cortile + 0.1f, 0.12f)};
    AddPart(root, "Cordolo", Shapes::Turned(Shapes::Extrude(cordolo, 1.1f, 0.08f), {90, 0, 0}),
            Materials::Stone(Color::Hex(0xB4AEA5), 0.6f), {0, 0.4f, 0})
        .Get<Renderer>()
        ->receivesShadow = false;
}

/// Young firs in the snow round the yard, in two uneven rows down each side and a few past its far
/// end. Their lowest boughs reach into the snow, which hides where they stand.
void Abeti(Object& root) {
    constexpr int varianti = 3;
    std::vector<MeshPtr> abeti;
    for (int seme = 0; seme < varianti; ++seme) {
        abeti.push_back(Mesh::Create(Shapes::Kept("abete-" + std::to_string(seme),
                                                  [seme] { return ModelloAbete(seme); })));
    }
    MaterialPtr aghi = Material::Lit({.roughness = 0.85f});
    Object& bosco = root.AddChild("Abeti");
    const auto pianta = [&](Vec3 dove, float altezza, int seme) {
        Object& abete = bosco.AddChild("Abete", dove)
                            .SetLocalScale(Vec3(altezza))
                            .SetLocalEuler({0, static_cast<float>(seme) * 47.0f, 0});
        // Beyond the light's shadows, which cover the yard alone.
        auto& vista = abete.Add<MeshRenderer>(abeti[static_cast<size_t>(seme) % varianti], aghi);
        vista.castsShadow = vista.receivesShadow = false;
    };
    // Scattered, the same way every time.
    Dice dado(7);
    int i = 0;
    for (const float lato : {-1.0f, 1.0f}) {
        for (float z = -10.5f; z < 10; z += 2.1f, i += 2) {
            pianta({lato * dado.Range(5.6f, 6.1f), 0, z + dado.Range(-0.4f, 0.4f)},
                   dado.Range(1.7f, 2.3f), i);
            pianta({lato * dado.Range(7.6f, 8.3f), 0, z + dado.Range(0.35f, 1.35f)},
                   dado.Range(2.4f, 3.1f), i + 1);
        }
    }
    // Past the far end, small ones in front of taller ones.
    for (const auto& [x, dietro, altezza] :
         {std::tuple{-3.5f, 0.0f, 1.3f}, {-1.7f, 0.9f, 2.0f}, {-0.4f, 0.1f, 1.1f}, {1.3f, 1.1f, 2.3f},
          {2.6f, 0.2f, 1.4f}, {3.9f, 1.0f, 1.9f}}) {
        pianta({x, 0, cortile.y / 2 + 1.2f + dietro}, altezza, ++i);
    }
}

void Neve(Object& root, Spazzaneve& gioco) {
    gioco.stratiNeve = 4;
    gioco.altezzaNeve = altezzaNeve;
    gioco.materialeNeve = Material::Lit({.roughness = 0.8f}, Shader::Lit("neve.glsl"));
    gioco.materialeNeve->Set(Property::cutoff, 0.5f).Set("_Cortile", Vec4(cortile, 0, 0));
    gioco.materialeOmbraNeve = Material::Create(Shader::Unlit("ombra.glsl"), Blend::Alpha);
    gioco.materialeOmbraNeve->Set("_Cortile", Vec4(cortile, 0, 0));
    Object& ombra = AddPart(root, "Ombra", Shapes::Plane(cortile + 0.6f), gioco.materialeOmbraNeve,
                            {0, 0.004f, 0});
    ombra.Get<Renderer>()->receivesShadow = false;

    // The layers cover the yard to under the kerb; past it the snow is untouched, and one sheet of
    // it at the height of the layer below the surface will do. The mask never reaches it, so it has
    // the snow's material without the mask: else every stroke would have the whole screen drawn
    // again, where only the yard changes.
    const Vec2 sottoCordolo = cortile + 0.6f;
    const Shapes::Figure fuori{Shapes::RoundedRectangle(terreno, 0),
                               Shapes::RoundedRectangle(sottoCordolo, 0)};
    MaterialPtr neveFuori = Material::Lit({.roughness = 0.8f}, Shader::Lit("neve.glsl"));
    neveFuori->Set(Property::cutoff, 0.5f)
        .Set("_Cortile", Vec4(cortile, 0, 0))
        .Set("_AltezzaNeve", altezzaNeve)
        .Set("_Strati", static_cast<float>(gioco.stratiNeve));
    AddPart(root, "NeveFuori", Shapes::Turned(Shapes::Fill(fuori), {90, 0, 0}), neveFuori,
            {0, 0.6f * altezzaNeve, 0})
        .Get<Renderer>()
        ->castsShadow = false;
    gioco.containerNeve = root.AddChild("Neve");
    Object& strato = AddPart(root, "Strato", Shapes::Plane(sottoCordolo), gioco.materialeNeve);
    strato.Get<Renderer>()->castsShadow = false;
    // The shader moves nothing, though each layer's shape depends on the mask.
    strato.Get<Renderer>()->vertexReach = 0;
    gioco.stratoNeve = strato;

    auto& superficie = AggiungiSuperficie(
        root, {.dimensioni = cortile, .sguardo = Axis::down, .risoluzione = 256});
    superficie.eventoInizializzato.Bind(gioco, &Spazzaneve::Inizializza);
    gioco.scriptDisegno = superficie;

    // A narrow soft rim, which heaps the snow a little against the kerb.
    constexpr float larghezzaBordo = 0.8f;
    const Shapes::Figure bordo{Shapes::RoundedRectangle(cortile + 0.2f, 0.1f),
                               Shapes::RoundedRectangle(cortile - 2 * larghezzaBordo, 0.5f)};
    const MeshData sfumato = Shapes::Painted(
        Shapes::Turned(Shapes::Fill(bordo), {90, 0, 0}), [mezzo = cortile / 2.0f](Vec3 p) {
            const float dentro = std::min(mezzo.x - std::abs(p.x), mezzo.y - std::abs(p.z));
            const float valore = 0.2f * Clamp01(1 - dentro / larghezzaBordo);
            return Color(valore, valore, valore);
        });
    gioco.contorno = AddPart(root, "Contorno", sfumato, Material::Unlit()).SetLayer(Layers::brush);

    const Vec2 mezzo = cortile / 2.0f, interno = mezzo - margineParziale;
    gioco.areaTotale_VerticeAltoSinistra =
        root.AddChild("TotaleAltoSinistra", {-mezzo.x, 0, mezzo.y});
    gioco.areaTotale_VerticeBassoDestra =
        root.AddChild("TotaleBassoDestra", {mezzo.x, 0, -mezzo.y});
    gioco.areaParziale_VerticeAltoSinistra =
        root.AddChild("ParzialeAltoSinistra", {-interno.x, 0, interno.y});
    gioco.areaParziale_VerticeBassoDestra =
        root.AddChild("ParzialeBassoDestra", {interno.x, 0, -interno.y});
    const Vec2 guida = mezzo - margineGuida;
    gioco.area = Box(Vec3(-guida.x, 0, -guida.y), Vec3(guida.x, 0, guida.y));
}

ParticleSystem& Nevicata(Object& root) {
    auto& neve = root.AddChild("Nevicata", {0, 7, 0})
                     .Add<ParticleSystem>(Material::Unlit({}, Pictures::Glow()));
    neve.duration = 1.6f;
    neve.ratePerSecond = 260;
    neve.source = {.form = ParticleSystem::Source::Form::Box,
                   .size = {cortile.x + 4, 0, cortile.y + 4},
                   .direction = Axis::down,
                   .spread = 12};
    neve.lifetime = {2.2f, 3};
    neve.speed = {2.4f, 3.4f};
    neve.size = {0.2f, 0.42f};
    neve.turbulence = 1.2f;
    neve.floorHeight = altezzaNeve * 0.8f;
    neve.startColor = Color::Hex(0xE4ECF7);
    neve.colorOverLife = {{{0, Colors::white.WithAlpha(0)},
                           {0.15f, Colors::white},
                           {0.85f, Colors::white},
                           {1, Colors::white.WithAlpha(0)}}};
    neve.castsShadow = false;
    return neve;
}

void Spazzaneve_(Object& root, Spazzaneve& gioco, const ClipPtr& motore) {
    // Enamelled steel.
    Object& macchina = AddPart(root, "Spazzaneve", Shapes::Kept("spazzaneve", ModelloSpazzaneve),
                               Material::Lit({.roughness = 0.32f}), partenza);
    gioco.snowBlower = macchina;
    gioco.posizioneSnowBlower = root.AddChild("Arrivo", arrivo);
    gioco.velocitaSnowBlowerMassimo = 4;
    gioco.velocitaSnowBlowerRallentato = 2;
    gioco.velocitaRotazioneSnowBlower = 3.5f;

    Object& coclea = macchina.AddChild("Coclea", centroCoclea);
    SpriteRenderer& punta = AggiungiPunta(
        coclea,
        {.larghezza = larghezzaCoclea + 0.2f, .morbidezza = 0.55f, .colore = Colors::white});
    // Where soft marks overlap they must not add up, or the banks would be cleared too.
    punta.SharedMaterial()->state.blend = Blend::Lighten;
    gioco.pennello = punta.Owner();

    ParticleSystem& sbuffo = Effects::Puff(macchina.AddChild("Bocca", boccaScarico), 0.7f);
    // Thrown out of the chute in an arc to the left.
    sbuffo.source.direction = Normalized(Vec3(-1, 0.7f, 0.15f));
    sbuffo.source.spread = 18;
    sbuffo.speed = {3, 5.5f};
    sbuffo.gravity = {0, -9, 0};
    sbuffo.drag = 1.2f;
    sbuffo.size = {0.35f, 0.7f};
    sbuffo.bursts = {{10}};
    gioco.particelleSbuffo = sbuffo;
    gioco.motore = macchina.Add<SoundSource>(SoundSource::Looping(motore, 0.2f));
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Clips{Sounds::Motor(44)}, Sounds::Puff(0.65f),
                                   Clips{Sounds::Wind()}};
    Vista(root);
    Terreno(root);
    Abeti(root);
    auto& gioco = root.Add<Spazzaneve>();
    Neve(root, gioco);
    Spazzaneve_(root, gioco, suoni[0].front());
    gioco.particelleNeve = Nevicata(root);
    gioco.suoniNeve = suoni[1];
    gioco.suonoNeveCade = suoni[2].front();

    UiButton& bottone =
        AddPictureButton(root, Texture::Load("neve.svg"), ControlSpot::Bottom(),
                         {.face = Palette::sky, .icon = Palette::white, .size = 76});
    bottone.onClick.Bind(gioco, &Spazzaneve::Inneva);
    auto& transizione = bottone.Owner().Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    bottone.Owner().SetActive(false);
    gioco.bottoneInneva = transizione;

    Touchable& tocchi = PianoDiTocco(root, {}, Axis::up);
    tocchi.eventiTocco.onPress.Bind(gioco, &Spazzaneve::OnPress);
    tocchi.eventiTocco.onKeep.Bind(gioco, &Spazzaneve::OnKeep);
    tocchi.eventiTocco.onRelease.Bind(gioco, &Spazzaneve::OnRelease);
}

const Giocattolo giocattolo(
    {.nome = "SpazzaNeve", .titolo = "Snow blower", .titoloItaliano = "Spazzaneve", .ordine = 420},
    Costruisci);

}  // namespace
}  // namespace Toys::SpazzaNeve
