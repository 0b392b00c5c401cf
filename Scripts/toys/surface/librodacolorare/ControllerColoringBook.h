#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/surface/common/Pittura.h"
#include "Scripts/toys/surface/librodacolorare/CoppettaTempera.h"

namespace Toys::LibroDaColorare {

/// Paints a line drawing with the chosen tool and colour, and flies the page out and back to wipe
/// it or to show another.
class ControllerColoringBook : public Component {
public:
    /// One for each cup, at least; the brush starts with the first.
    std::vector<Color> coloriDisponibili;
    /// The width of each tool's stroke, in world units.
    float puntaPennelloPiccolo = 0.3f;
    float puntaPennelloGrande = 0.6f;
    float puntaGomma = 0.45f;

    // The page

    /// At least four: the book opens at the fourth.
    std::vector<MeshPtr> disegni;
    Handle<MeshRenderer> meshFilterDisegno;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Handle<Object> tela;
    /// Poses off the screen, on either side.
    Handle<Object> posizioneTelaFuori, posizioneTelaDentro;
    Box areaPennello;
    /// The page, which shows the mask, and the pass that adds strokes to it.
    MaterialPtr materialeTela, materialeDisegno;

    // The colours

    /// The tray of cups, centred on x = 0. Where it is longer than the window is wide, a finger
    /// slides it sideways.
    Handle<Object> pannelloColori;
    /// In world units; about 14.
    float lunghezzaPannello = 0;
    /// The least room left between the tray's ends and the window's sides; about 0.15.
    float marginePannello = 0;
    std::vector<Handle<CoppettaTempera>> coppette;
    MaterialPtr materialeBaseTempere;

    // The tools

    /// The unseen brush, active while it paints, and scaled to the width of its stroke.
    Handle<Object> pennello;
    Handle<TrailRenderer> trailPennello;
    /// The tool in the hand, and the point that it leans towards.
    Handle<Object> pennelloInUsoTrans, centroRotazionePennello;
    /// Its model, which is thinned to nothing between strokes.
    Handle<Object> meshPennello;
    Handle<MeshRenderer> pennelloMeshFilter;
    MeshPtr pennelloGrandeModello, pennelloPiccoloModello, gommaModello;
    /// The wet bristles, which show the colour in use.
    MaterialPtr materialeSetole;
    Handle<Object> ombraPennello, rotazioneOmbraPennello;
    /// The tools on the table, and the mat that lies under the chosen one.
    Handle<Object> pennelloPiccolo, gomma, pennelloGrande, selettorePennello;

    Clips suoniPennelloAppoggiato, suonoTemperaPremuta, suoniStrumento, suoniPagina;

    int disegnoAttuale = 0;
    Color colorePennello;
    bool isUsandoGomma = false;
    bool isPressed = false;
    bool isDragginPannello = false;
    bool isUscendoTela = false;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    void OnBeginDragPannello(Tocco&) { isDragginPannello = true; }
    void OnDragPannello(Tocco& tocco);
    void OnReleaseDragPannello(Tocco&) { isDragginPannello = false; }
    /// How far the tray may slide either way of the middle, at the window's present shape.
    float CorsaPannello() const { return corsaPannello; }
    void ColoraCoppette();
    void CoppettaPremuta(const CoppettaTempera& coppetta);
    void CambiaColorePennello();

    void PrendiPennelloGrande();
    void PrendiPennelloPiccolo();
    void PrendiGomma();
    void CambiaStrumento(Object& bottone, float punta, const MeshPtr& modello);

    void PremiElimina();
    void PremiSuccessivo();
    void PremiPrecente();
    void DisegnoSuccessivo();
    void DisegnoPrecedente();
    void CambiaDisegno(int indice);
    void EliminaDisegno() { scriptCheDisegna->Resetta(); }

private:
    using Azione = void (ControllerColoringBook::*)();

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Fits the tray's slide to the width that the window shows at its depth.
    void AdattaPannello();
    void SetUsandoGomma(bool valore);
    void ScalaPennello(Vec3 scala);
    void MuoviTela(Vec3 posizione, Quat rotazione, float scala, const Curve& curva);
    /// Does `azione`, if there is one, while the page is off the screen.
    Routine TelaCoroutine(Azione azione, bool esce, bool alContrario);

    TweenHandle pennelloScala;
    Vec3 posizioneTelaIniziale;
    float corsaPannello = 0;
    /// The camera's aspect that the slide was fitted to; none yet at 0.
    float aspettoPannello = 0;
};

}  // namespace Toys::LibroDaColorare
