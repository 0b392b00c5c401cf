/*
 * Plants a lawn once, then grows, flowers, bends and cuts it under the finger. The tools change
 * heights and leans in the plants' records, and `MuoviFili`, run from `OnFrame`, brings the scene
 * objects into line and lets the finger's marks fade. The wind never touches the records: the
 * shaders add it from values sent once at the start, while each plant's own figures reach them
 * through `custom`. The shadows share one mesh, made again only when some plant has changed.
 */
#include "Scripts/toys/music/giardino/ControllerGiardino.h"

#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Giardino {
namespace {

/// Between the pulses of a stroke, in milliseconds.
constexpr int pausaVibrazione = 100;
constexpr int canaleTocco = 4;
constexpr int canaleForbici = 5;
/// A lower blade is smaller than a pixel, and is not drawn.
constexpr float altezzaVisibile = 0.02f;
/// A lean or a press smaller than this, as a share of the farthest, is a ten-thousandth of a
/// blade's height: nothing to see.
constexpr float quasiNulla = 1e-4f;

void VibraPiano() {
    VibrationManager::Instance()->VibraLight(true, pausaVibrazione);
}

}  // namespace

// The flower is switched before the early return, so sowing grass over a full-grown flower hides
// it although the height stays. `valoreScalaWanted` keeps the unpressed height: with 0.8 wanted
// and a press of 0.5 the blade heads for 0.4, and finds its way back to 0.8 as the press fades. A
// negative `velocita` ignores the press.
void ControllerGiardino::Oggetto::ImpostaValoreScala(float voluto, float velocita,
                                                     bool soloCrescita, bool conFiore,
                                                     bool ignoraFiore) {
    if (!ignoraFiore) spriteFiore->SetEnabled(conFiore);
    if (soloCrescita && voluto < valoreScala) return;
    valoreScalaWanted = voluto;
    valoreScala =
        velocita < 0 ? voluto : Lerp(valoreScala, (1 - influenzaToccoScala) * voluto, velocita);
}

bool ControllerGiardino::Oggetto::Update(float mezzaPiega, float piegaVento) {
    // `scalaMostrata` starts at -1, which no height equals, so the first call always gets through.
    if (valoreScala == scalaMostrata && influenzaTocco == toccoMostrato) return false;
    scalaMostrata = valoreScala;
    toccoMostrato = influenzaTocco;
    // The width runs ahead of the height: a blade 0.25 high is 0.5 wide, and from 0.5 up it has
    // its full width.
    const float larghezza = Clamp01(2 * valoreScala);
    const Vec3 scala(larghezza, valoreScala, larghezza);
    const bool visibile = valoreScala > altezzaVisibile;
    // No lean is 0.5, halfway between the two extremes; 0.5 of lean reaches the left one and -0.5
    // the right one.
    filoErba->SetRotation(Lerp(rotazioneFiloDestra, rotazioneFiloSinistra, 0.5f + influenzaTocco))
        .SetLocalScale(scala)
        .SetActive(visibile);
    ombra->SetLocalScale(scala).SetActive(visibile);
    fiore->SetLocalScale(scala * misuraFiore);
    // Hiding is a change too, so this is true. It must come before the divisions by the height
    // below, which may be 0.
    if (!visibile) return true;
    // Straight down in the world, whatever the blade's lean.
    const Vec3 posto = filoErba->PointToWorld(postoFiore) + Vec3(0, abbassamentoFiore, 0);
    // The flower is a child of the blade, so the lowered world point is turned back into the
    // blade's own space.
    fiore->SetLocalPosition(filoErba->PointToLocal(posto));

    // The place across the lawn becomes a phase of -1..1, and the lean an angle in radians: a lean
    // of 1 is the whole angle between the extremes.
    const float fase = 2 * percentualeX - 1, tocco = 2 * mezzaPiega * influenzaTocco;
    const Vec3 forma = lama->Owner().LocalScale();
    // The width-to-height ratio of the blade as drawn, its own shape included. At height 0.25 it
    // is twice that of the full-grown blade.
    lama->custom = {larghezza * forma.x / (valoreScala * forma.y), tocco, fase, 0};
    const Vec3 gambo = fiore->Position() - filoErba->Position();
    spriteFiore->custom = {gambo.x, gambo.y, fase, tocco};
    // In the flower's own units, which its scale, twice over, makes small.
    const float minima = std::min(larghezza, valoreScala);
    // The wind moves the flower by about the stem's length times the angle. The height scales the
    // flower once through the blade and once by itself, hence the square: at height 0.5 and size
    // 0.5 the world distance is divided by 0.125, so it becomes 8 times as large. The last term is
    // a small margin.
    spriteFiore->vertexReach =
        Length(Vec2(gambo)) * piegaVento / (minima * minima * misuraFiore) + 0.01f;
    return true;
}

