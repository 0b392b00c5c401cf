/*
 * Imitates reflections in three independent ways: a mirrored copy placed late in each frame, a
 * drifting object, and a camera that draws into a texture. Only the first does work of its own in
 * every frame; the others are set going at the start.
 */
#include "Scripts/toykit/Riflessi.h"

#include "Engine/platform/Screen.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace ToyKit {

void RiflessoPietra::OnLateFrame() {
    if (!pietra || !riflesso || !riflessoRenderer) return;
    const Vec3 p = pietra->Position();
    riflessoRenderer->SetEnabled(p.y > 0);
    // A stone at height 2 puts its copy at -2; below the surface the hidden copy waits at 0.
    riflesso->SetPosition({p.x, std::min(-p.y, 0.0f), p.z});
    // Seen in a level mirror, a turn keeps its part about y and reverses the other two.
    const Quat q = pietra->Rotation();
    riflesso->SetRotation(Quat(q.w, -q.x, q.y, -q.z));
    riflesso->SetLocalScale(pietra->LocalScale() * Vec3(1, -1, 1));
}

void RiflessoAcqua::Anima() {
    Owner().SetPosition(posIniziale);
    // The method is its own completion callback, which keeps the drift repeating.
    MirvoFramework::MirvoTween::Muovi(Owner(), posFinale, velocita)
        .SetOnComplete(*this, &RiflessoAcqua::Anima);
}

void RiflessoAcqua::OnStart() {
    posIniziale = Owner().Position();
    Anima();
}

void RiflessoCamera::OnStart() {
    // A 1920 x 1080 screen reduced by 4 gives 480 x 270. The two limits prevent a division by zero
    // and an empty texture.
    const Int2 dimensioni = glm::max(Screen::Size() / std::max(parametroRiduzione, 1), 1);
    renderTextureCamera = RenderTexture::Create(
        dimensioni, {.format = formatoRenderTexture, .sampling = {modalitaFiltro}});
    telecameraRiflesso->target = renderTextureCamera;
    materiale->Set("_TextureRiflesso", renderTextureCamera);
}

}  // namespace ToyKit
