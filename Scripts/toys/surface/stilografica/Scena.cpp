/*
 * Builds the fountain pen toy's scene and wires it to its controller. Costruisci lays out the
 * stage, fills in the inks and the letters, then has helpers add the pen, the sheet and the
 * drawing surface, each storing handles to what it made in the controller. Later steps read those
 * handles, so the order of the calls matters. At play time touches on the sheet reach the
 * controller, the pen's trail marks a mask, and the ink material over the paper shows it.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Scripts/toys/surface/stilografica/ControllerStilografica.h"
#include "Scripts/toys/surface/stilografica/Modelli.h"

namespace Toys::Stilografica {
namespace {

using Penna = ControllerStilografica;

/// The paper's face, which the nib touches and the fingers press.
constexpr float yCarta = 0.08f;
/// Where the pen waits, at the bottom left of the sheet, ready for the first stroke.
constexpr Vec3 postoPenna{-1.7f, yCarta, -2.75f};
constexpr Color lacca = Color::Hex(0x7A1F2B);

/// The pen's axis leaning `gradi` from upright towards `verso`, with the nib's face upwards.
Quat Posa(Vec3 verso, float gradi) {
    // `verso` must not be zero, nor `gradi` 0 or 180: the axis would be vertical and leave no face
    // to normalize. With `verso` {1, 0, 0} and 50 degrees the axis is about {0.77, 0.64, 0}.
    const Vec3 asse = glm::normalize(std::sin(glm::radians(gradi)) * glm::normalize(verso) +
                                     std::cos(glm::radians(gradi)) * Axis::up);
    // Up without its share along the axis: for that example about {-0.64, 0.77, 0}, square to the
    // axis.
    const Vec3 faccia = glm::normalize(Axis::up - glm::dot(Axis::up, asse) * asse);
    // The models run along +y with the nib's face to +z, hence the face as forward and the axis as
    // up.
    return LookRotation(faccia, asse);
}

void Foglio(Object& root, Penna& penna) {
    const Vec4 dimensioni(dimensioniFoglio, 0, 0);
    // The 0.9 is added to both sides, 5.9 by 7.9, which leaves a border of 0.45 all round.
    AddPart(root, "Sottomano", ModelloSottomano(dimensioniFoglio + 0.9f),
            Materials::Cloth(Color::Hex(0x2F4A3E)));
    const MaterialPtr carta = Material::Lit({.roughness = 0.9f}, Shader::Lit("carta.glsl"));
    carta->Set("_Dimensioni", dimensioni);
    Object& foglio = AddPart(root, "Carta", Shapes::Plane(dimensioniFoglio), carta, {0, yCarta, 0});
    foglio.Get<Renderer>()->sortingOrder = -3;

    // Paper, letter and ink lie almost in one plane; small lifts and sorting orders of -3, -2 and
    // -1 keep them stacked in that order.
    auto& lettera = foglio.AddChild("Lettera", {0, 0.002f, 0.1f})
                        .SetLocalEuler({90, 0, 0})
                        .Add<TextRenderer>(std::string(1, penna.listaLettere[penna.letteraIndice]),
                                           6.4f, Color::Hex(0xC9D3E2));
    lettera.weight = FontWeight::Regular;
    lettera.sortingOrder = -2;
    penna.scrittaLettera = lettera;

    penna.materialeCarta = Material::Lit({.roughness = 0.7f}, Shader::Lit("inchiostro.glsl"));
    // Blended, so that the guide letter can show through wherever there is no ink.
    penna.materialeCarta->state.blend = Blend::Alpha;
    penna.materialeCarta->Set("_Dimensioni", dimensioni);
    Object& inchiostro = AddPart(foglio, "Inchiostro", Shapes::Plane(dimensioniFoglio),
                                 penna.materialeCarta, {0, 0.004f, 0});
    inchiostro.Get<Renderer>()->sortingOrder = -1;
    inchiostro.Get<Renderer>()->receivesShadow = true;

    // Its top is the paper's face, where the nib goes down.
    Object& area = root.AddChild("AreaFoglio", {0, yCarta - 0.05f, 0});
    area.Add<BoxCollider>(Vec3(dimensioniFoglio.x, 0.1f, dimensioniFoglio.y));
    penna.triggerTouchable = RendiToccabile(area);
}

void Scrittura(Object& root, Penna& penna) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniFoglio,
                                                 .centro = {0, yCarta, 0},
                                                 .sguardo = Axis::down,
                                                 .risoluzione = 1024});
    // The green holds the time of writing, which eight bits would tell only to the second.
    superficie.formatoRenderTexture = TextureFormat::RgbaHalf;
    // The mask reaches the ink material through this event. Touches are let in only after both it
    // and the wait in Avvio, whichever ends last.
    superficie.eventoInizializzato.Bind(penna, &Penna::Inizializza);
    penna.scriptCheDisegna = superficie;

    penna.pennelloScia =
        AggiungiScia(*penna.pennelloTransform, {.larghezza = 0.1f, .morbidezza = 0.4f});
    // Where the line crosses itself it must not grow darker; the paper does the soaking.
    penna.pennelloScia->SharedMaterial()->state.blend = Blend::Lighten;
}

void Penna3D(Object& root, Penna& penna) {
    // Avvio reads this position back as the pen's home, and clearing the sheet sends the pen there
    // again.
    Object& pennino = root.AddChild("Penna", postoPenna);
    penna.pennelloTransform = pennino;
    penna.direzioneNormale = pennino.AddChild("Riposo").SetLocalRotation(Posa({1, 0, 0.3f}, 50));
    penna.direzionePremuto =
        pennino.AddChild("Scrittura").SetLocalRotation(Posa({1, 0, -0.15f}, 62));

    // Only the pivot turns, about the nib's point at its origin, so leaning or scaling the pen
    // never lifts the point off its place.
    Object& pivot = pennino.AddChild("Pivot").SetLocalRotation(penna.direzioneNormale->Rotation());
    penna.pivotPennaInterno = pivot;
    constexpr float scala = 0.8f;
    AddPart(pivot, "Corpo", ModelloCorpo(lacca), Material::Lit({.roughness = 0.16f}))
        .SetLocalScale(scala);
    AddPart(pivot, "Oro", ModelloOro(), Materials::Metal(oro, 0.22f)).SetLocalScale(scala);
}

void Costruisci(Object& root) {
    AddStage(root, {.area = {{-2.9f, 0, -3.95f}, {2.9f, 0.5f, 3.95f}},
                    .pitch = 78,
                    .fill = {0.94f, 0.95f},
                    .color = Color::Hex(0x8A6A52)});

    auto& penna = root.Add<Penna>();
    // Letters are taken one char at a time, so each must fit in a single byte.
    penna.listaLettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    penna.letteraIndice = 0;
    penna.coloriInchiostro = {Color::Hex(0x1F3F8F), Color::Hex(0x1B1B22), Color::Hex(0x1E6B5C),
                              Color::Hex(0x8C1D2C), Color::Hex(0x5B2A86)};
    // The pen comes first because Scrittura hangs the trail on its transform; Foglio reads the
    // letter list set above and creates the touchable bound below.
    Penna3D(root, penna);
    Foglio(root, penna);
    Scrittura(root, penna);
    penna.suoniPennello = Sounds::Tip(Sounds::Paper, Sounds::Wood);
    penna.suonoInchiostro = Sounds::Drop(0.15f);
    penna.suoniFoglio = Sounds::Rustle(0.25f);

    EventiTocco& eventi = penna.triggerTouchable->eventiTocco;
    eventi.onPress.Bind(penna, &Penna::OnPress);
    eventi.onBeginDrag.Bind(penna, &Penna::OnBeginDrag);
    eventi.onDrag.Bind(penna, &Penna::OnDrag);
    eventi.onKeep.Bind(penna, &Penna::OnKeep);
    eventi.onRelease.Bind(penna, &Penna::OnRelease);
    // A cancelled touch has to end the stroke as a lift does, or the trail would go on inking and
    // the pen stay leaning.
    eventi.onCancel.Bind(penna, &Penna::OnRelease);

    AddIconButton(root, "previous", ControlSpot::Top(-84)).onClick.Bind(penna, &Penna::Precedente);
    // The first ink matches the controller's start, where Avvio steps the index from -1 to 0.
    UiButton& colore = AddIconButton(root, "drop", ControlSpot::Top(),
                                     {.face = penna.coloriInchiostro[0], .icon = Palette::white});
    colore.onClick.Bind(penna, &Penna::PremiColore);
    // CambiaColore tints this image, so the button keeps showing the ink in use.
    penna.coloreSelezionatoImmagine = colore.Owner().Find("Face")->Get<UiImage>();
    AddIconButton(root, "next", ControlSpot::Top(84)).onClick.Bind(penna, &Penna::Successiva);
    AddIconButton(root, "trash", ControlSpot::Bottom()).onClick.Bind(penna, &Penna::PremiCancella);
}

const Giocattolo giocattolo({.nome = "Stilografica",
                             .titolo = "Fountain pen",
                             .titoloItaliano = "Stilografica",
                             .ordine = 340},
                            Costruisci);

}  // namespace
}  // namespace Toys::Stilografica
