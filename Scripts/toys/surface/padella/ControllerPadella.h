#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/services/CameraDrawTexture.h"

namespace Toys::Padella {

using namespace MirvoFramework;

/// Butter pushed round a hot pan melts into a film; once the pan is buttered an egg flies in,
/// cracks and fries, and then the pan is tipped out and starts again with fresh butter.
class ControllerPadella : public Component {
public:
    /// The buttered level, after the remap by `massimoImburrato`, that ends the first stage.
    float sogliaImburrato = 0.97f;
    /// The mask's brightness that counts as fully buttered.
    float massimoImburrato = 0.8f;
    /// Doneness gained in a second.
    float velocitaCottura = 10;
    Clips suonoCompletato, suonoUovoRotto;
    Handle<SoundSource> suonoSfrigolio;
    /// Bubbles under the frying egg.
    Handle<ParticleSystem> particelleUovo;
    /// The pan's floor, which is given the mask as "_Splatmap"; the egg's two parts, whose doneness
    /// is "_Cotto".
    MaterialPtr materialePadellaCentro, materialeAlbume, materialeTuorlo;
    /// The egg in its shell that flies in, its whole look, and the two halves it cracks into.
    Handle<Object> uovoGuscio, uovoIntero, uovoGuscioSu, uovoGuscioGiu;
    /// The soft egg in the pan.
    Handle<Object> uovoMolle;
    Handle<Object> posizioneInizialeGuscioUovo, posizioneFinaleGuscioUovo, posizioneUovoInPadella;
    /// The soft egg's wobble.
    Handle<SpringBones> scriptOssa;
    Handle<Body> panettoRigid;
    Handle<Object> rotazionePernoAlzato, perno;
    /// The butter block, and its visible mesh, which melts.
    Handle<Object> panetto, meshPanetto;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Handle<Object> posizioneInizialePanetto;
    /// The fresh butter landing, and the pan swinging up and back.
    Clips suonoPanetto, suonoAlza;

    bool padellaImburrata = false;
    bool uovoCotto = false;
    /// 0 raw .. 1 cooked.
    float cotturaUovo = 0;
    Quat rotazionePernoIniziale;

    void Inizializza(const RenderTexturePtr& renderTexture);
    void Resetta();

    /// The remapped buttered level of the last frame: 1 is fully buttered.
    float Imburrato() const { return imburrato; }

private:
    void OnStart() override;
    void OnFrame() override;

    void PadellaImburrata();
    void UovoCotto();
    void ImpostaCottura();
    Routine RompiUovo();
    Routine AlzaPadella();

    float imburrato = 0;
    /// Seconds for which the butter has lain still.
    float tempoFermo = 0;
};

/// Pushes the butter block after a finger that lands anywhere on the pan, as a hand would slide it:
/// the block is given the speed that takes it a share of the way there in each second.
class TrascinaPanetto : public Component {
public:
    Handle<Body> corpo;
    /// Where the block's middle may go: the floor's middle, and how far from it.
    Vec3 centro;
    float raggio = 1;
    /// The share of the remaining way covered in a second.
    float velocita = 9;
    float velocitaMassima = 14;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

private:
    void OnFrame() override;

    ToccoPtr dito;
    Vec3 voluto;
};

}  // namespace Toys::Padella
