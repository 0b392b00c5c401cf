#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Lavagna {

/// Writes on a blackboard with chalk of four colours, which trails a little behind the finger and
/// never leaves the board, or wipes it with the eraser. Nothing is ever cleared as a whole.
class ControllerLavagna : public Component {
public:
    enum class TipoGesso { Bianco, Rosso, Blu, Verde, Gomma };

    /// The board, which shows the mask as "_Input".
    MaterialPtr materialeLavagna;
    /// The pass that lays chalk in the mask; it reads "_ColoreGesso" and "_ColoreComplementare".
    MaterialPtr materialeDisegno;
    /// The slate's top left and bottom right corners, which bound the chalk.
    Handle<Object> verticeAltoSx, verticeBassoDx;
    /// The unseen brush, active while the finger is down, and its stroke.
    Handle<Object> gessetto;
    Handle<TrailRenderer> trail;
    /// Per second; 10 lags a little behind the finger.
    float velocitaLerp = 10;
    float velocitaLerpCancellino = 10;
    /// The brush's local scale while erasing, which widens its dot.
    Vec3 scalaCancellino{4};
    /// The stroke's width while erasing, in world units; about 0.5.
    float larghezzaTrailCancellino = 2;
    /// Shown for one frame by a tap, which leaves one dot.
    Handle<Object> istanzaTap;
    /// The dust that the eraser knocks off the board as it lands.
    Handle<ParticleSystem> polvere;
    /// Chalk touching the board, and a tool picked up off the ledge.
    Clips suoniTocco, suoniControllo;
    /// The chalk's scratch and the eraser's rub, which follow the brush's speed.
    Handle<ToyKit::SuonoVariaConVelocita> stridio, fruscio;
    /// The chalks and the eraser on the ledge, which are raised while chosen.
    Handle<Object> controlli_bianco, controlli_rosso, controlli_verde, controlli_blu,
        controlli_cancellino;
    /// The heights of a chosen control and of one at rest.
    Handle<Object> posizioneControlloSelezionato, posizioneControlloRiposo;
    /// What the hand holds over the brush: a stick of chalk, or the eraser. Both are children of
    /// one object, which follows the brush and is shown while the finger is down.
    Handle<Object> cursoreGessetto, cursoreCancellino;
    /// The chalk in the hand, which is tinted with the chalk's colour.
    Handle<MeshRenderer> spriteCursoreGessetto;

    TipoGesso gesso = TipoGesso::Bianco;
    Color colore, coloreComplementare;
    Vec3 posizioneTocco;
    bool canMove = false;
    Handle<Object> controlloSelezionato;

    void Inizializza(const RenderTexturePtr& input);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnTap(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    void GessoBianco() { CambiaGesso(TipoGesso::Bianco); }
    void GessoRosso() { CambiaGesso(TipoGesso::Rosso); }
    void GessoBlu() { CambiaGesso(TipoGesso::Blu); }
    void GessoVerde() { CambiaGesso(TipoGesso::Verde); }
    void Cancellino() { CambiaGesso(TipoGesso::Gomma); }

    void CambiaGesso(TipoGesso tipo);
    void SetColore(Color valore);
    void SetPosizioneTocco(Vec3 punto);
    void IstanziaTap(Vec3 punto);
    bool IsCancellando() const { return gesso == TipoGesso::Gomma; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Routine Avvio();
    void Appoggia();
    Handle<Object> Controllo(TipoGesso tipo) const;
    void MostraCursori(bool mostrati);

    Vec3 scalaInizialeGessetto{1};
    float trailSizeInizialeGessetto = 0;
    /// Only the finger that pressed the board moves the chalk; any other is ignored.
    ToccoPtr dito;
    RoutineHandle appoggio;
    TweenHandle scalaCursore;
};

}  // namespace Toys::Lavagna
