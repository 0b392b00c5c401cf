#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/tween/Tween.h"
#include "Scripts/toys/physics/pingpong/PingPong.h"
#include "Scripts/toys/physics/pingpong/Racchetta.h"

namespace Toys::PingPong {

/// The ball, and the rules of the match. It has no body: each contact starts a flight along a
/// curve, and a flight that reaches its end decides the point.
class PallinaPingPong : public Component {
public:
    /// No flight is shorter than this many seconds, or the ball would step over what it must meet.
    static constexpr float tempoMinimo = 0.35f;

    /// Seconds: a flight without power, which shortens as the player scores, and the present one.
    float tempoAnimazioneIniziale = 0.8f;
    float tempoAnimazione = 0.4f;
    /// Markers that are moved to the four points of each flight.
    Handle<Object> bezierPuntoIniziale;
    Handle<Object> bezierManigliaPuntoIniziale;
    Handle<Object> bezierManigliaPuntoFinale;
    Handle<Object> bezierPuntoFinale;
    float raggioPallina = 0.4f;
    /// How far a full stroke moves the landing point, across and along the table.
    float modificatoreDirezione = 8;
    float modificatorePotenza = 2;
    /// How far a bounce would carry a ball that came in level.
    float coefficienteRimbalzo = 2;
    /// The world height of the curve's handles.
    float altezzaArco = 3;
    Curve curvaAnimazione = Curve::Smooth();
    LayerMask layerMaskCollisori = 0;
    Handle<Object> puntoCentraleCampoNord;
    Handle<Object> puntoCentraleCampoSud;
    Handle<Object> posizioneServizioSUD;
    Handle<Racchetta> racchettaSud;
    Handle<Racchetta> racchettaNord;
    /// The height at which a bounce ends, from where it began.
    float coordinataPavimento = 0;
    Handle<TextRenderer> scrittaPunti;
    /// A few takes of each.
    Clips suonoPerso;
    Clips suonoPunto;
    Clips suoniPallina;
    /// What is seen of the ball; it shrinks away between two rallies.
    Handle<Object> meshPallina;

    int puntiSud = 0;
    int puntiNord = 0;
    TipoCollisore ultimoCollisoreCheHaColpito = TipoCollisore::RacchettaNord;
    /// None until the ball has been served.
    Handle<Racchetta> racchettaCheHaColpito;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Collisione(TipoCollisore tipo);
    /// Each of these three returns where the next flight ends.
    Vec3 Rimbalzo() const;
    Vec3 ColpoSud();
    Vec3 ColpoNord();
    Vec3 Atterraggio(const Object& centroCampo, Racchetta::Parametri colpo) const;
    void Vola(Vec3 arrivo, float spin);

    void CadutaTerra();
    void PuntoNORD();
    void PuntoSUD();
    void AggiornaPunteggio();
    Routine ResettaPallina();

    /// The movement of the last physics step, and its unit vector.
    Vec3 velocita;
    Vec3 direzione;
    Vec3 oldPosizione;
    Handle<Collider> colliderToccato;
    Handle<Collider> oldColliderToccato;
    /// From the end of a rally until the ball is back at the serve.
    bool isFuoriGioco = false;
    TweenHandle tweenPallina;
    Handle<TrailRenderer> scia;
};

}  // namespace Toys::PingPong
