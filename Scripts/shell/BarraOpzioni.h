#pragma once

#include <vector>

#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Shell {

using namespace MirvoFramework;

class Controller;

enum class TipoIconaBarraOpzioni { Vibrazione, Suono, VisualizzatoreTocchi, Share };

/// One switch or action of the options bar.
class IconaBarraOpzioni : public Component {
public:
    TipoIconaBarraOpzioni tipoIcona{};
    Handle<Transizione> transizione;
    /// The picture that is tinted.
    Handle<UiImage> sprite;
    /// The bar overwrites both with its own.
    Color coloreAccesa;
    Color coloreSpenta;

    void Entra() { transizione->Appari(); }
    void Esci() { transizione->Scompari(true); }
    void SetAccesa(bool valore) { sprite->color = valore ? coloreAccesa : coloreSpenta; }
    void SetAttiva(bool /*valore*/) {}
};

/// The button in the corner of every toy, and the strip of options that it unfolds.
class BarraOpzioni : public Component {
public:
    /// The room that an icon takes along the strip, in canvas units.
    static constexpr float passoIcone = 50;

    /// Seconds that the strip takes to grow or shrink.
    float velocitaComparsaBarra = 0.18f;
    Color coloreIconaAccesa;
    Color coloreIconaSpenta;
    /// Real seconds without a press after which the bar folds up.
    float tempoChiusura = 3;
    float timerChiusura = 0;

    Handle<Transizione> iconaChiudi;
    Handle<Transizione> iconaOpzioni;
    /// Laid out at its full length.
    Handle<UiRect> sfondoBarraOpzioni;
    Handle<UiImage> sfondoBarraOpzioniImage;
    /// In the order in which they come into view.
    std::vector<Handle<IconaBarraOpzioni>> listaIcone;

    /// While set, every button but home is ignored.
    bool isAnimando = false;
    bool isMenuAperto = false;

    /// Once, at start-up: applies the controller's switches and leaves the bar closed.
    void Inizializza(Controller& proprietario);
    void ImpostaStato();
    /// Close and open the bar at once.
    void Disattiva();
    void Attiva();
    /// Open and close it with an animation, unless one is running.
    void EntraMenu();
    void EsciMenu();

    Handle<IconaBarraOpzioni> TrovaIcona(TipoIconaBarraOpzioni tipoIcona) const;
    void SetIconaAccesa(TipoIconaBarraOpzioni icona, bool valore);

    void BottoneOpzioniPremuto();
    void BottoneChiudiOpzioniPremuto();
    void BottoneSuonoPremuto();
    void BottoneVibrazionePremuto();
    void BottoneVisualizzatoreToccoPremuto();
    void BottoneSharePremuto();
    void BottoneHomePremuto();

private:
    void OnEnable() override;
    void OnFrame() override;

    /// False during an animation; otherwise keeps the bar open a while longer.
    bool AccettaPressione();
    void Mostra(bool aperta);
    Routine Apri();
    Routine Chiudi();
    Tween& AnimaSfondo(float lunghezzaDa, float lunghezzaA, Color colore);

    float lunghezzaInizialeBarraDiSfondo = 0;
    float larghezzaInizialeBarraDiSfondo = 0;
    Color coloreSfondoBarraOpzioniIniziale;
    Handle<Controller> controller;
};

}  // namespace Shell
