#pragma once

#include <array>
#include <string>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Draggable.h"
#include "Scripts/toykit/CoppiaColore.h"
#include "Scripts/toykit/SuoniImpatto.h"

namespace Toys::Biscotti {

using namespace Engine;
using namespace MirvoFramework;

enum class TipoBiscotto {
    Albero = 0,
    Fiocco = 1,
    Guanto = 2,
    Stella = 3,
    Palla = 4,
    Bastoncino = 5
};
inline constexpr int tipiBiscotto = 6;

class ControllerBiscottiNatale;

/// One cookie: free on the table while it waits to be boxed, kinematic once it is in its cavity.
class BiscottoNatalizio : public ContactListener {
public:
    TipoBiscotto tipo = TipoBiscotto::Albero;
    /// The layers of a free cookie and of a boxed one.
    int layerAttivo = Layers::normal;
    int layerDisattivo = Layers::normal;
    Handle<ControllerBiscottiNatale> controller;
    Handle<MeshRenderer> meshFilter;
    Handle<Body> myRigidbody;
    /// Unseen, it casts the cookie's shadow with the coarse shape of the collider, which the
    /// light's maps, drawn again whenever a cookie moves, can afford twelve times over.
    Handle<MeshRenderer> meshFilterOmbra;
    /// The print that shows, while a finger holds the cookie, where it would land.
    Handle<MeshRenderer> stampa;
    Handle<MeshCollider> meshCollider;
    /// The broader area that a fingertip takes the cookie by; it is off while the cookie is boxed.
    Handle<Collider> presa;
    Handle<Touchable> touchable;
    Handle<Draggable> draggable;
    Handle<ParticleSystem> particelleBriciole;
    Handle<ToyKit::SuonoCollisione> suonoCollisione;

    /// Free and draggable.
    bool attivo = false;
    /// Given a shape in the present deal.
    bool tipoAssegnato = false;

    void CambiaBiscotto(TipoBiscotto nuovo);
    void SetAttivo(bool valore);
    bool IsAttivo() const { return attivo; }
    bool IsPreso() const { return draggable && draggable->NumeroVincoli() > 0; }

private:
    void OnFrame() override;
    void OnContactBegin(const Contact& contatto) override;
    void ApplicaBiscotto();
};

/// A cavity of the box, marked with the shape that it takes. A cookie of that shape that is let go
/// in it settles in its row; one of another shape that sinks into it is thrown back out.
class IncavoBiscotti : public ContactListener {
public:
    /// Cookies that the cavity takes; no more than the row has room for.
    int biscottiMassimi = 7;
    /// The speed of a cookie that is thrown out, in units a second; about 5 at this scale.
    float velocitaSputo = 10;
    TipoBiscotto tipoBiscotto = TipoBiscotto::Albero;
    int biscottiContenuti = 0;
    Clips suonoSputo;
    Handle<ControllerBiscottiNatale> controller;
    Handle<MeshRenderer> meshIcona;
    /// Where the first and the last cookies settle; A's rotation is that of every settled cookie.
    Handle<Object> limitePosizioniDaAssumere_A, limitePosizioniDaAssumere_B;

    void CambiaTipo(TipoBiscotto tipo);
    bool IsPieno() const { return biscottiContenuti >= biscottiMassimi; }
    /// Where the cookie that makes `contenuti` settles.
    Vec3 PostoBiscotto(int contenuti) const;

private:
    void OnOverlapStay(Collider& altro) override;
    void AggiornaTipo();
};

/// Bakes batches of Christmas cookies: the oven bell rings, the tray slides in, the cookies are
/// sorted into the box by shape, and the full box is closed and sent away for the next batch.
class ControllerBiscottiNatale : public Component {
public:
    /// Cookies of each shape in a batch; at most a cavity's `biscottiMassimi`.
    int numeroBiscottiPerTipo = 4;
    /// Used in turn: the first colour for the cardboard, the second for the icons and ribbon.
    std::vector<ToyKit::CoppiaColore> coloriScatolaCartone;
    Clips suonoSlideTeglia;
    Clips suonoScatolaChiusa;
    Handle<Object> scatola;
    /// Its "_Colore" takes the cardboard's colour.
    MaterialPtr materialeCartone;
    MaterialPtr materialeIcone;
    /// A cookie on the tray lies turned somewhere between these two.
    Handle<Object> rotazioneBiscotti_A, rotazioneBiscotti_B;
    Handle<Object> pernoCamera;
    /// The cookies' parent.
    Handle<Object> containerBiscotti;
    Handle<Object> teglia;
    Handle<Object> rotazioneCameraForno, rotazioneCameraTavolo;
    Clips suonoCampanelloForno;
    Handle<Object> coperchio;
    Handle<ParticleSystem> particelleFumo;
    Clips suonoInsert;
    /// Three times `numeroBiscottiPerTipo`.
    std::vector<Handle<BiscottoNatalizio>> listaBiscotti;
    /// The look of each shape, in the order of `TipoBiscotto`; the icons show them too.
    std::vector<MeshPtr> listaMesh;
    std::vector<MeshPtr> listaMeshCollider;
    std::array<Handle<IncavoBiscotti>, 3> listaIncavi;
    Handle<Object> posizioneCoperchioAperto, posizioneCoperchioChiuso;
    Handle<Object> posizioneScatolaInPosa, posizioneScatolaUscita;
    /// In the oven, out of view, and on the table.
    Handle<Object> posizioneTegliaFuori, posizioneTegliaInPosa;
    /// The box leaving.
    Clips suonoScatolaUscita;

    bool isSfornando = false;
    bool isChiudendoCoperchio = false;
    int coloreAttuale = 0;
    /// Batches boxed in this visit.
    int scatoleChiuse = 0;

    Handle<BiscottoNatalizio> PrendiBiscotto(const Object& oggetto) const;
    bool IsBiscottoAttivo(const Object& oggetto) const;
    void SetBiscottiAttivi(bool valore);
    void AncoraBiscotti(Object& parent);
    void RotazioneForno();
    void RotazioneTavolo();
    void SfornaBiscotti(bool parteDalForno);
    void ChiudiCoperchio();
    /// Closes the box once no cookie is left free.
    void ControllaScatolaConclusa();

private:
    void OnStart() override;

    void CreaSchema();
    void ColoraScatola();
    Routine Sforna(bool parteDalForno);
    Routine Chiudi();

    std::vector<Vec3> posizioniBiscottiIniziali;
    Vec3 posizioneContainerIniziale;
};

}  // namespace Toys::Biscotti