// The leans and their angles come first, as `Soffia` and `Pianta` read them. Planting goes from
// left to right, row by row, towards lower z.
void ControllerGiardino::OnStart() {
    rotazioneSinistraErba = rotazioneSinistraErbaTransform->Rotation();
    rotazioneDestraErba = rotazioneDestraErbaTransform->Rotation();
    mezzaPiega = Radians(Angle(rotazioneDestraErba, rotazioneSinistraErba)) / 2;
    piegaVento = mezzaPiega * potenzaVento;
    Soffia();
    Vec3 punto = verticeAltoSinistra->Position();
    const float minX = punto.x, maxX = verticeBassoDestra->Position().x;
    bool filaAllineata = true;

    listaOggetti.reserve(numeroOggetti);
    for (int i = 0; i < numeroOggetti; ++i) {
        punto.x += distanzaOggetti * Random().Range(0.9f, 1.1f);
        // A blade that would pass the right edge opens the next row instead. Rows start by turns
        // at the edge and half a step in, so that the blades do not line up in columns.
        if (punto.x >= maxX) {
            punto.z -= distanzaOggetti * Random().Range(0.8f, 1.2f);
            punto.x = filaAllineata ? minX : minX + distanzaOggetti / 2;
            filaAllineata = !filaAllineata;
        }
        listaOggetti.push_back(Pianta(punto));
        // `Pianta` has already called `Update`, but at height 0 that returns before it reads this,
        // so setting it here is in time.
        listaOggetti.back().percentualeX = Remappa(punto.x, minX, maxX, 0, 1);
    }
    // Only now, when every copy has been made, so that the model does not stand among the plants.
    prefabOggetto->SetActive(false);
    // All plants are still at height 0 and their shadows off, so this leaves the mesh empty.
    DisegnaOmbre();
}

// Makes one plant, hidden at height 0. `posizione` stays the point that the tools measure from,
// though the blade itself is then shifted a little.
ControllerGiardino::Oggetto ControllerGiardino::Pianta(Vec3 posizione) const {
    const Object& copia = prefabOggetto->Clone(posizione, {}, containerOggetti);
    // The order of the prefab's children matters: blade holder then shadow, and within the holder
    // the blade then the flower.
    const Handle<Object> filo = copia.Child(0), lama = filo->Child(0), fiore = filo->Child(1);
    Oggetto oggetto{.posizione = posizione,
                    .filoErba = filo,
                    .fiore = fiore,
                    .ombra = copia.Child(1),
                    .lama = lama->Get<MeshRenderer>(),
                    .spriteFiore = fiore->Get<SpriteRenderer>(),
                    .rotazioneFiloDestra = rotazioneDestraErba,
                    .rotazioneFiloSinistra = rotazioneSinistraErba,
                    .postoFiore = fiore->LocalPosition()};
    fiore->SetLocalEuler({60, 0, Random().Range(-20.0f, 20.0f)});
    // From these each plant is made unlike its neighbours: a blade's spread, height, place and
    // green, and a flower's kind, size and place. They go on the objects, not into the shaders,
    // so that the screen knows where each plant reaches and is drawn again only where it sways.
    const Vec4 indole{Random().Value(), Random().Value(), Random().Value(), Random().Value()};
    // Two crossed waves over the lawn, -1..1, give neighbours a similar green, so that it varies
    // in broad patches as well as from blade to blade.
    const Vec3 sole = filo->Position();
    const float soleggiato =
        std::sin(sole.x * 1.3f + sole.z * 0.7f) * std::sin(sole.z * 1.1f - sole.x * 0.4f);
    MeshRenderer& ciuffo = *oggetto.lama;
    const float verde = indole.z + 0.4f * soleggiato;
    ciuffo.tint = {0.84f + 0.2f * verde, 0.93f + 0.1f * verde, 1 - 0.06f * verde};
    // A negative width mirrors half of the plants. Widths are 0.8..1.25 and heights 0.8..1 of the
    // mesh.
    lama->SetLocalScale(
        {(indole.x < 0.5f ? -1 : 1) * (0.8f + 0.45f * indole.w), 0.8f + 0.2f * indole.y, 1});
    // Up to 0.07 either way, to break up the rows.
    filo->SetLocalPosition(Vec3(indole.z - 0.5f, 0, indole.w - 0.5f) * 0.14f);
    // The cube keeps large flowers rare: a draw of 0.5 gives 0.46, and only a draw near 1 comes
    // close to 1.16.
    oggetto.misuraFiore = 0.36f + 0.8f * indole.y * indole.y * indole.y;
    // The same draw sets the blade's height, so the flower sits 0.1 lower on the shortest blade
    // and not at all lower on the tallest.
    oggetto.abbassamentoFiore = (indole.y - 1) * 0.1f;
    Sprite& figura = oggetto.spriteFiore->sprite;
    // Just under 3, so that even a draw of 1 stays within kinds 0..2. A draw of 0.5 gives 1, the
    // middle third of the picture.
    const float tipo = std::floor(indole.x * 2.999f);
    figura.uv = {{tipo / 3, 0}, {(tipo + 1) / 3, 1}};
    oggetto.ImpostaValoreScala(0, -1, false, false, false);
    oggetto.Update(mezzaPiega, piegaVento);
    return oggetto;
}

