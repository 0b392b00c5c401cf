#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Giardino {

using namespace Engine;
using namespace MirvoFramework;

/// A lawn that is sown, set with flowers, stroked and cut under the finger, and sways in the wind.
class ControllerGiardino : public Component {
public:
    enum class Strumento { Erba, Fiore, Tocco, Forbici };

    /// One blade. They are plain records, so that a thousand cost one loop.
    struct Oggetto {
        Vec3 posizione;
        Handle<Object> filoErba;
        Handle<Object> fiore;
        Handle<Object> ombra;
        Handle<MeshRenderer> lama;
        Handle<SpriteRenderer> spriteFiore;
        Quat rotazioneFiloDestra;
        Quat rotazioneFiloSinistra;
        /// Where the flower sits on the blade, and how far lower in the world; usually 0.77, -0.05.
        Vec3 postoFiore;
        float abbassamentoFiore = 0;
        /// The flower's size at full height; 0.36..1.16.
        float misuraFiore = 1;
        /// Across the lawn, 0..1.
        float percentualeX = 0;
        /// The height and the finger's lean that its objects show: only a change moves them.
        float scalaMostrata = -1, toccoMostrato = 0;
        /// The finger's lean, added to the wind's; positive is to the left.
        float influenzaTocco = 0;
        /// The share of its height by which the finger presses it down.
        float influenzaToccoScala = 0;
        bool isToccato = false;
        /// Its height and the one that it is heading for, 0..1.
        float valoreScala = 0;
        float valoreScalaWanted = 0;

        /// Goes the fraction `velocita` of the way to `voluto`; a negative one arrives at once.
        void ImpostaValoreScala(float voluto, float velocita, bool soloCrescita, bool conFiore,
                                bool ignoraFiore);
        void Colora(Color colore) { spriteFiore->color = colore; }
        void Taglia() { valoreScala = valoreScalaWanted = 0; }
        /// Shows the height and the finger's lean, and tells the shaders, which add the wind's, how
        /// the blade stands. `mezzaPiega` is half the angle between the farthest leans, and
        /// `piegaVento` the most that the wind adds, in radians. False if nothing changed.
        bool Update(float mezzaPiega, float piegaVento);
    };

    Strumento strumento = Strumento::Erba;
    /// The wind over its phase, -1..1; it must repeat both ways. The shaders sway the blades by it
    /// and take five keys, each a turning point, the first at 0 and the last closing the loop.
    Curve curvaVento;
    /// Between neighbouring blades, in world units; about 0.2.
    float distanzaOggetti = 0;
    /// Phase per second.
    float velocitaVento = 1;
    int coloreAttuale = 0;
    int numeroOggetti = 1000;
    float potenzaVento = 0.2f;
    /// The squared reach of the other tools, and of the touch.
    float raggioDito = 0.1f;
    float raggioTocco = 0.1f;
    /// Rates, per second.
    float velocitaCrescitaErba = 10;
    float velocitaTaglioErba = 10;
    float velocitaTocco = 10;
    float velocitaRitornoTocco = 10;
    float velocitaSuonoErba = 10;
    /// The share of its height by which a blade right under the finger sinks.
    float altezzaTocco = 0.5f;
    Clips suoniForbici, suoniTocco;
    /// At least one.
    std::vector<Color> coloriDisponibili;
    Handle<ParticleSystem> particellaErba, particellaFiori, particellaForbici;
    Handle<Object> containerParticelle;
    Clips suonoClick;
    Handle<SoundSource> suonoErba, suonoFiori;
    /// Turned to a blade's farthest leans.
    Handle<Object> rotazioneSinistraErbaTransform, rotazioneDestraErbaTransform;
    /// The far left and near right corners. Rows go on until the blades run out.
    Handle<Object> verticeAltoSinistra, verticeBassoDestra;
    /// Its children are the blade, which carries the flower, and the shadow's place.
    Handle<Object> prefabOggetto;
    /// Every blade's shadow, `formaOmbra` at each shadow's place, in one mesh: a thousand
    /// renderers would be looked over at every frame, even while the lawn only sways.
    Handle<MeshRenderer> ombre;
    MeshData formaOmbra;
    /// The blades' and the flowers' materials, whose shaders sway them in the wind.
    MaterialPtr materialeFili, materialeFiori;
    Handle<Object> containerOggetti;
    /// Marks the button of the tool in use.
    Handle<Object> selettore;
    Handle<Object> selettoreColori;
    Handle<UiImage> bottoneFiore, bottoneErba, bottoneForbici, bottoneTocca;
    /// Moves the blades only in every other frame.
    bool usaFrameDispari = false;

    std::vector<Oggetto> listaOggetti;
    bool isSelettoreAperto = false;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    void PremiBottoneErba() { Scegli(Strumento::Erba, *bottoneErba); }
    void PremiBottoneTocco() { Scegli(Strumento::Tocco, *bottoneTocca); }
    void PremiBottoneForbici() { Scegli(Strumento::Forbici, *bottoneForbici); }
    void PremiBottoneFiore();
    void CambiaColore(int colore);
    void ApriSelettoreColori() { MostraSelettoreColori(true); }
    void ChiudiSelettoreColori() { MostraSelettoreColori(false); }
    void EvidenziaPulsante(UiImage& pulsante);
    void ColoraPulsanti(Color colore);
    void FermaParticelle();
    void AttivaFrameSkip(bool valore) { usaFrameDispari = valore; }

private:
    void OnStart() override;
    void OnFrame() override;

    Oggetto Pianta(Vec3 posizione) const;
    void MuoviFili();
    /// Makes `ombre` again from the shadows that show.
    void DisegnaOmbre();
    /// Tells the shaders the wind.
    void Soffia();
    void Semina(Vec3 dito, bool mosso);
    void FaiFiorire(Vec3 dito, bool mosso);
    void Accarezza(Vec3 dito, bool mosso);
    void Falcia(Vec3 dito, bool mosso);
    /// False for a blade that is out of reach.
    bool FaiCrescere(Oggetto& oggetto, Vec3 dito, bool conFiore) const;
    void AlzaFruscio(SoundSource& fruscio) const;
    void Scegli(Strumento scelto, UiImage& pulsante);
    void MostraSelettoreColori(bool aperto);

    Quat rotazioneSinistraErba, rotazioneDestraErba;
    /// Half the angle between the two leans, and the most that the wind adds to the finger's, in
    /// radians.
    float mezzaPiega = 0, piegaVento = 0;
    bool isCrescendoErba = false;
    bool isCrescendoFiori = false;
    /// The wind's phase.
    float rotazione = 0;
    bool framePari = true;
};

}  // namespace Toys::Giardino
