#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/surface/common/Pittura.h"
#include "Scripts/toys/surface/telainchiostro/Goccia.h"

namespace Toys::TelaInchiostro {

/// A canvas on which the brush drips ink, whose drops run the way the device leans.
class ControllerTela : public Component {
public:
    Handle<PoolSystem> poolSpruzzi;
    Handle<Object> posizioneSpruzzoIniziale;
    Handle<Object> pennello;
    /// Shares of the way to the finger a second; 20 follows closely.
    float velocitaPennello = 20;
    Handle<TrailRenderer> trailPennello;
    Handle<SpriteRenderer> pennelloSprite;
    Handle<CameraDrawTexture> scriptDisegno;
    Handle<Object> tela, posizioneTela, posizioneTelaSu;
    Handle<Object> touchable;
    Handle<UiImage> immagineColoreSelezionato;
    /// The button that shows the colour, hidden while the canvas changes.
    Handle<Object> bottoneColore;
    Clips suoniGocce, suoniTela;
    std::vector<Color> colori;
    MaterialPtr materialeTela;
    /// The visible brush's bristles, which take the colour.
    MaterialPtr setole;

    void Inizializza(const RenderTexturePtr& splatmap);
    void PoolInizializzato();
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void EventoAccelerometro(Vec3 accelerazione);

    /// The colour button, which also sounds.
    void PremiColore();
    void ColoreSuccessivo();
    /// The pure colours' buttons, which also sound.
    void CambiaColoreBlu() { PremiColorePuro(Colors::blue); }
    void CambiaColoreRosso() { PremiColorePuro(Colors::red); }
    void CambiaColoreVerde() { PremiColorePuro(Colors::green); }
    void TogliTela();

    bool IsPronto() const { return poolInizializzato && !isChangingTela; }
    bool IsChangingTela() const { return isChangingTela; }
    int ColoreAttuale() const { return coloreAttuale; }
    Color Colore() const { return colore; }
    /// The drops that are running now.
    int GocceAttive() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void MettiTela();
    void ApplicaColore(Color nuovo);
    void PremiColorePuro(Color puro);
    void BloccaSpruzzi();
    void Spruzza(Vec3 posizione);

    int coloreAttuale = -1;
    Color colore;
    int layerOrder = 0;
    Vec3 posizioneVoluta{0};
    std::vector<Handle<SpruzzoInchiostro>> spruzzi;
    bool poolInizializzato = false;
    bool isChangingTela = false;
    float distanzaPercorsa = 0;
    /// The touch that pressed the canvas; keep from any other is ignored.
    ToccoPtr dito;
};

}  // namespace Toys::TelaInchiostro
