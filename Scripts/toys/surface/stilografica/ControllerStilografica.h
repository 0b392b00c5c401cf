#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Tween.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Stilografica {

/// A fountain pen that glides to the finger and writes over a guide letter in the chosen ink.
class ControllerStilografica : public Component {
public:
    /// How fast the pen catches up with the finger, in shares of the way a second; 10 lags a
    /// little, like a hand.
    float velocitaLerp = 10;
    /// Seconds: the pen's flight to where the finger lands, and the pause before it inks.
    float durataAvvicinamento = 0.05f;
    /// Degrees between two successive strokes' directions beyond which the nib scratches.
    float angoloGraffio = 45;
    /// Seconds over which the ink's time of writing is told apart; past it new ink looks dry.
    float periodoInchiostro = 300;

    std::vector<Color> coloriInchiostro;
    int letteraIndice = 0;
    std::string listaLettere;
    Handle<TextRenderer> scrittaLettera;
    MaterialPtr materialeCarta;
    /// The nib's point, which the trail follows.
    Handle<Object> pennelloTransform;
    Handle<Object> pivotPennaInterno;
    Handle<TrailRenderer> pennelloScia;
    /// Only their rotations count: the pen leaning into a stroke, and at rest.
    Handle<Object> direzionePremuto, direzioneNormale;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Clips suoniPennello;
    /// For the buttons: a drop of the new ink, and the sheet.
    Clips suonoInchiostro, suoniFoglio;
    Handle<Touchable> triggerTouchable;
    Handle<UiImage> coloreSelezionatoImmagine;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnBeginDrag(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    void CambiaColore();
    void CambiaLettera(int passo);
    /// The buttons, which also sound.
    void PremiColore();
    void Precedente() { Sfoglia(-1); }
    void Successiva() { Sfoglia(+1); }
    void PremiCancella();
    void CancellaTela();
    void SetCanTap(bool valore);

    Color ColoreSelezionato() const { return coloreSelezionato; }
    int ColoreSelezionatoIndice() const { return coloreSelezionatoIndice; }
    bool IsToccoGiu() const { return toccoGiu; }
    bool CanTap() const { return canTap; }
    Vec3 PosizioneInizialePenna() const { return posizioneInizialePenna; }

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Avvio();
    void Sfoglia(int passo);
    void Inclina(const Handle<Object>& posa);
    void Graffia();
    /// The mask's green: when the ink was written, for the paper to dry it.
    void AggiornaOrologio();

    Color coloreSelezionato;
    int coloreSelezionatoIndice = 0;
    bool toccoGiu = false;
    bool canTap = false;
    bool inizializzato = false;
    bool avviato = false;
    TweenHandle tweenInclinazione;
    TweenHandle tweenAvvicinamento;
    Vec3 direzionePrecedente{0};
    Vec3 posizioneInizialePenna{0};
    /// The touch that pressed the paper; keep and drag from any other are ignored.
    ToccoPtr dito;
    /// The press's steps still to come; the release stops them.
    RoutineHandle avvicinamento;
    /// Scaled seconds: when the sheet was last cleared, and since then when the pen last inked.
    double inizioFoglio = 0;
    double ultimoInchiostro = -1e9;
};

}  // namespace Toys::Stilografica
