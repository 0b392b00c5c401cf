#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/core/Eventi.h"
#include "MirvoFramework/core/ParametriAnimazione.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"

namespace MirvoFramework {

class Tocco;
class Touchable;

/// The general-purpose button. It turns a pointer into gestures, answers each with a sound and with
/// animations of its elements, and lets a list that it sits in scroll.
///
///     Bottone& bottone = carta.Add<Bottone>();
///     bottone.AggiungiScala(carta, 0.94f);
///     bottone.callback.onTap.Bind(controller, &Controller::RandomGame);
class Bottone : public Component, public PressHandler, public DragHandler {
public:
    enum class TipoAnimazione { Premi, Rilascia, Cancella, Attiva, Disattiva };

    struct Callback {
        EventoWrapped onTap, onLongPress, onPress, onKeep, onRelease, onExit;
        EventoWrapped onBeginDrag, onDrag, onEndDrag, onAttiva, onDisattiva;
    };

    struct ParametriSuono {
        ClipPtr suono;
        float pitch = 1;
        float randomPitch = 0;
        float volume = 1;
    };

    struct Suono {
        enum class TipoSuono { OnPress, OnTap, OnLongPress, OnCancel, OnActivate, OnDeactivate };

        ParametriSuono onPress, onTap, onLongPress, onCancel, onActivate, onDeactivate;

        const ParametriSuono& PrendiParametriInBaseAlTipoSuono(TipoSuono tipo) const;
    };

    /// One object that the button animates. Each part runs only if its switch is on.
    struct Elemento {
        /// The timing of one part, for each kind of animation.
        struct Animazione {
            ParametriAnimazione onPress{0, 0.2f, CurvaAnimazione::BackOut()};
            ParametriAnimazione onRelease{0, 0.2f, CurvaAnimazione::BackOut()};
            ParametriAnimazione onCancel{0, 0.5f, CurvaAnimazione::Logaritmica()};
            ParametriAnimazione onActivate{0, 0.2f, CurvaAnimazione::BackOut()};
            ParametriAnimazione onDeactivate{0, 0.2f, CurvaAnimazione::Logaritmica()};

            const ParametriAnimazione& PrendiParametriInBaseAlTipoAnimazione(
                TipoAnimazione tipo) const;
        };
        struct Scala : Animazione {
            /// Animates the graphic's width and height instead.
            bool usaRectTransform = false;
            Vec3 valorePremuto{1.2f}, valoreDisattivato{0.8f}, valoreIniziale;
        };
        /// The pressed and inactive values are offsets from the rest position.
        struct Movimento : Animazione {
            Vec3 valorePremuto, valoreDisattivato, valoreIniziale;
        };
        /// Local angles in degrees.
        struct Rotazione : Animazione {
            Vec3 valorePremuto, valoreDisattivato, valoreIniziale;
        };
        struct Colore : Animazione {
            Color valorePremuto, valoreDisattivato{0.5f, 0.5f, 0.5f, 1}, valoreIniziale;
        };

        std::string nome;
        Handle<Object> gameObject;
        Handle<UiGraphic> graphic;
        bool SCALA = false;
        Scala scala;
        bool MOVIMENTO = false;
        Movimento movimento;
        bool ROTAZIONE = false;
        Rotazione rotazione;
        bool COLORE = false;
        Colore colore;

        Elemento() = default;
        explicit Elemento(Object& oggetto);

        /// Takes the name, the graphic and the rest pose from `gameObject`.
        void AggiornaGraphicElemento();
        void PrendiPosaIniziale();
        /// The rest pose and, what nothing else captures, the rest colour.
        void SalvaValoriIniziali();
        bool ComponenteGraficoMancante() const { return !graphic; }
        bool ComponenteGameObjectMancante() const { return !gameObject; }
        void Anima(TipoAnimazione tipo, bool istantanea) const;
    };

    /// Logs every gesture's name.
    bool debug = false;
    bool SUONO = false;
    Suono suono;
    /// Real seconds of holding before a long press, which needs a handler bound by the scene.
    float sogliaLongPress = 0.5f;
    Callback callback;
    std::vector<Elemento> elementi;

    /// Adds the commonest element: an object that shrinks or swells by `fattore` while pressed.
    Elemento& AggiungiScala(Object& oggetto, float fattore);
    void AggiungiElementoRuntime(Elemento elemento) { elementi.push_back(std::move(elemento)); }

    /// Switch the look, and with it whether presses count.
    void Attiva(bool animazioneIstantantea = false);
    void Disattiva(bool animazioneIstantantea = false);
    void AttivaInterazione() { interactable = true; }
    void DisattivaInterazione() { interactable = false; }
    bool IsAttivo() const { return attivo; }
    bool IsInteractable() const { return interactable; }
    bool HasDragged() const { return hasDragged; }

    void SetTouchable(Handle<Touchable> valore) { touchable = valore; }
    void RimuoviTouchable() { touchable = {}; }
    void DebugPrint(std::string_view message) const;

    // For a button outside the interface, whose scene binds them to a `Touchable`.

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnPointerDown(Tocco&) { OnPointerDown(); }
    void OnPointerUp(Tocco&) { OnPointerUp(); }
    void OnPointerExit(Tocco&) { OnPointerExit(); }
    void OnBeginDrag(Tocco&) { OnBeginDrag(); }
    void OnDrag(Tocco&) { OnDrag(); }
    void OnEndDrag(Tocco&) { OnEndDrag(); }

private:
    void OnCreate() override;
    void OnStart() override { scrollRect = Owner().GetInParents<ScrollView>(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnQuit() override { isApplicationQuitting = true; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { OnPointerUp(); }
    void OnPointerExit(const PointerEvent&) override { OnPointerExit(); }
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;

    void Annuncia(std::string_view gesto, const EventoWrapped& evento) const;
    void Cancella();
    void Anima(TipoAnimazione tipo, bool istantanea = false) const;
    void Suona(Suono::TipoSuono tipo) const;

    bool attivo = true;
    bool interactable = true;
    Handle<Touchable> touchable;
    Handle<ScrollView> scrollRect;

    bool premuto = false;
    float timerPremuto = 0;
    bool hasLongPressed = false;
    bool hasExit = false;
    bool hasDragged = false;
    bool hasCanceled = false;
    bool isApplicationQuitting = false;
};

}  // namespace MirvoFramework
