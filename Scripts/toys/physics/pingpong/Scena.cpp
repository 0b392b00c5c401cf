#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Scripts/toys/physics/pingpong/Modelli.h"
#include "Scripts/toys/physics/pingpong/Ombra.h"
#include "Scripts/toys/physics/pingpong/PallinaPingPong.h"
#include "Scripts/toys/physics/pingpong/PosaFluida.h"

namespace Toys::PingPong {
namespace {

using Modelli::pavimento;
using Modelli::piano;

constexpr int layerCollisori = Layers::firstFree;
constexpr float fondo = piano.y / 2;
constexpr float fineCampo = fondo + 8;
constexpr float altezzaRacchette = 1.9f;

void Sala(Object& root) {
    // The score stand at the far end is a counter, so it is kept in view too.
    const Stage stage =
        AddStage(root, {.area = {{-5, pavimento, -10.5f}, {5, 4.9f, fineCampo + 1.4f}},
                        .pitch = 32,
                        .fieldOfView = 36,
                        .fill = {0.88f, 0.8f},
                        .color = Color::Hex(0xDCA684)});
    stage.backdrop->materials = {Modelli::MaterialePavimento()};
    stage.light.shadowBounds = {{-13, pavimento - 1, -16}, {13, 5, 18}};
    stage.light.shadowSoftness = 1.1f;
    stage.light.shadowStrength = 0.7f;
}

void RendiCollisore(Object& oggetto, TipoCollisore tipo, Vec3 misure, Vec3 centro) {
    oggetto.SetLayer(layerCollisori).Add<BoxCollider>(misure, centro).SetTrigger();
    oggetto.Add<Collisore>(tipo);
}

void Tavolo(Object& root) {
    Object& tavolo = root.AddChild("Tavolo");
    Modelli::Tavolo(tavolo);
    // A little narrow, so that a ball which only brushes the side is out.
    RendiCollisore(tavolo, TipoCollisore::Tavolo, {piano.x - 0.4f, 1, piano.y}, {0, -0.5f, 0});
}

Racchetta& RacchettaSud(Object& root) {
    Object& oggetto = root.AddChild("RacchettaSud", {1.6f, altezzaRacchette, -fondo - 1.4f});
    Racchetta& racchetta = oggetto.Add<Racchetta>();
    racchetta.altezzaRacchetta = altezzaRacchette;
    racchetta.velocitaLerpMesh = 6;
    // Leaning, it shows its face and its handle clears the table.
    racchetta.meshRacchetta = oggetto.AddChild("Polso")
                                  .SetLocalEuler({38, 0, 0})
                                  .AddChild("Mesh")
                                  .SetLocalEuler({0, 0, 180});
    Modelli::Racchetta(*racchetta.meshRacchetta, Modelli::gommaSud).SetLocalEuler({0, 0, 180});
    // Deep, so that a fast swing and a fast ball cannot pass each other between two steps.
    RendiCollisore(oggetto, TipoCollisore::RacchettaSud, {2.6f, 3, 2}, {0, 0, -0.7f});

    Touchable& campo = PianoDiTocco(root, {}, Axis::up);
    campo.tocchiMassimiConsentiti = 1;
    campo.eventiTocco.onKeep.Bind(racchetta, &Racchetta::OnKeep);
    campo.eventiTocco.onRelease.Bind(racchetta, &Racchetta::OnRelease);
    return racchetta;
}

Racchetta& RacchettaNord(Object& root) {
    Object& oggetto = root.AddChild("RacchettaNord", {0, altezzaRacchette, fondo + 0.4f});
    Racchetta& racchetta = oggetto.Add<Racchetta>();
    racchetta.CPU = true;
    Object& polso = oggetto.AddChild("Polso").SetLocalEuler({12, 0, 0});
    polso.Add<PosaFluida>();
    racchetta.meshRacchetta = Modelli::Racchetta(polso, Modelli::gommaNord);
    RendiCollisore(oggetto, TipoCollisore::RacchettaNord, {1.8f, 3.4f, 1.4f}, {0, -0.2f, 0.6f});
    return racchetta;
}

void Scia(Object& pallina) {
    auto& scia = pallina.Add<TrailRenderer>(2 * Modelli::raggioPallina,
                                            Material::Unlit({}, Pictures::SoftStroke()));
    scia.lifetime = 0.22f;
    scia.widthAlong = Curve::Linear({{0, 1}, {1, 0.2f}});
    scia.startColor = Colors::white.WithAlpha(0.6f);
    scia.endColor = Colors::white.WithAlpha(0);
}

void Voli(Object& root, PallinaPingPong& pallina) {
    pallina.bezierPuntoIniziale = root.AddChild("PuntoIniziale");
    pallina.bezierManigliaPuntoIniziale = root.AddChild("ManigliaIniziale");
    pallina.bezierManigliaPuntoFinale = root.AddChild("ManigliaFinale");
    pallina.bezierPuntoFinale = root.AddChild("PuntoFinale");
    // A flight ends straight down, so it aims under the table to meet it at a slant.
    pallina.puntoCentraleCampoNord = root.AddChild("CentroNord", {0, -2, 6});
    pallina.puntoCentraleCampoSud = root.AddChild("CentroSud", {0, -2, -5.4f});
    pallina.altezzaArco = 3.4f;
    pallina.modificatoreDirezione = 6.2f;
    pallina.coefficienteRimbalzo = 14;
    pallina.coordinataPavimento = pavimento + 0.1f;
    // The curve is slowest at its ends; this evens the ball's pace.
    pallina.curvaAnimazione = {{{0, 0, 1.5f, 1.5f}, {1, 1, 1.5f, 1.5f}}};
}

PallinaPingPong& Pallina(Object& root) {
    const Vec3 servizio(0, 1.5f, 2 - fondo);
    Object& oggetto = root.AddChild("Pallina", servizio);
    auto& pallina = oggetto.Add<PallinaPingPong>();
    pallina.meshPallina = Modelli::Pallina(oggetto);
    pallina.meshPallina->Add<PosaFluida>();
    Scia(*pallina.meshPallina);
    Ombra& ombra = Modelli::OmbraPallina(root).Add<Ombra>();
    ombra.pallina = pallina.meshPallina;
    ombra.tavolo = piano;
    ombra.pavimento = pavimento;
    ombra.larghezza = 2.6f * Modelli::raggioPallina;
    Voli(root, pallina);
    pallina.posizioneServizioSUD = root.AddChild("Servizio", servizio);
    pallina.layerMaskCollisori = LayerBit(layerCollisori);
    // Bright hollow tocks and duller pocks, drawn at random for every contact.
    pallina.suoniPallina = Modelli::Colpi();
    std::ranges::copy(Modelli::Rimbalzi(), std::back_inserter(pallina.suoniPallina));
    pallina.suonoPunto = Modelli::Motivo(76, 79, 84);
    pallina.suonoPerso = Modelli::Motivo(67, 64, 60);
    return pallina;
}

void Costruisci(Object& root) {
    root.Add<PingPong>();
    Sala(root);
    PallinaPingPong& pallina = Pallina(root);
    // Before the table: of two things that the ball touches at once, it minds the older.
    pallina.racchettaSud = RacchettaSud(root);
    pallina.racchettaNord = RacchettaNord(root);
    pallina.racchettaSud->pallina = pallina.racchettaNord->pallina = pallina;
    Tavolo(root);
    pallina.scrittaPunti =
        Modelli::Segnapunti(root.AddChild("Segnapunti", {0, pavimento, fineCampo})).punteggio;
}

const Giocattolo giocattolo({.nome = "PingPong", .titolo = "Ping-pong", .ordine = 440}, Costruisci);

}  // namespace
}  // namespace Toys::PingPong
