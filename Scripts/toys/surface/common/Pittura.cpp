/*
 * Sets up painting on a mask: an orthographic camera that sees only the brush layer feeds a
 * surface, whose pass material merges new marks into what the mask holds. Dots, trails and stamps
 * are ordinary renderers on that layer, so a toy paints by moving or showing them. Since the mask
 * keeps the marks, a brush needs to be visible only briefly. PercentualeCoperta reads the mask
 * back to measure progress.
 */
#include "Scripts/toys/surface/common/Pittura.h"

#include "Engine/scene/Time.h"

namespace Toys {
namespace {

/// How far on either side of the canvas a brush is still seen, in world units.
constexpr float profondita = 20;
/// Seconds: long enough for the slowest frame to draw every piece of a stroke.
constexpr float durataScia = 1.5f * Time::maxDelta;

MaterialPtr Passaggio(Accumulo accumulo) {
    if (accumulo == Accumulo::Maschera) return Material::Create(Shader::Pass("maschera.glsl"));
    const MaterialPtr materiale = Material::Create(Shader::Pass("colore.glsl"));
    // White is the neutral tint: marks keep their own colours until the toy sets another.
    materiale->Set(coloreAttivo, Colors::white);
    return materiale;
}

/// `assi` says along which of u and v the mark fades from its middle.
MaterialPtr MaterialePennello(float morbidezza, Vec2 assi) {
    const MaterialPtr materiale = Material::Create(Shader::Unlit("pennello.glsl"), Blend::Alpha);
    materiale->Set("_Morbidezza", morbidezza).Set("_Assi", Vec4(assi, 0, 0));
    return materiale;
}

}  // namespace

CameraDrawTexture& AggiungiSuperficie(Object& padre, const Tela& tela) {
    Object& oggetto = padre.AddChild("Superficie", tela.centro);
    // Looking straight up or down, `up` would be parallel to the view and could not fix the roll,
    // so `forward` takes its place.
    const bool dallAlto = std::abs(tela.sguardo.y) > 0.99f;
    oggetto.SetLocalRotation(LookRotation(tela.sguardo, dallAlto ? Axis::forward : Axis::up));
    // The longer side gets the full resolution and the other keeps the proportions: 4 by 6 at 512
    // gives 341 by 512.
    const Int2 pixel = glm::round(
        tela.dimensioni * (tela.risoluzione / std::max(tela.dimensioni.x, tela.dimensioni.y)));

    Camera& telecamera = oggetto.Add<Camera>();
    telecamera.orthographic = true;
    telecamera.orthographicSize = tela.dimensioni.y / 2;
    telecamera.nearPlane = -profondita;
    telecamera.farPlane = profondita;
    telecamera.layers = LayerBit(Layers::brush);
    telecamera.background = Colors::clear;
    telecamera.isMain = false;
    // So that it has the canvas's aspect from the first, and never draws on the screen.
    telecamera.target = RenderTexture::Create(pixel);

    auto& superficie = oggetto.Add<CameraDrawTexture>();
    superficie.telecameraCheDisegna = telecamera;
    superficie.width = pixel.x;
    superficie.height = pixel.y;
    superficie.materialeSuCuiDisegnare = tela.passaggio ? tela.passaggio : Passaggio(tela.accumulo);
    // Only the passes made here are declared repeatable without changing the result; nothing of
    // the kind is assumed of a toy's own.
    superficie.passaggioIdempotente = !tela.passaggio;
    return superficie;
}

MaterialPtr MaterialePunta(float morbidezza) {
    return MaterialePennello(morbidezza, {1, 1});
}

SpriteRenderer& AggiungiPunta(Object& padre, const Punta& punta) {
    Object& oggetto = padre.AddChild("Punta").SetLayer(Layers::brush).SetActive(false);
    auto& sprite = oggetto.Add<SpriteRenderer>(Sprite{.size = Vec2(punta.larghezza)}, punta.colore,
                                               MaterialePunta(punta.morbidezza));
    sprite.facesCamera = true;
    return sprite;
}

TrailRenderer& AggiungiScia(Object& padre, const Punta& punta) {
    Object& oggetto = padre.AddChild("Scia").SetLayer(Layers::brush);
    auto& scia =
        oggetto.Add<TrailRenderer>(punta.larghezza, MaterialePennello(punta.morbidezza, {0, 1}));
    scia.SetColor(punta.colore);
    // The trail can vanish this soon because the mask has taken its marks by then.
    scia.lifetime = durataScia;
    scia.emitting = false;
    return scia;
}

void IniziaTratto(TrailRenderer& scia) {
    FinisciTratto(scia);
    scia.After(NextFrame(), [&scia] { scia.emitting = true; });
}

void FinisciTratto(TrailRenderer& scia) {
    // Also cancels a start still waiting for its frame, so a stroke ended at once never begins to
    // emit.
    scia.StopRoutines();
    scia.emitting = false;
    scia.Clear();
}

void Timbra(Component& giocattolo, Object& timbro, Vec3 posizione) {
    timbro.SetPosition(posizione).SetActive(true);
    // Holds a handle and not a reference, because the stamp may be destroyed before the frame
    // ends.
    giocattolo.After(EndOfFrame(), [mostrato = Handle(timbro)] {
        if (mostrato) mostrato->SetActive(false);
    });
}

void Insegui(Object& pennello, Vec3 puntoVoluto, float velocita) {
    // At a speed of 10 and sixty frames a second, each call covers a sixth of the remaining way.
    pennello.SetPosition(Lerp(pennello.Position(), puntoVoluto, Time::Delta() * velocita));
}

int PercentualeCoperta(CameraDrawTexture& superficie, float abbuono) {
    const std::vector<Pixel>& pixels = superficie.CopiaRenderTextureInTextureControllo().pixels;
    glm::ivec3 somma;
    for (const Pixel& pixel : pixels) somma += glm::ivec3(pixel.r, pixel.g, pixel.b);
    // The lower bound of 1 avoids a division by zero when there are no pixels.
    const glm::ivec3 medie = somma / std::max(static_cast<int>(pixels.size()), 1);
    // All three channels count equally, so a mask filled in red alone reaches only 33 percent.
    const int media = (medie.r + medie.g + medie.b) / 3;
    // A mean of 127 with 5 points thrown in gives 54.8, cut down to 54. The cap holds the sum at
    // 100.
    return std::min(static_cast<int>(media / 255.0f * 100 + abbuono), 100);
}

}  // namespace Toys
