// Sounds and pulses for things that knock together. Speeds are those of the impact, in world units
// a second.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Color.h"
#include "Engine/physics/Contact.h"

namespace ToyKit {

using namespace Engine;

/// The general impact sound, in 2D and 3D, for all contacts or only some.
class SuonoCollisione : public ContactListener {
public:
    struct TagConsentite {
        std::vector<std::string> tag;

        void Aggiungi() { tag.emplace_back(); }
    };

    bool usaTag = false;
    TagConsentite tagConsentite;
    bool usaLayer = false;
    LayerMask layerConsentiti = 0;
    /// The least speed that sounds.
    float sogliaRumore = 0.05f;
    /// The volumes at speeds 0 and 30.
    float volumeMinimoImpatto = 0;
    float volumeMassimoImpatto = 1;
    float randomPitch = 0.1f;
    float modificatoreVolume = 1;
    Clips suoni;

    void Impatto(float velocita, const Object& oggetto) const;

private:
    void OnContactBegin(const Contact& urto) override { Impatto(urto.Speed(), urto.OtherObject()); }
    void OnContactBegin2D(const Contact2D& urto) override {
        Impatto(urto.Speed(), urto.OtherObject());
    }
};

/// The base of the simple impact sounds, which reach full volume at speed 5.
class RumoreImpatto : public ContactListener {
public:
    /// Only faster impacts sound.
    float sogliaRumore = 0;

protected:
    /// False when the impact is too soft.
    bool Suona(const Clips& clips, float velocita, float volume = 1,
               float variazione = 0.28f) const;
};

/// A small flat ball: a sound and a light pulse.
class Pallina : public RumoreImpatto {
public:
    ClipPtr suono;

private:
    void OnContactBegin2D(const Contact2D& urto) override;
};

/// A rubber ball that takes one of its colours at the start.
class PallaGommosa : public RumoreImpatto {
public:
    Clips suoni;
    float modificatoreVolume = 1;
    std::vector<Color> colori;

private:
    void OnStart() override;
    void OnContactBegin(const Contact& urto) override;
};

/// A sound and a medium pulse, in 3D.
class Rumore3D : public RumoreImpatto {
public:
    Clips suoni;
    bool noVibrazione = false;

private:
    void OnContactBegin(const Contact& urto) override;
};

/// A sound and a pulse of a chosen length, in 2D and 3D.
class SuonoOnCollision : public RumoreImpatto {
public:
    Clips suoni;
    float randomPitch = 0.28f;
    /// Milliseconds; 0 for none.
    int64_t vibrazione = 3;
    float modificatoreVolume = 1;

private:
    void OnContactBegin(const Contact& urto) override { Impatto(urto.Speed()); }
    void OnContactBegin2D(const Contact2D& urto) override { Impatto(urto.Speed()); }
    void Impatto(float velocita) const;
};

/// A flat wooden block that knocks, scrapes as it slides, and carries a shadow.
class CubettoLegno : public RumoreImpatto {
public:
    Handle<Body2D> rigid;
    /// The block, and its shadow if it has one.
    Handle<Object> parent;
    Handle<Object> trans;
    float modificatoreVolume = 0;
    bool noVibrazione = false;
    /// How far above the block the shadow lies, in world units.
    float distanza = 0;
    Clips suoniCubetto;
    ClipPtr suonoSlide;
    /// Seconds of sliding between two scrapes.
    float sogliaSlide = 0;

private:
    void OnFrame() override;
    void OnContactBegin2D(const Contact2D& urto) override;
    void OnContactStay2D(const Contact2D&) override;
    void OnContactEnd2D(const Contact2D&) override { slideTime = 0; }

    float slideTime = 0;
};

/// Sounds when particles of the system on its object reach one of that system's triggers.
class ParticleTrigger : public Component {
public:
    ClipPtr suono;

private:
    void OnCreate() override;
    void Suona() const;
};

}  // namespace ToyKit
