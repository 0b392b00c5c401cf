#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Muovi.h"
#include "MirvoFramework/tween/Pendolo.h"

namespace Toys::MacchinaDaScrivere {

using namespace Engine;
using namespace MirvoFramework;

/// The machine: feeds a sheet, types on it line by line, and holds the finished page up to be read.
class ControllerTypewriter : public Component {
public:
    int righeMassime = 13;
    int numeroCaratteriSuUnaRiga = 10;
    /// How far the sheet rises for each line, in the carriage's units.
    float interlinea = 0.2f;
    /// The length that each line break adds to `scritta`.
    int lunghezzaCarattereInterruzione = 1;

    /// The carriage, and the roller that turns in it.
    Handle<Object> rullo, meshRullo;
    /// The part of the sheet that has come round the roller, and the part still behind it.
    Handle<Object> foglioDavanti, foglioDietro;
    Handle<TextRenderer> scrittaSulFoglio;
    /// The large page that shows the finished text, over a dimmer that catches every touch.
    Handle<Object> foglioScritto;
    Handle<TextRenderer> scrittaFoglioScritto;
    Handle<SpriteRenderer> occluder;
    Handle<BoxCollider> occluderCollider;
    Handle<Muovi> nastro;
    std::vector<Handle<Pendolo>> martelletti;

    /// Markers, each a sibling of what it places.
    Handle<Object> posizioneRulloIniziale, posizioneRulloFinale, posizioneRulloCentrale;
    Handle<Object> posizioneFoglioDietroSopra, posizioneFoglioDietroNascosto,
        posizioneFoglioDietroInserito;
    Handle<Object> posizioneFoglioDavantiNascosto, posizioneFoglioDavantiInserito,
        posizioneFoglioDavantiSopra;
    Handle<Object> posizioneFoglioScrittoSopra, posizioneFoglioScrittoMostrato;

    Clips suonoSpazio, suonoReturn, suonoTastoPremuto;
    /// A sheet being fed in, and one being drawn out or put away.
    ClipPtr paginaGirata;
    Clips suoniFruscio;

    /// What is on the sheet, line breaks included.
    std::string scritta;
    /// Keys and sheet commands are dropped while something moves or the page is shown.
    bool isOccupato = false;

    /// "\n" is a carriage return.
    void TastoPremuto(const std::string& testo);
    void ShiftPremuto();
    void ShiftLasciato() { shiftAttivo = false; }
    void OnTap(Tocco&) { TogliFoglio(); }
    void OnBeginDrag(Tocco& tocco);

    void InserisciFoglio();
    void TogliFoglio();
    void MostraFoglioScritto();
    void NascondiFoglioScritto();

private:
    void OnStart() override;

    void Batti(const std::string& testo);
    void CompletaRiga();
    void AvanzaRiga();
    void Cancella();

    Routine TastoPremutoCoroutine(std::string testo);
    Routine InserisciFoglioCoroutine();
    Routine TogliFoglioCoroutine();
    Routine MostraFoglioScrittoCoroutine();
    Routine NascondiFoglioScrittoCoroutine();

    int interruzioniRiga = 0;
    bool shiftAttivo = false;
    /// The finished page is on its way in, or on its way out.
    bool isFoglioMostrato = false, isFoglioInUscita = false;
};

}  // namespace Toys::MacchinaDaScrivere