void ControllerGiardino::OnFrame() {
    rotazione += Time::Delta() * velocitaVento;
    const float calo = Time::Delta() * velocitaSuonoErba;
    if (!isCrescendoErba) suonoErba->volume = Lerp(suonoErba->volume, 0, calo);
    if (!isCrescendoFiori) suonoFiori->volume = Lerp(suonoFiori->volume, 0, calo);
    // Without frame skipping this runs at every frame; with it, only when `framePari` is true.
    if (!usaFrameDispari || framePari) MuoviFili();
    framePari = !framePari;
}

void ControllerGiardino::Soffia() {
    // The shaders give each blade the lean of `curvaVento` at (2 x `percentualeX` - 1 +
    // `rotazione`) x `potenzaVento`, as the phase runs on with the clock from now.
    const std::vector<Curve::Key>& chiavi = curvaVento.keys;
    // Four of each are enough: the first time is 0, and the last value repeats the first.
    const Vec4 tempi(chiavi[1].time, chiavi[2].time, chiavi[3].time, chiavi[4].time);
    const Vec4 valori(chiavi[0].value, chiavi[1].value, chiavi[2].value, chiavi[3].value);
    // The third number is the moment at which the phase was 0. With a phase of 3, a speed of 1.5
    // and the clock at 10 it is 8, so at 12 the phase is (12 - 8) x 1.5 = 6. The speed must not be
    // 0.
    const Vec4 vento(potenzaVento, velocitaVento, Time::Now() - rotazione / velocitaVento,
                     mezzaPiega);
    for (const MaterialPtr& materiale : {materialeFili, materialeFiori})
        materiale->Set("_Vento", vento).Set("_Tempi", tempi).Set("_Valori", valori);
}

void ControllerGiardino::MuoviFili() {
    const float ritorno = Time::Delta() * velocitaRitornoTocco;
    bool cambiati = false;
    for (Oggetto& oggetto : listaOggetti) {
        // First shows what the tools have set since the last pass; the fading below is seen at the
        // next one.
        cambiati |= oggetto.Update(mezzaPiega, piegaVento);
        // A lean too small to see ends, so that the blade stands still.
        oggetto.influenzaTocco = std::abs(oggetto.influenzaTocco) < quasiNulla
                                     ? 0
                                     : Lerp(oggetto.influenzaTocco, 0, ritorno);
        // A blade under the finger keeps its press, which `Accarezza` looks after until the finger
        // moves on or lifts.
        if (oggetto.influenzaToccoScala == 0 || oggetto.isToccato) continue;
        oggetto.influenzaToccoScala = oggetto.influenzaToccoScala < quasiNulla
                                          ? 0
                                          : Lerp(oggetto.influenzaToccoScala, 0, ritorno);
        // The wanted height is passed back unchanged: the blade rises only because the press on it
        // has become smaller.
        oggetto.ImpostaValoreScala(oggetto.valoreScalaWanted, ritorno, false, false, true);
    }
    if (cambiati) DisegnaOmbre();
}

