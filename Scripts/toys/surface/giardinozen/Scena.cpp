/*
 * Builds the whole toy under one root: sand, frame, stones, rake, finger brushes, wave, sounds and
 * button. The `ZenGarden` component is added early, and the builders after it fill in its handles,
 * settings and sounds, which it needs before it runs. The sand's size and the table of stones are
 * shared by the drawing and by the rake's limits, so that what is seen and what is felt agree.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/sounds/Workshop.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/scene/Time.h"
#include "Scripts/toys/surface/common/Pittura.h"
#include "Scripts/toys/surface/giardinozen/Modelli.h"
#include "Scripts/toys/surface/giardinozen/Rastrello.h"
#include "Scripts/toys/surface/giardinozen/ZenGarden.h"

namespace Toys::GiardinoZen {
namespace {

/// The sand, about the origin in x and y, and the frame's boards round it.
constexpr Vec2 cortile{8, 12.4f};
constexpr float larghezzaCornice = 0.55f, altezzaCornice = 0.5f;
// A board on either side makes this 9.1 by 13.5.
constexpr Vec2 esterno = cortile + 2 * larghezzaCornice;
constexpr float rilievo = 0.09f;
/// A finger's furrow, and a tine's, which its neighbours touch.
constexpr float larghezzaDito = 0.36f;
/// Long enough for the slowest frame to draw every piece of a stroke.
constexpr float durataSolco = 1.5f * Time::maxDelta;

struct Sasso {
    Vec2 centro;
    float raggio;
};
// One table places the stones, tells the sand's shader where they are and gives the rake what to
// go round. The greys in `Sassi` are indexed alongside it, so a fourth stone needs a fourth grey.
constexpr std::array<Sasso, 3> sassi{
    {{{-1.5f, 3.3f}, 0.95f}, {{-0.2f, 2.35f}, 0.5f}, {{1.75f, -2.5f}, 0.8f}}};

void Vista(Object& root) {
    AddStage(root,
             {.area = {{-esterno.x / 2, -esterno.y / 2, -1}, {esterno.x / 2, esterno.y / 2, 0.02f}},
              .pitch = 0,
              .fieldOfView = 0,
              .fill = {0.94f, 0.92f},
              .backdrop = Backdrop::Wall,
              .color = Palette::teal});
}

void Sabbia(Object& root, ZenGarden& gioco) {
    const MaterialPtr sabbia = Material::Lit({.color = Color::Hex(0xEADFCB), .roughness = 0.95f},
                                             Shader::Lit("sabbia.glsl"));
    sabbia->Set("_Cortile", Vec4(cortile, 0, 0)).Set("_Rilievo", rilievo).Set("_Anelli", 4.0f);
    // The shader gets 0.92 of each radius, 0.874 for the stone of 0.95, under the names _Sasso0 to
    // _Sasso2.
    for (int i = 0; i < static_cast<int>(sassi.size()); ++i)
        sabbia->Set("_Sasso" + std::to_string(i),
                    Vec4(sassi[i].centro, sassi[i].raggio * 0.92f, 1));
    AddPart(root, "Sabbia", MeshData::Quad(cortile), sabbia);
    // Set before the surface's event is bound, because `Inizializza` writes the mask into this
    // material.
    gioco.materialeSabbia = sabbia;

    auto& superficie = AggiungiSuperficie(root, {.dimensioni = cortile,
                                                 .sguardo = Axis::forward,
                                                 .accumulo = Accumulo::Colore,
                                                 .risoluzione = 1024});
    superficie.eventoInizializzato.Bind(gioco, &ZenGarden::Inizializza);
    gioco.superficie = superficie;
}

// The parent of all the boards is returned so that the garden can shift the frame in depth as one
// object.
Object& Cornice(Object& root) {
    // Four boards, the long ones between the short, each with its grain along it.
    Object& cornice = root.AddChild("Cornice");
    // The middle is at -0.21, so a short board reaches from -0.46, towards the camera, to 0.04,
    // just under the sand.
    const float z = 0.04f - altezzaCornice / 2;
    const MaterialPtr traverso =
        Materials::Wood({.color = Materials::oak, .along = Axis::right, .scale = 1.5f});
    const MaterialPtr lungo =
        Materials::Wood({.color = Materials::oak, .along = Axis::up, .scale = 1.5f});
    // One mesh for each pair, so that each pair is one draw.
    const MeshPtr corto =
        Mesh::Create(Shapes::RoundedBox({esterno.x, larghezzaCornice, altezzaCornice}, 0.1f));
    // The extra 0.02 of length tucks each end 0.01 into a short board and leaves no gap. Being
    // 0.02 thinner and set 0.01 deeper, the long boards share the lower face at 0.04, but their
    // upper face is at -0.44, so the two never coincide where they overlap.
    const MeshPtr lato = Mesh::Create(
        Shapes::RoundedBox({larghezzaCornice, cortile.y + 0.02f, altezzaCornice - 0.02f}, 0.1f));
    for (const float verso : {-1.0f, 1.0f}) {
        AddPart(cornice, "Asse", corto, traverso,
                {0, verso * (esterno.y - larghezzaCornice) / 2, z});
        AddPart(cornice, "Asse", lato, lungo,
                {verso * (esterno.x - larghezzaCornice) / 2, 0, z + 0.01f});
    }
    // A dowel of darker wood pins each corner.
    const MeshPtr tassello =
        Mesh::Create(Shapes::Turned(Shapes::Cylinder(0.09f, 0.1f, 0.03f, 0.5f), {90, 0, 0}));
    const MaterialPtr noce = Materials::Wood({.color = Materials::walnut, .scale = 0.4f});
    // The middle of each corner, 4.275 and 6.475 from the centre. The dowel's z of -0.48 is 0.02
    // nearer the camera than the short boards' face, so it shows.
    const Vec2 angolo = (esterno - larghezzaCornice) / 2.0f;
    for (const Vec2& verso : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        AddPart(cornice, "Tassello", tassello, noce, Vec3(verso * angolo, 0.02f - altezzaCornice));
    return cornice;
}

void Sassi(Object& root) {
    // Granite of slightly different greys, as stones gathered one by one are.
    constexpr std::array<Color, 3> grigi{Color::Hex(0x9A948B), Color::Hex(0x8E8C88),
                                         Color::Hex(0xA39C90)};
    // Radius, seed and turn (0, 37 and 74 degrees) differ for each stone, and so does the name its
    // mesh is kept under. The rake ignores the shape and goes round a circle of the full radius.
    for (int i = 0; i < static_cast<int>(sassi.size()); ++i) {
        const MaterialPtr granito = Materials::Stone(grigi[i], 0.6f);
        const std::string nome = "sasso" + std::to_string(i);
        AddPart(root, "Sasso",
                Shapes::Kept(nome, [i] { return ModelloSasso(sassi[i].raggio, i + 3); }), granito,
                Vec3(sassi[i].centro, 0.02f))
            .SetLocalEuler({0, 0, 37.0f * i});
    }
}

MaterialPtr MaterialeSolco(bool dente) {
    const MaterialPtr materiale = Material::Create(Shader::Unlit("solco.glsl"), Blend::Alpha);
    materiale->Set("_Dente", dente ? 1.0f : 0.0f);
    return materiale;
}

// The tag is what the wave looks for when it clears the trails; a furrow without it would be
// passed over. The short lifetime is enough because the mask keeps the marks, and a finger's trail
// that has run out of points can be used again.
TrailRenderer& Solco(Object& oggetto, float larghezza, bool dente) {
    oggetto.SetLayer(Layers::brush).tag = tagScia;
    auto& scia = oggetto.Add<TrailRenderer>(larghezza, MaterialeSolco(dente));
    scia.lifetime = durataSolco;
    return scia;
}

Rastrello& Rastrello_(Object& root, ZenGarden& gioco) {
    // The head stands 0.1 above the sand and the tines' brushes 0.1 below the head, which puts
    // them at z = 0.
    Object& rastrello = root.AddChild("Rastrello", {-1.6f, -4.3f, -altezzaTesta});
    rastrello.SetLocalEuler({0, 0, 20});
    AddPart(rastrello, "Testa", Shapes::Kept("testa rastrello", ModelloTestaRastrello),
            Materials::Wood({.along = Axis::right, .scale = 0.8f, .roughness = 0.5f}));
    AddPart(rastrello, "Manico", Shapes::Kept("manico rastrello", ModelloManicoRastrello),
            Materials::Wood({.along = Axis::up, .scale = 0.8f, .roughness = 0.5f}));
    // A finger is broad: the areas reach a little past the wood.
    Object& presa = rastrello.AddChild("Presa").SetLayer(Layers::touch);
    presa.Add<CapsuleCollider2D>(Vec2(0.7f, lunghezzaManico + 0.5f), Vec2(0, lunghezzaManico / 2));
    // From -0.57 to 0.33 along the handle, so the tines' points at -0.36 are inside.
    presa.Add<BoxCollider2D>(Vec2(larghezzaTesta + 0.3f, 0.9f), Vec2(0, -0.12f));

    // The tines are 0.2625 apart and each furrow is 0.294 wide, so neighbours overlap by about
    // 0.03 and leave no ridge unraked.
    const float passo = XDente(1) - XDente(0);
    for (int i = 0; i < numeroDenti; ++i)
        Solco(rastrello.AddChild("Dente", {XDente(i), dietroDenti, altezzaTesta}), passo * 1.12f,
              true);

    auto& comportamento = rastrello.Add<Rastrello>();
    comportamento.layerMask = LayerBit(Layers::touch);
    comportamento.lunghezza = lunghezzaManico;
    comportamento.presaMinima = 0.9f;
    // These bind the head's middle, not its ends: 3.55 in x and 5.7 in y.
    comportamento.massimo = cortile / 2.0f - Vec2(0.45f, 0.5f);
    comportamento.minimo = -comportamento.massimo;
    for (const Sasso& sasso : sassi) comportamento.sassi.emplace_back(sasso.centro, sasso.raggio);
    gioco.rastrello = rastrello;
    // Both components test the same layers, so a touch that takes the rake is refused as a furrow.
    gioco.layerMaskRastrello = comportamento.layerMask;
    return comportamento;
}

void Dita(Object& root, ZenGarden& gioco) {
    for (int i = 0; i < 2; ++i)
        gioco.ditaObj[i] = root.AddChild("Dito" + std::to_string(i)).SetLayer(Layers::brush);
    // The pattern that `NuovaScia` clones. It stays inactive so that it draws nothing itself; each
    // clone is switched on.
    Object& scia = root.AddChild("Solco");
    Solco(scia, larghezzaDito, false);
    scia.SetActive(false);
    gioco.prefabScia = scia;
}

// Starts transparent: `Cancella` makes the wave opaque, and `Onda` fades the other two in and out.
SpriteRenderer& Velo(Object& oggetto, Vec2 dimensioni, Vec2 perno, float modo) {
    const MaterialPtr acqua = Material::Create(Shader::Unlit("acqua.glsl"), Blend::Alpha);
    acqua->Set("_Cortile", Vec4(cortile, 0, 0)).Set("_Modo", modo);
    return oggetto.Add<SpriteRenderer>(Sprite{.size = dimensioni, .pivot = perno},
                                       Colors::white.WithAlpha(0), acqua);
}

void Onda(Object& root, ZenGarden& gioco) {
    // The front is the sprite's top edge; below the sand nothing of it shows.
    gioco.ondaBasso = root.AddChild("OndaBasso", {0, -cortile.y / 2 - 0.3f, 0});
    // The stops are at -6.5 and 7.4. The sprite is 14.9 tall and hangs from its top edge, so at
    // the upper stop it reaches down to -7.5 and covers all the sand.
    gioco.ondaAlto = root.AddChild("OndaAlto", {0, cortile.y / 2 + 1.2f, 0});
    Object& onda = root.AddChild("Onda", {0, gioco.ondaBasso->Position().y, -0.04f});
    gioco.ondaTrans = onda;
    gioco.onda = Velo(onda, {cortile.x, cortile.y + 2.5f}, {0.5f, 1}, 0);
    // These are the wet layers, not the stones. They lie at -0.02 and -0.025, behind the wave at
    // -0.04, and the small step keeps their order fixed.
    for (int i = 0; i < 2; ++i)
        gioco.sassi[i] = Velo(root.AddChild("Bagnato", {0, 0, -0.02f - 0.005f * i}), cortile,
                              Vec2(0.5f), 1.0f + i);
    // The water rushes in and then slows: 93% of the way in the first 0.91 of its 1.3 seconds.
    gioco.ondaEntra = Curve::Smooth({{0, 0}, {0.7f, 0.93f}, {1, 1}});
    gioco.ondaEsci = Curve::Smooth({{0, 0}, {1, 1}});
    gioco.tempoOndaEntra = 1.3f;
    gioco.tempoOndaEsci = 1.8f;
    // `Onda` waits half of rise plus stay, 0.9 seconds, twice. The sand is thus cleared at 1.8
    // seconds, when the water has been up for 0.5, and the whole wave takes 3.6.
    gioco.tempoSu = 0.5f;
    onda.SetActive(false);
    for (const Handle<SpriteRenderer>& velo : gioco.sassi) velo->Owner().SetActive(false);
}

/// The sea washing up a beach and drawing back through the sand.
Clips Risacca() {
    using namespace Sounds;
    return Variants("risacca",
                    [](Dice& dice) {
                        const float secondi = About(dice, 2.8f, 0.08f);
                        Signal onda =
                            Rush(dice, secondi).LowPass(Glide(380, 1500, secondi * 0.35f), 0.8f);
                        // Both layers are brought to the same level before mixing, so the 0.3
                        // below is a true proportion of foam to water. The foam's swell is set at
                        // 0.55 of the length against the water's 0.3, so that it follows the rush.
                        onda.Gain(Swell(secondi * 0.3f, secondi)).UnitRms();
                        Signal schiuma = Hiss(dice, secondi).BandPass(About(dice, 4200), 0.8f);
                        schiuma.Gain(Swell(secondi * 0.55f, secondi)).UnitRms();
                        return onda.Add(schiuma, 0.3f).FadeOut(0.5f);
                    },
                    {.variants = 3});
}

void Costruisci(Object& root) {
    // Picked by index below: the raking loop, the stroke, the wave, the knock of wood. A change of
    // order here must be made there too.
    const std::vector<Clips> suoni{Clips{Sounds::Rubbing(Sounds::Sand)},
                                   Sounds::Stroke(Sounds::Sand, 0.45f), Risacca(),
                                   Sounds::Impact(Sounds::Wood, 0.3f)};
    Vista(root);
    auto& gioco = root.Add<ZenGarden>();
    Sabbia(root, gioco);
    gioco.struttura = Cornice(root);
    Sassi(root);
    Rastrello_(root, gioco).suonoPresa = suoni[3];
    Dita(root, gioco);
    Onda(root, gioco);
    gioco.suonoSabbia = suoni[1];
    gioco.suonoOnda = suoni[2];
    // The loop's volume and pitch are steered every frame by how fast the brushes move.
    gioco.fruscio = root.Add<SoundSource>(SoundSource::Looping(suoni[0].front()));

    UiButton& bottone =
        AddPictureButton(root, Texture::Load("onda.svg"), ControlSpot::Bottom(),
                         {.face = Palette::sky, .icon = Palette::white, .size = 76});
    bottone.onClick.Bind(gioco, &ZenGarden::Cancella);
}

// Nothing here calls `Costruisci`; it is handed over with the toy's name and titles.
const Giocattolo giocattolo(
    {.nome = "GiardinoZen", .titolo = "Zen garden", .titoloItaliano = "Giardino zen", .ordine = 530},
    Costruisci);

}  // namespace
}  // namespace Toys::GiardinoZen
