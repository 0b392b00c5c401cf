/*
 * Builds the toy's scene and hands its objects, meshes, sounds and settings to one
 * `ControllerPellicola`. `Costruisci` sets up the stage and calls the builders in an order that
 * matters: the box comes before the phone and the bubbles, which become its children, and the
 * fold's markers come before the bubbles, which are cut along one of them. Whatever hangs from the
 * box travels with it, while the film, the tab, the touch areas and the markers of the box's path
 * hang from the root.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/Muovi.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/physics/pellicola/ControllerPellicola.h"
#include "Scripts/toys/physics/pellicola/Modelli.h"

namespace Toys::Pellicola {
namespace {

using Tipo = ControllerPellicola::TipoSmartphone;

// The bordered phone and its round button both use this height, so the button stays in the lower
// border if it changes.
constexpr float altezzaConBordi = 14.4f;
/// Where the flap's corner rests, a little turned down.
constexpr Vec3 riposo = angoloPellicola + Vec3(-0.9f, -1.7f, 0);

/// The blended layers, from the glass up.
enum Strato { OmbraPiega = 1, Attaccata, Bolle, OmbraLembo, Lembo, Suggerimento };

void Scatola(Object& root, ControllerPellicola& gioco) {
    Object& scatola = AddPart(root, "Scatola", ModelloScatola(), Materials::Paper({}, 2));
    gioco.containerScatola = scatola;
    gioco.coperchio = AddPart(scatola, "Coperchio", ModelloCoperchio(), Materials::Paper({}, 2));
    // The markers belong to the root and not to the box, so they stay put while the box slides in
    // from x = -24 and out to 24.
    gioco.posizioneCoperchioChiuso = root.AddChild("Chiuso");
    gioco.posizioneCoperchioAperto =
        root.AddChild("Aperto", {-12.2f, 1.5f, 0.25f}).SetLocalEuler({0, 0, 7});
    gioco.posizioneScatolaEsce = root.AddChild("Uscita", {24, 0, 0});
    gioco.posizioneScatolaEntra = root.AddChild("Entrata", {-24, 0, 0});
    gioco.suonoScatolaAperta = SuonoApertura();
    gioco.suonoScatolaChiusa = SuonoChiusura();
    gioco.suonoScatolaScorre = Sounds::Stroke(Sounds::Paper, 0.45f);
}

void Telefono(Object& scatola, ControllerPellicola& gioco) {
    const auto modello = [&](Tipo tipo, Frontale frontale, float altezza,
                             std::vector<Color> colori) {
        std::vector<MaterialPtr> metalli;
        for (const Color colore : colori) metalli.push_back(Material::Lit({colore, 0.3f, 0.55f}));
        gioco.modelli.push_back({tipo, Mesh::Create(ModelloTelefono(frontale, altezza)),
                                 Mesh::Create(ModelloIncavo(altezza)), altezza, metalli});
    };
    using namespace Palette;
    modello(Tipo::iPhone6, Frontale::Bordi, altezzaConBordi, {rose, butter, apricot});
    modello(Tipo::iPhoneX, Frontale::Pillola, 14.7f, {coral, sky, lavender});
    modello(Tipo::Samsung, Frontale::Foro, 15, {sage, lavender, rose});

    auto& telefono = scatola.AddChild("Telefono").Add<MeshRenderer>();
    // One material for each section of `ModelloTelefono`, in its order: body, glass, display. The
    // steel is only a start, as the body takes one of the model's colours.
    telefono.materials = {Materials::Steel(), Materials::Plastic(),
                          Material::Unlit({}, Texture::Load("sfondo.svg"), Blend::Opaque)};
    gioco.meshRendererSmartphone = telefono;
    gioco.meshOmbra = scatola.AddChild("Incavo").Add<MeshRenderer>(
        nullptr, Material::Unlit(ink.WithAlpha(0.12f)));
    // 7.4 - 14.4 + 0.88 puts the button at y = -6.12, about the middle of the lower border, which
    // runs from -7 to -5.2.
    gioco.bottoneIphone6 = AddPart(scatola, "Tasto", ModelloTasto(), Materials::Steel(),
                                   {0, angoloPellicola.y - altezzaConBordi + 0.88f, 0.06f});
    gioco.limiteAlto = scatola.AddChild("LimiteAlto", angoloPellicola - Vec3(0.2f, 0.7f, 0));
    gioco.limiteBasso = scatola.AddChild("LimiteBasso", {0.2f - angoloPellicola.x, -7, 0});
}

/// A piece of film, or its shadow, by its corner; the flap is the mirror image of the rest.
Foglio& Velo(Object& oggetto, const Asset& shader, Strato strato, Object& piega) {
    // This leans on the order of `Strato`: `OmbraLembo` and `Lembo` count as the flap, and a new
    // film layer must land on the right side of that limit.
    const bool lembo = strato >= OmbraLembo;
    auto& foglio = oggetto.Add<Foglio>();
    foglio.materials = {Material::Create(Shader::Unlit(shader), Blend::Alpha)};
    foglio.materials[0]->Set("_Shape", Vec4(larghezzaPellicola / 2, raggioPellicola, lembo, 0));
    foglio.dimensioni = {larghezzaPellicola, 15};
    // The stuck film is held by its top right corner and reaches down from it. The flap is held by
    // its bottom right corner and reaches up, until it is turned.
    foglio.perno = {1, lembo ? 0 : 1};
    foglio.margine = 0.05f;
    foglio.piega = piega;
    foglio.sortingOrder = strato;
    return foglio;
}

void Pellicola(Object& root, ControllerPellicola& gioco) {
    // These three come first, because each `Velo` below takes one of them as its fold.
    gioco.maschera = root.AddChild("Maschera");
    gioco.gradiente = root.AddChild("Gradiente");
    gioco.ombra = root.AddChild("Ombra");
    gioco.posizioneVoluta = angoloPellicola;
    gioco.posizioneInizialeStaccata = root.AddChild("Riposo", riposo);
    gioco.posizioneArrivoPeelOff = root.AddChild("Arrivo", {-3, -44, 0});
    gioco.curvaAnimazioneRitorno = CurvaAnimazione::Smooth();
    // The slope grows from 0.4 to 1.8, so the film starts slowly and is still speeding up when it
    // arrives at y = -44, far below the box.
    gioco.curvaAnimazionePeelOff = {{{0, 0, 0.4f, 0.4f}, {1, 1, 1.8f, 1.8f}}};
    gioco.velocitaPeelOff = 0.7f;

    Object& attaccata = root.AddChild("Attaccata", angoloPellicola);
    // The offset of (-0.9, -1.7) from the parent lands on the same point as `Riposo`, (2.7, 5.7).
    Object& lembo = attaccata.AddChild("Lembo", riposo - angoloPellicola);
    gioco.parteAttaccata = Velo(attaccata, "pellicola.glsl", Attaccata, *gioco.maschera);
    gioco.parteStaccata = Velo(lembo, "pellicola.glsl", Lembo, *gioco.gradiente);
    gioco.mascheraOmbra =
        Velo(root.AddChild("MascheraOmbra"), "ombra.glsl", OmbraPiega, *gioco.ombra);
    Foglio& ombraLembo = Velo(lembo, "ombra.glsl", OmbraLembo, *gioco.maschera);
    ombraLembo.margine = 0.6f;
    // `Maschera` serves with the default axis, up, while the two markers used here face the flap
    // with their x axis. Each axis has to match the way its marker is turned, or the cut keeps the
    // wrong side.
    gioco.parteStaccata->versoLembo = gioco.mascheraOmbra->versoLembo = Axis::right;
    gioco.mascheraOmbra->materials[0]->SetColor(Color::Hex(0x10162E, 0.55f));
    ombraLembo.materials[0]->SetColor(Color::Hex(0x10162E, 0.3f));

    gioco.etichetta = root.AddChild("Etichetta");
    gioco.meshEtichetta = AddPart(*gioco.etichetta, "Linguetta", ModelloLinguetta(),
                                  Materials::Silicone(), {-1.45f, 0.15f, 0});
    gioco.meshEtichetta->Get<Renderer>()->castsShadow = false;
    gioco.offsetEtichetta = {0, 0, -0.15f};
    gioco.intervalloDiPiegaEtichetta = 2.4f;
    // Negative, so the band in which the tab turns over lies below the top edge and not above it.
    gioco.offsetPiega = -1.8f;
}

/// The film crackles while its fold travels.
void Crepitio(Object& piega) {
    auto& moto = piega.Add<ToyKit::SuonoVariaConVelocita>();
    moto.target = piega;
    moto.audioSource = piega.Add<SoundSource>(SoundSource::Looping(Sounds::Peeling()));
    moto.deltaPosizionePerVariazioneMassima = 0.06f;
    moto.volumeMassimo = 0.9f;
    moto.velocitaLerp = 18;
    moto.pitch = true;
}

Transizione& CresceECala(Object& oggetto) {
    auto& transizione = oggetto.Add<Transizione>();
    transizione.statico = false;
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    return transizione;
}

void BolleDAria(Object& scatola, ControllerPellicola& gioco) {
    // x, y and width. The fold comes only half as far as the finger, so they are all high up.
    constexpr Vec3 posti[]{{-1.7f, 5.2f, 1.2f}, {0.9f, 5, 0.8f},     {2, 3.4f, 1.2f},
                           {-0.3f, 2.7f, 1.7f}, {-2.2f, 1.7f, 0.8f}, {1.7f, 0.9f, 1.4f},
                           {-1.1f, -0.2f, 1.3f}};
    const MaterialPtr aria = Material::Create(Shader::Unlit("bolla.glsl"), Blend::Alpha);
    for (const Vec3& posto : posti) {
        // A sheet is 1 by 1 by default, so the scale is the bubble's width in the box's units.
        Object& oggetto = scatola.AddChild("Bolla", {posto.x, posto.y, 0}).SetLocalScale(posto.z);
        auto& foglio = oggetto.Add<Foglio>();
        foglio.materials = {aria};
        // The same marker as the stuck film's, so a bubble is cut along the line where the film
        // lifts.
        foglio.piega = gioco.maschera;
        foglio.sortingOrder = Bolle;
        auto& bolla = oggetto.Add<BollaPellicola>();
        bolla.transizione = CresceECala(oggetto);
        gioco.bollePellicola.push_back(bolla);
    }
    gioco.velocitaMovimentoBolle = 2.2f;
    gioco.suonoSpinta = Sounds::Stroke(Sounds::WetGlass);
    gioco.suonoBolla = Sounds::Pop(0.25f);
}

/// A hand that shows the way down from the tab.
Transizione& Tutorial(Object& root) {
    Object& tutorial = root.AddChild("Tutorial", riposo + Vec3(0.4f, -1.2f, -0.5f));
    // The hand moves inside a parent that does the growing and shrinking, so the two animations
    // work on different objects.
    Object& mano = tutorial.AddChild("Mano");
    mano.Add<SpriteRenderer>(Sprite::Load("mano.svg", 2.7f)).sortingOrder = Suggerimento;
    mano.Add<Muovi>().vettoreMovimento = {-0.2f, -0.7f, 0};
    return CresceECala(tutorial.SetActive(false));
}

void Dita(Object& root, ControllerPellicola& gioco) {
    // The near face of each area lies in the film's plane.
    Object& angolo = root.AddChild("Angolo").SetLayer(Layers::touch);
    angolo.Add<BoxCollider>(Vec3(4.6f, 5, 0.2f), Vec3(-0.2f, 0.9f, 0.1f));
    Touchable& presa = RendiToccabile(angolo);
    presa.tocchiMassimiConsentiti = 1;
    presa.lunghezzaRaycast = 300;
    presa.eventiTocco.onPress.Bind(gioco, &ControllerPellicola::OnPressTriggerAngolo);
    presa.eventiTocco.onKeep.Bind(gioco, &ControllerPellicola::OnKeepTriggerAngolo);
    presa.eventiTocco.onRelease.Bind(gioco, &ControllerPellicola::OnReleaseTriggerAngolo);
    // A cancelled touch ends like a lifted finger; without this the flap could stay held.
    presa.eventiTocco.onCancel.Bind(gioco, &ControllerPellicola::OnReleaseTriggerAngolo);
    gioco.triggerAngoloPellicola = angolo;
    gioco.touchablePellicola = presa;

    // This area covers the whole box and so overlaps the corner's, but it has a layer of its own.
    Object& schermo = root.AddChild("Schermo").SetLayer(Layers::firstFree);
    schermo.Add<BoxCollider>(Vec3(misureScatola, 0.2f), Vec3(0, 0, 0.1f));
    Touchable& spinta = RendiToccabile(schermo);
    spinta.lunghezzaRaycast = presa.lunghezzaRaycast;
    spinta.eventiTocco.onKeep.Bind(gioco, &ControllerPellicola::OnKeepTriggerBolle);
}

void Costruisci(Object& root) {
    // The framed area starts at z = -0.75, the front of the closed lid, and ends at the table, so
    // it takes in the full depth of the box.
    const Stage stage =
        AddStage(root, {.area = {{-misureScatola / 2.0f, -0.75f}, {misureScatola / 2.0f, zTavolo}},
                        .pitch = -14,
                        .fill = {0.86f, 0.84f},
                        .backdrop = Backdrop::Wall,
                        .color = Color::Hex(0xF6D6BF)});
    stage.light.shadowStrength = 0.62f;
    // Wide enough for the lid that lies beside the box.
    stage.light.shadowBounds = Bounds::Around({-2, 0, 0.5f}, {34, 25, 5});
    auto& gioco = root.Add<ControllerPellicola>();
    Scatola(root, gioco);
    Telefono(*gioco.containerScatola, gioco);
    Pellicola(root, gioco);
    BolleDAria(*gioco.containerScatola, gioco);
    Dita(root, gioco);
    gioco.tutorial = Tutorial(root);
    gioco.suonoPeelOff = Sounds::Whoosh();
    Crepitio(*gioco.maschera);
}

const Giocattolo giocattolo(
    {.nome = "Pellicola", .titolo = "Screen film", .titoloItaliano = "Pellicola", .ordine = 900},
    Costruisci);

}  // namespace
}  // namespace Toys::Pellicola