void ControllerGiardino::DisegnaOmbre() {
    MeshData& mesh = ombre->mesh->Edit();
    // Clearing keeps the memory, so that redrawing while plants grow need not allocate it again.
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.vertices.reserve(listaOggetti.size() * formaOmbra.vertices.size());
    mesh.indices.reserve(listaOggetti.size() * formaOmbra.indices.size());
    const Mat4 daMondo = glm::inverse(ombre->Owner().Matrix());
    for (const Oggetto& oggetto : listaOggetti) {
        if (!oggetto.ombra->IsActive()) continue;
        const Mat4 posto = daMondo * oggetto.ombra->Matrix();
        const auto primo = static_cast<uint32_t>(mesh.vertices.size());
        // A copy, so that `formaOmbra` stays as it is for the next plant.
        for (Vertex vertice : formaOmbra.vertices) {
            vertice.position = TransformPoint(posto, vertice.position);
            mesh.vertices.push_back(vertice);
        }
        // Indices count from this shadow's first vertex: with four vertices to a shape, the third
        // shadow starts at 8.
        for (const uint32_t indice : formaOmbra.indices) mesh.indices.push_back(primo + indice);
    }
}

void ControllerGiardino::OnPress(Tocco& tocco) {
    containerParticelle->SetPosition(tocco.posizioneWorld);
    if (strumento == Strumento::Erba) particellaErba->Play();
    if (strumento == Strumento::Fiore) particellaFiori->Play();
}

// Runs while the finger stays down, even if it rests: plants go on growing or sinking, but the
// rustles and vibrations need movement.
void ControllerGiardino::OnKeep(Tocco& tocco) {
    if (!tocco.oggettoPremuto) return;
    const Vec3 dito = tocco.posizioneWorld;
    const bool mosso = tocco.deltaPosizioneWorld != Vec3(0);
    containerParticelle->SetPosition(dito);
    switch (strumento) {
        case Strumento::Erba:
            return Semina(dito, mosso);
        case Strumento::Fiore:
            return FaiFiorire(dito, mosso);
        case Strumento::Tocco:
            return Accarezza(dito, mosso);
        case Strumento::Forbici:
            return Falcia(dito, mosso);
    }
}

void ControllerGiardino::OnRelease(Tocco&) {
    isCrescendoErba = isCrescendoFiori = false;
    FermaParticelle();
    // Without this the last blades touched would stay pressed, since `MuoviFili` passes over them.
    for (Oggetto& oggetto : listaOggetti) oggetto.isToccato = false;
}

// `raggioDito` is compared with a squared distance: 0.1 reaches about 0.32 units. True means
// within reach, even if the blade is already taller and does not grow.
bool ControllerGiardino::FaiCrescere(Oggetto& oggetto, Vec3 dito, bool conFiore) const {
    const float quadrato = LengthSquared(oggetto.posizione - dito);
    if (quadrato >= raggioDito) return false;
    oggetto.ImpostaValoreScala(1 - Clamp01(raggioDito * quadrato),
                               Time::Delta() * velocitaCrescitaErba, true, conFiore, false);
    return true;
}

void ControllerGiardino::AlzaFruscio(SoundSource& fruscio) const {
    fruscio.volume = Clamp01(fruscio.volume + Time::Delta() * velocitaSuonoErba);
}

void ControllerGiardino::Semina(Vec3 dito, bool mosso) {
    isCrescendoErba = mosso;
    if (mosso) AlzaFruscio(*suonoErba);
    bool cresciuto = false;
    for (Oggetto& oggetto : listaOggetti) cresciuto |= FaiCrescere(oggetto, dito, false);
    if (mosso && cresciuto) VibraPiano();
}

// Only every other plant in the list is served, starting at random with the first or the second.
// Held for several frames, the finger reaches both halves, but not at the same pace.
void ControllerGiardino::FaiFiorire(Vec3 dito, bool mosso) {
    bool diTurno = Random().Value() >= 0.5f;
    isCrescendoFiori = mosso;
    if (mosso) {
        AlzaFruscio(*suonoFiori);
        VibraPiano();
    }
    bool cresciuto = false;
    for (Oggetto& oggetto : listaOggetti) {
        if (diTurno && FaiCrescere(oggetto, dito, true)) {
            // This also recolours flowers that were already there.
            oggetto.Colora(coloriDisponibili[coloreAttuale]);
            cresciuto = true;
        }
        diTurno = !diTurno;
    }
    if (mosso && cresciuto) VibraPiano();
}

