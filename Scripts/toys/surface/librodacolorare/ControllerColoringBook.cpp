/*
 * Runs painting, the choice of colour and tool, and page changes. A touch moves an unseen brush
 * whose trail makes the stroke, while a visible tool copies its position each frame. Cups and tool
 * buttons change the state that the next stroke uses: a colour, whose alpha tells paint from
 * eraser, and the width and model of the tool. Page buttons start a coroutine that flies the page
 * out, changes it unseen and brings it back; isUscendoTela holds during the flight and turns away
 * new strokes and further page buttons.
 */
#include "Scripts/toys/surface/librodacolorare/ControllerColoringBook.h"

#include "Engine/render/Camera.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::LibroDaColorare {
namespace {

constexpr int primoDisegno = 3;
constexpr Vec3 scalaNascosto{0, 1, 0};
/// Seconds that the page takes to fly one way, and its scale off the screen.
constexpr float durataVolo = 0.25f;
constexpr float scalaFuori = 0.4f;

}  // namespace

// The page's resting place has to be read before the coroutine moves the page, and the first
// colour set before a tool is chosen, since choosing a tool sends that colour to the materials.
void ControllerColoringBook::OnStart() {
    areaPennello.Aggiorna();
    posizioneTelaIniziale = tela->Position();
    meshPennello->SetLocalScale(scalaNascosto);
    ColoraCoppette();
    colorePennello = coloriDisponibili[0];
    PrendiPennelloGrande();
    Run(TelaCoroutine(nullptr, false, false));
    CambiaDisegno(primoDisegno);
}

void ControllerColoringBook::Inizializza(const RenderTexturePtr& splatmap) {
    materialeTela->Set("_Splatmap", splatmap);
}

// Painting

void ControllerColoringBook::OnPress(Tocco& tocco) {
    if (isUscendoTela) return;
    if (areaPennello.IsPositionInside(tocco.posizioneWorld)) {
        pennello->SetPosition(tocco.posizioneWorld);
        Play(suoniPennelloAppoggiato, 1, 0, 0.3f);
        isPressed = true;
    }
    ScalaPennello(Vec3(1));
    // Emptied after the brush has moved, so that no line joins the end of the last stroke to this
    // one.
    trailPennello->Clear();
    pennello->SetActive(true);
}

void ControllerColoringBook::OnKeep(Tocco& tocco) {
    if (isUscendoTela || !isPressed || !tocco.oggettoPremuto) return;
    if (areaPennello.IsPositionInside(tocco.posizioneWorld))
        pennello->SetPosition(tocco.posizioneWorld);
}

// Unlike the press and the drag, this doesn't test for the page's flight: a stroke cut short by a
// page button must still put the brush away.
void ControllerColoringBook::OnRelease(Tocco&) {
    isPressed = false;
    ScalaPennello(scalaNascosto);
    pennello->SetActive(false);
    trailPennello->Clear();
}

// The running tween is dropped first, or a quick tap would leave growing and shrinking to fight
// over the same scale.
void ControllerColoringBook::ScalaPennello(Vec3 scala) {
    MirvoTween::Cancella(pennelloScala);
    pennelloScala = MirvoTween::Scala(meshPennello, scala, 0.1f);
}

void ControllerColoringBook::OnFrame() {
    pennelloInUsoTrans->SetPosition(pennello->Position())
        .LookAt(centroRotazionePennello->Position());
}

void ControllerColoringBook::OnLateFrame() {
    // The shadow hangs from the tool and would lean with it, so its world rotation is set again
    // once OnFrame has turned the tool.
    ombraPennello->SetRotation(rotazioneOmbraPennello->Rotation());
    AdattaPannello();
}

// Colours

void ControllerColoringBook::OnDragPannello(Tocco& tocco) {
    if (!isDragginPannello) return;
    Vec3 posizione = pannelloColori->Position();
    posizione.x = Clamp(posizione.x + tocco.deltaPosizioneWorld.x, -corsaPannello, corsaPannello);
    pannelloColori->SetPosition(posizione);
}

// Casts rays through the window's two sides, at the height where the tray appears, onto the level
// plane of the tray; the distance between the hits is the width in view. With a tray of 14.24, a
// view of 6.1 and margins of 0.15, the room is 5.8 and the slide (14.24 - 5.8) / 2 = 4.22 either
// way.
void ControllerColoringBook::AdattaPannello() {
    const Handle<Camera> telecamera = Camera::Main();
    if (!telecamera || telecamera->Aspect() == aspettoPannello) return;
    aspettoPannello = telecamera->Aspect();

    Vec3 posizione = pannelloColori->Position();
    const Vec3 mezzo(0, posizione.y, posizione.z);
    const float yVista = telecamera->WorldToViewport(mezzo).y;
    const auto lato = [&](float xVista) {
        return telecamera->ViewportRay({xVista, yVista})
            .HitPlane(mezzo, Axis::up)
            .value_or(mezzo)
            .x;
    };
    const float larghezza = lato(1) - lato(0) - 2 * marginePannello;
    // The same share of the slide as before, and at first the end with the first cups.
    const float quota = corsaPannello > 0 ? posizione.x / corsaPannello : 1;
    // A tray that fits gets a slide of 0, which centres it; the next fit then starts again from a
    // share of 1.
    corsaPannello = std::max(0.0f, (lunghezzaPannello - larghezza) / 2);
    posizione.x = quota * corsaPannello;
    pannelloColori->SetPosition(posizione);
}

