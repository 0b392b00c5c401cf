#pragma once

#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toys/surface/cacciavite/Vite.h"

namespace Toys::Cacciavite {

using namespace MirvoFramework;

/// The screwdriver, whose origin is its point. It follows the finger, snaps into screws, turns them
/// while a button is held, and brings on the next layout. Screws go in along +z.
class Cacciavite : public Component {
public:
    /// The share of the remaining way covered in a second; about 25.
    float velocitaLerpMovimento = 0;
    /// What the depth ray stops at.
    LayerMask layerMaskRaycast = 0;
    /// Units of screwing a second, of the thousand that a screw takes; about 600.
    float velocitaAvvitamento = 0;
    /// Degrees that the tip turns for each unit of screwing.
    float modificatoreAvvitamento = 0;
    /// Measured in x and y; about 0.6.
    float distanzaMassimaVitePerEsserePresa = 0;
    /// The shadow's scale at the two values of the screwdriver's y.
    Vec2 intervalloScalaOmbra, intervalloAltezzaOmbra;
    Clips suoniIncavo;
    /// Where the free screwdriver may go.
    Box areaCacciavite;

    Handle<Object> posizionePartenzaRaycast;
    /// The tip spins inside its holder, whose up axis points into the screw.
    Handle<Object> puntaCacciavite, puntaCacciaviteContainer;
    Handle<Object> posizionePuntaCacciavite;
    Handle<SoundSource> suono;
    Handle<Transizione> bottoneProssimoSchema;
    Handle<Object> ombra;
    Handle<Object> containerCamera;
    std::vector<Handle<SchemaViti>> schemi;

    int schemaCorrente = 0;
    /// The screws of that layout, and the one that the tip is in.
    std::vector<Handle<Vite>> viti;
    Handle<Vite> viteAttuale;
    bool isCambiandoSchema = false;

    void OnPressCacciavite(Tocco& tocco);
    void OnKeepTouchable(Tocco& tocco);
    void OnReleaseCacciavite(Tocco& tocco);
    void OnPressAvvita(Tocco&) { isAvvitaPremuto = true; }
    void OnPressSvita(Tocco&) { isSvitaPremuto = true; }
    void OnKeepAvvita(Tocco& tocco);
    void OnKeepSvita(Tocco& tocco);
    void OnReleasePulsanti(Tocco& tocco);
    void CambiaSchema();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ImpostaSchema();
    Routine CambiaSchemaCoroutine();
    void ControllaViti();

    Handle<Vite> PrendiViteSottoPosizione(Vec3 posizione) const;
    /// Zero when the ray meets nothing.
    Vec3 PosizioneRaycast() const;
    void Segui(Vec3 meta, float velocita);
    void InnestaInVite(Vite& vite);
    void EsciDallaVite();
    void AllineaPunta(const Vite& vite);
    /// `verso` is 1 to screw in and -1 to unscrew.
    void Gira(float verso);

    Vec3 posizioneInizialeCacciavite;
    Vec3 posizionePrimaDelTocco;
    bool cacciaviteInMano = false;
    bool isAvvitaPremuto = false, isSvitaPremuto = false;
    bool isAvvitando = false, wasAvvitando = false;
};

}  // namespace Toys::Cacciavite
