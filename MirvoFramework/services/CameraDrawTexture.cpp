/*
 * Gathers what a camera draws into a lasting output texture and measures the result. `Inizializza`
 * settles the size, makes the textures, hands them to the material and listens to the camera; from
 * then on `Accumula` applies the material to the output each time the camera's target is ready.
 * The measures share one small copy of the output, which is read again only when it is out of
 * date.
 */
#include "MirvoFramework/services/CameraDrawTexture.h"

#include "Engine/platform/Screen.h"
#include "MirvoFramework/core/Colori.h"
#include "MirvoFramework/core/Oggetti.h"

namespace MirvoFramework {
namespace {

constexpr std::string_view proprietaCamera = "_RenderTextureCamera";
constexpr std::string_view proprietaOutput = "_RenderTextureOutput";

/// Each channel 0..255.
Vec4 Media(const std::vector<Pixel>& pixels) {
    Vec4 somma;
    for (const Pixel& pixel : pixels) somma += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    // An empty list returns the bare sum, which avoids a division by zero.
    return pixels.empty() ? somma : somma / float(pixels.size());
}

}  // namespace

void CameraDrawTexture::OnStart() {
    if (onStart) Inizializza();
}

void CameraDrawTexture::Inizializza(int larghezza, int altezza) {
    width = larghezza;
    height = altezza;
    Inizializza();
}

void CameraDrawTexture::Inizializza() {
    Resetta();
    // Must come before the fitting to the camera: with `autoResize` it only lowers
    // `dimensioneMassima`, from which the next step derives width and height.
    if (limitaDimensioneMassimaPerDevice) LimitaAlloSchermo();
    if (autoResize) AdattaAllaTelecamera();

    Camera& telecamera = *telecameraCheDisegna;
    const auto crea = [&](Filter filtro, bool dueBuffer) {
        return RenderTexture::Create({width, height},
                                     {formatoRenderTexture, usaDepthBuffer, dueBuffer, {filtro}});
    };
    // A target that is kept has its own size; only the output is sure to follow `width` and
    // `height`.
    if (creaAtRuntime || !telecamera.target) telecamera.target = crea(modalitaFiltro, false);
    stato->renderTextureCamera = telecamera.target;
    stato->renderTextureOutput = crea(modalitaFiltroOutput, doubleBufferedOutput);
    materialeSuCuiDisegnare->Set(proprietaCamera, stato->renderTextureCamera)
        .Set(proprietaOutput, stato->renderTextureOutput);

    // Drops the listener of an earlier set-up; otherwise each further `Inizializza` would add
    // another run of the pass per frame.
    telecamera.onTargetReady.Unlisten(stato->ascolto);
    stato->ascolto = telecamera.onTargetReady.Listen(*this, &CameraDrawTexture::Accumula);
    eventoInizializzato(stato->renderTextureOutput);
    // Brushes that their toy has not yet put away leave marks in the first frame.
    InvokeNextFrame(*this, [this] { Resetta(); });
}

void CameraDrawTexture::OnDestroy() {
    if (!IsInizializzato()) return;
    // The material is shared and may outlive this component, so it must not go on holding the
    // textures.
    materialeSuCuiDisegnare->Set(proprietaCamera, TexturePtr()).Set(proprietaOutput, TexturePtr());
    if (!telecameraCheDisegna) return;
    // Without a target it would draw the brushes on the screen.
    telecameraCheDisegna->SetEnabled(false);
    telecameraCheDisegna->target = nullptr;
}

void CameraDrawTexture::LimitaAlloSchermo() {
    // Compares like with like: the screen's width for a wide camera, its height for a tall or
    // square one.
    const int limite = telecameraCheDisegna->Aspect() > 1 ? Screen::Size().x : Screen::Size().y;
    if (autoResize) {
        dimensioneMassima = Clamp(dimensioneMassima, 0, limite);
    } else if (std::max(width, height) > limite) {
        // Keeps the proportions: 2048 x 1024 under a limit of 1920 becomes 1920 x 960. The lower
        // bound of 1 guards against a height of zero.
        SetLatoLungo(limite, float(width) / std::max(height, 1));
    }
}

void CameraDrawTexture::AdattaAllaTelecamera() {
    ResizeQuadTexture();
    SetLatoLungo(dimensioneMassima, telecameraCheDisegna->Aspect());
}

// `rapporto` is width over height, and the shorter side is cut to whole pixels: 1024 with a ratio
// of 2 gives 1024 x 512, with 0.5 it gives 512 x 1024.
void CameraDrawTexture::SetLatoLungo(int lato, float rapporto) {
    width = rapporto > 1 ? lato : static_cast<int>(lato * rapporto);
    height = rapporto > 1 ? static_cast<int>(lato / rapporto) : lato;
}

void CameraDrawTexture::ResizeQuadTexture() {
    if (!quadTela) return;
    const float altezza = quadTela->LocalScale().y;
    // The height is the fixed side: a quad 2 high under an aspect of 1.5 becomes 3 wide.
    quadTela->SetLocalScale({altezza * telecameraCheDisegna->Aspect(), altezza, 1});
}

CameraDrawTexture::Ingressi CameraDrawTexture::IngressiAttuali() const {
    return {stato->renderTextureCamera->Revision(), stato->renderTextureOutput->Revision(),
            materialeSuCuiDisegnare->BatchKey()};
}

void CameraDrawTexture::Accumula() {
    if (!IsLive()) return;
    if (passaggioIdempotente && IngressiAttuali() == stato->dopoUltimoPassaggio) return;
    for (int i = 0; i < (passaggioIdempotente ? 1 : 2); ++i)
        stato->renderTextureOutput->Apply(*materialeSuCuiDisegnare);
    // Taken after the pass, because the pass itself changes the output; an earlier reading would
    // make the next frame look like new input.
    stato->dopoUltimoPassaggio = IngressiAttuali();
}

void CameraDrawTexture::Resetta() {
    if (IsInizializzato()) stato->renderTextureOutput->Clear();
}

const Image& CameraDrawTexture::CopiaRenderTextureInTextureControllo() {
    const RenderTexturePtr& output = stato->renderTextureOutput;
    Image& controllo = stato->textureControlloColore;
    if (!output) return controllo;
    // Several measures of an unchanged output cost a single read. A changed control size also
    // forces a new one.
    if (stato->revisioneControllata != output->Revision() ||
        controllo.size != risoluzioneControlliPercentuale) {
        // Shrinking first keeps the read small: 32 x 32 is 1024 pixels, whatever the size of the
        // output.
        const RenderTexturePtr ridotta = RenderTexture::Create(risoluzioneControlliPercentuale);
        ridotta->CopyFrom(output);
        controllo = ridotta->Read();
        stato->revisioneControllata = output->Revision();
    }
    return controllo;
}

float CameraDrawTexture::AverageColor(const std::vector<Pixel>& pixels) {
    const Vec4 media = Media(pixels);
    return (media.r + media.g + media.b) / 3;
}

float CameraDrawTexture::PercentualeNero() {
    // Alpha plays no part, so a cleared surface counts as black. Half white and half black gives
    // 127.5 / 255 = 0.5.
    return AverageColor(CopiaRenderTextureInTextureControllo().pixels) / 255;
}

Color CameraDrawTexture::PercentualeCanaleRGBA() {
    return Color::FromVector(Media(CopiaRenderTextureInTextureControllo().pixels) / 255.0f);
}

float CameraDrawTexture::PercentualeColore(Color colore, float tolleranza, bool ancheAlfa) {
    const std::vector<Pixel>& pixels = CopiaRenderTextureInTextureControllo().pixels;
    const auto uguali = std::ranges::count_if(pixels, [&](Pixel pixel) {
        return IsUguale(ToColor(pixel), colore, tolleranza, ancheAlfa);
    });
    // 256 matching pixels out of 1024 give 0.25; without pixels the share is 0.
    return pixels.empty() ? 0 : float(uguali) / pixels.size();
}

}  // namespace MirvoFramework