void ControllerGiardino::Accarezza(Vec3 dito, bool mosso) {
    const float passo = Time::Delta() * velocitaTocco;
    const float ritorno = Time::Delta() * velocitaRitornoTocco;
    bool sfiorato = false;
    for (Oggetto& oggetto : listaOggetti) {
        const float quadrato = LengthSquared(oggetto.posizione - dito);
        oggetto.isToccato = quadrato < raggioTocco;
        if (!oggetto.isToccato) {
            oggetto.influenzaTocco = Lerp(oggetto.influenzaTocco, 0, ritorno);
            continue;
        }
        // The blade leans away from the finger. With a `raggioTocco` of 0.1, a finger 0.05 to its
        // right gives a lean of 1, to the left; from 0.1 on it stays at 2.
        const float lato = Clamp(dito.x - oggetto.posizione.x, -raggioTocco, raggioTocco);
        const float piega = Remappa(lato, -raggioTocco, raggioTocco, -2, 2);
        // The press is strongest right under the finger and fades to 0 at the edge of the reach:
        // halfway in squared distance, 0.5 becomes 0.25.
        const float pressione = Remappa(quadrato, 0, raggioTocco, altezzaTocco, 0);
        oggetto.influenzaTocco = Lerp(oggetto.influenzaTocco, piega, passo);
        oggetto.influenzaToccoScala = Lerp(oggetto.influenzaToccoScala, pressione, passo);
        oggetto.ImpostaValoreScala(oggetto.valoreScalaWanted, passo, false, false, true);
        // Bare places do not count, so stroking empty soil neither sounds nor vibrates.
        sfiorato |= oggetto.valoreScalaWanted > 0;
    }
    if (!mosso || !sfiorato) return;
    VibrationManager::Instance()->VibraMedium(true, pausaVibrazione);
    Play(suoniTocco, 1, 0.15f, 0.45f, canaleTocco, true, false);
}

void ControllerGiardino::Falcia(Vec3 dito, bool mosso) {
    bool tagliato = false;
    for (Oggetto& oggetto : listaOggetti) {
        if (LengthSquared(oggetto.posizione - dito) > raggioDito) continue;
        // Must be read before the next line sets the wanted height to 0. A plant therefore counts
        // as cut once, until it is grown again.
        tagliato |= oggetto.valoreScalaWanted > 0;
        oggetto.ImpostaValoreScala(0, Time::Delta() * velocitaTaglioErba, false, false, true);
    }
    if (!tagliato) return;
    if (mosso) VibraPiano();
    particellaForbici->Play();
    Play(suoniForbici, 1, 0.1f, 0.4f, canaleForbici, true, false);
}

void ControllerGiardino::FermaParticelle() {
    for (const auto& particella : {particellaErba, particellaFiori, particellaForbici})
        particella->Stop();
}

void ControllerGiardino::Scegli(Strumento scelto, UiImage& pulsante) {
    EvidenziaPulsante(pulsante);
    strumento = scelto;
    ChiudiSelettoreColori();
}

void ControllerGiardino::PremiBottoneFiore() {
    EvidenziaPulsante(*bottoneFiore);
    strumento = Strumento::Fiore;
    // The first press opens the colours and the next one closes them, whereas the other tools'
    // buttons always close them.
    MostraSelettoreColori(!isSelettoreAperto);
}

// `colore` must be an index into `coloriDisponibili`; it is used at once here and later by
// `FaiFiorire`.
void ControllerGiardino::CambiaColore(int colore) {
    Play(suonoClick, 1.1f);
    VibrationManager::Instance()->VibraLight();
    coloreAttuale = colore;
    ChiudiSelettoreColori();
    particellaFiori->startColor = coloriDisponibili[coloreAttuale];
}

void ControllerGiardino::MostraSelettoreColori(bool aperto) {
    isSelettoreAperto = aperto;
    MirvoTween::Scala(selettoreColori, aperto ? 1.0f : 0.0f, 0.2f).SetCancellaTweenSimili();
}

void ControllerGiardino::EvidenziaPulsante(UiImage& pulsante) {
    VibrationManager::Instance()->VibraLight();
    Play(suonoClick);
    // All go white first, then the chosen one black; the other way round its mark would be lost.
    ColoraPulsanti(Colors::white);
    pulsante.color = Colors::black;
    selettore->SetPosition(pulsante.Owner().Position());
}

void ControllerGiardino::ColoraPulsanti(Color colore) {
    for (const auto& pulsante : {bottoneFiore, bottoneErba, bottoneForbici, bottoneTocca})
        pulsante->color = colore;
}

}  // namespace Toys::Giardino
