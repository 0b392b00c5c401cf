#pragma once

#include "Engine/physics/Contact.h"
#include "MirvoFramework/core/Eventi.h"

namespace MirvoFramework {

using namespace Engine;

/// Turns contacts of both physics worlds into events, filtered by tag and by impact speed.
class TriggerCollisionCallback : public ContactListener {
public:
    enum class Dimensioni { TreDimensioni3D, Bidimensionale2D };

    struct TagDaComparare {
        std::vector<std::string> listaTag;

        void AggiungiElemento() { listaTag.emplace_back(); }
    };
    struct EventiTrigger3D {
        Event<Collider&> eventoTriggerEnter, eventoTriggerStay, eventoTriggerExit;
    };
    struct EventiCollisione3D {
        Event<const Contact&> eventoCollisionEnter, eventoCollisionStay, eventoCollisionExit;
    };
    struct EventiTrigger2D {
        Event<Collider2D&> eventoTriggerEnter2D, eventoTriggerStay2D, eventoTriggerExit2D;
    };
    struct EventiCollisione2D {
        Event<const Contact2D&> eventoCollisionEnter2D, eventoCollisionStay2D,
            eventoCollisionExit2D;
    };

    /// Only a description: the events of both worlds are raised whatever it says.
    Dimensioni dimensione = Dimensioni::TreDimensioni3D;
    /// Logs each contact that passes the filters.
    bool debugLog = false;
    /// Drops collisions slower than `sogliaImpatto`, in world units a second.
    bool usaSogliaImpatto = false;
    float sogliaImpatto = 0;
    /// Drops contacts with objects whose tag is not listed.
    bool usaTag = false;
    TagDaComparare compareTag;

    EventiTrigger3D eventiTrigger3D;
    EventiCollisione3D eventiCollisione3D;
    EventiTrigger2D eventiTrigger2D;
    EventiCollisione2D eventiCollisione2D;

    bool Is3D() const { return dimensione == Dimensioni::TreDimensioni3D; }
    bool Is2D() const { return dimensione == Dimensioni::Bidimensionale2D; }

private:
    void OnReset() override;

    void OnOverlapBegin(Collider& altro) override;
    void OnOverlapStay(Collider& altro) override;
    void OnOverlapEnd(Collider& altro) override;
    void OnContactBegin(const Contact& contatto) override;
    void OnContactStay(const Contact& contatto) override;
    void OnContactEnd(const Contact& contatto) override;
    void OnOverlapBegin2D(Collider2D& altro) override;
    void OnOverlapStay2D(Collider2D& altro) override;
    void OnOverlapEnd2D(Collider2D& altro) override;
    void OnContactBegin2D(const Contact2D& contatto) override;
    void OnContactStay2D(const Contact2D& contatto) override;
    void OnContactEnd2D(const Contact2D& contatto) override;

    bool Accetta(const ColliderBase& altro) const;
    template <class Collisore, class Vettore>
    bool Accetta(const BasicContact<Collisore, Vettore>& contatto) const;
    bool AccettaTag(const Object& altro) const;
    template <class Argomento>
    void Annuncia(const Event<Argomento&>& evento, Argomento& argomento,
                  std::string_view nome) const;
};

/// Turns 3D trigger contacts into events that carry the other object's tag.
class TriggerCallback : public ContactListener {
public:
    EventoStringa callbackEnter, callbackStay, callbackExit;

private:
    void OnOverlapBegin(Collider& altro) override { callbackEnter(altro.Owner().tag); }
    void OnOverlapStay(Collider& altro) override { callbackStay(altro.Owner().tag); }
    void OnOverlapEnd(Collider& altro) override { callbackExit(altro.Owner().tag); }
};

}  // namespace MirvoFramework