void ControllerColoringBook::ColoraCoppette() {
    for (size_t i = 0; i < coppette.size(); ++i) {
        coppette[i]->temperaMesh->materials = {materialeBaseTempere};
        coppette[i]->ColoraContenuto(coloriDisponibili[i]);
    }
}

void ControllerColoringBook::CoppettaPremuta(const CoppettaTempera& coppetta) {
    colorePennello = coppetta.colore;
    Play(suonoTemperaPremuta, 1, 0.1f);
    CambiaColorePennello();
    if (isUsandoGomma) PrendiPennelloPiccolo();
}

// The stroke takes the alpha as it is, 0 for the eraser, but the bristles are kept opaque.
void ControllerColoringBook::CambiaColorePennello() {
    materialeDisegno->Set(coloreAttivo, colorePennello);
    materialeSetole->SetColor(colorePennello.WithAlpha(1));
}

// Tools

void ControllerColoringBook::PrendiPennelloGrande() {
    CambiaStrumento(*pennelloGrande, puntaPennelloGrande, pennelloGrandeModello);
    SetUsandoGomma(false);
}

void ControllerColoringBook::PrendiPennelloPiccolo() {
    CambiaStrumento(*pennelloPiccolo, puntaPennelloPiccolo, pennelloPiccoloModello);
    SetUsandoGomma(false);
}

void ControllerColoringBook::PrendiGomma() {
    CambiaStrumento(*gomma, puntaGomma, gommaModello);
    SetUsandoGomma(true);
}

// Erasing is painting with alpha 0: the red, green and blue stay, so going back to a brush brings
// back the last colour.
void ControllerColoringBook::SetUsandoGomma(bool valore) {
    isUsandoGomma = valore;
    colorePennello.a = valore ? 0 : 1;
    CambiaColorePennello();
}

void ControllerColoringBook::CambiaStrumento(Object& bottone, float punta, const MeshPtr& modello) {
    MirvoTween::MuoviZ(selettorePennello, bottone.Position().z, 0.08f).SetCancellaTweenSimili();
    MirvoTween::Punch(bottone, 1.1f, 1, 0.15f);
    Play(suoniStrumento, 1, 0.1f, 0.5f);
    trailPennello->width = punta;
    pennello->SetLocalScale(punta);
    pennelloMeshFilter->mesh = modello;
}

// Pages

void ControllerColoringBook::PremiElimina() {
    if (!isUscendoTela) Run(TelaCoroutine(&ControllerColoringBook::EliminaDisegno, true, false));
}

void ControllerColoringBook::PremiSuccessivo() {
    if (!isUscendoTela) Run(TelaCoroutine(&ControllerColoringBook::DisegnoSuccessivo, true, true));
}

void ControllerColoringBook::PremiPrecente() {
    if (!isUscendoTela) Run(TelaCoroutine(&ControllerColoringBook::DisegnoPrecedente, true, false));
}

void ControllerColoringBook::DisegnoSuccessivo() {
    CambiaDisegno((disegnoAttuale + 1) % std::ssize(disegni));
}

void ControllerColoringBook::DisegnoPrecedente() {
    // Adding the size first keeps the remainder from going negative: with 6 drawings, 0 leads to
    // (0 + 6 - 1) % 6 = 5.
    CambiaDisegno((disegnoAttuale + std::ssize(disegni) - 1) % std::ssize(disegni));
}

void ControllerColoringBook::CambiaDisegno(int indice) {
    disegnoAttuale = indice;
    meshFilterDisegno->mesh = disegni[indice];
    EliminaDisegno();
}

void ControllerColoringBook::MuoviTela(Vec3 posizione, Quat rotazione, float scala,
                                       const Curve& curva) {
    MirvoTween::Muovi(tela, posizione, durataVolo).SetCurva(curva);
    MirvoTween::Ruota(tela, rotazione, durataVolo).SetCurva(curva);
    MirvoTween::Scala(tela, scala, durataVolo).SetCurva(curva);
    Play(suoniPagina, 1, 0.1f, 0.5f);
}

Routine ControllerColoringBook::TelaCoroutine(Azione azione, bool esce, bool alContrario) {
    const Handle<Object> uscita = alContrario ? posizioneTelaDentro : posizioneTelaFuori;
    const Handle<Object> entrata = alContrario ? posizioneTelaFuori : posizioneTelaDentro;

    isUscendoTela = true;
    if (esce) {
        MuoviTela(uscita->Position(), uscita->Rotation(), scalaFuori,
                  CurvaAnimazione::Esponenziale());
        // The extra tenth of a second lets the flight out end before the page is put down on the
        // other side, or the old tweens could still pull at it.
        co_await Seconds(durataVolo + 0.1f);
    }
    if (azione) (this->*azione)();
    tela->SetPosition(entrata->Position())
        .SetRotation(entrata->Rotation())
        .SetLocalScale(scalaFuori);
    MuoviTela(posizioneTelaIniziale, Quat(), 1, CurvaAnimazione::Logaritmica());
    co_await Seconds(durataVolo);
    isUscendoTela = false;
}

}  // namespace Toys::LibroDaColorare
