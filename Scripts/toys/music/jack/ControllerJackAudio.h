#pragma once

#include <future>

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/Material.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Scala.h"
#include "MirvoFramework/tween/Shaker.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Jack {

using namespace Engine;
using namespace MirvoFramework;

/// The colours of plugs and sockets, in the order of `ControllerJackAudio::materialiColore`.
enum class ColoreCavetto { Nero, Blu, Rosso, Verde, Bianco, Giallo, Viola, Petrolio };
inline constexpr int numeroColori = 8;

class IncavoJackAudio;
class TestaJackAudio;

/// A patch board: each plug goes into the socket of its colour, and when all are in, the amplifier
/// plays until the plugs are given new colours.
class ControllerJackAudio : public Component {
public:
    /// Seconds of a plug's glide into a socket; the way back out takes three times as long.
    float velocitaSnap = 1;
    /// World units between neighbouring cables, along x.
    float distanzaCavi = 3;
    /// Seconds between two checks of what sits in each socket.
    float sogliaControlloIncavi = 0.5f;
    /// Seconds between two shakes of the view while the music plays.
    float sogliaShake = 1;
    /// One entry for each cable; their colours are dealt at the start.
    std::vector<Color> coloriCavetto;
    Handle<Scala> scalaMembrana;
    Handle<Shaker> shakerCamera;
    Handle<Object> containerCavetti;
    Handle<Transizione> pulsanteCambiaColore;
    Handle<SoundSource> musica;
    /// The music's clip while it is still being made, which takes longer than all the rest of the
    /// board: it is wanted only once the board is finished.
    std::shared_future<ClipPtr> musicaInArrivo;
    /// Shown from a solution until the plugs are recoloured.
    Handle<Object> overlay;
    /// Its z is the depth that a plug pulled out goes back to.
    Handle<Object> pianoDraggable;
    /// The cable to copy; its x is the first cable's.
    Handle<Object> prefabCavetto;
    Clips suonoInserimento, suonoStaccato;
    /// In creation order.
    std::vector<Handle<TestaJackAudio>> listaCavetti;
    /// By `ColoreCavetto`.
    std::vector<MaterialPtr> materialiColore;
    /// As many as cables, and at most eight.
    std::vector<Handle<IncavoJackAudio>> listaIncavi;
    /// Their y are the heights at which a free plug leans fully and not at all.
    Handle<Object> posizioneSoffitto, posizionePavimento;
    /// A free plug's rotations at the floor's height and at the ceiling's.
    Handle<Object> rotazioneMinimaCavetto, rotazioneMassimaCavetto;

    Handle<TestaJackAudio> cavettoInMano;
    bool isCavettoInMano = false;
    float deltaTime = 0;
    TweenHandle tweenCavetto;
    float timerControlloIncavi = 0;
    /// The colours dealt: socket i and, at the start, cable i take entry i.
    std::vector<ColoreCavetto> colori;
    bool isMusicaAttiva = false;
    float timerShake = 0;
    bool isFinendoSchema = false;

    void SetCavetto(Handle<TestaJackAudio> cavetto) {
        cavettoInMano = cavetto;
        isCavettoInMano = static_cast<bool>(cavetto);
    }
    const MaterialPtr& GetMaterialeColore(ColoreCavetto colore) const {
        return materialiColore[static_cast<size_t>(colore)];
    }

    void EntratoInIncavo(IncavoJackAudio& incavo);
    void UscitoDaIncavo(IncavoJackAudio& incavo);
    bool ControllaSeSchemaCompleto() const;
    void PulsanteCambiaColorePremuto();

private:
    void OnStart() override;
    void OnFrame() override;

    void ControllaIncavi();
    Routine SchemaFinito();
    void AttivaMusica();
    void DisattivaMusica();
};

}  // namespace Toys::Jack
