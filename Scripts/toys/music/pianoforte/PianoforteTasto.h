#pragma once

#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Pianoforte {

using namespace MirvoFramework;

/// The keyboard itself does nothing: every key plays by itself.
class ControllerPianoforte : public Component {};

/// One key. It counts the fingers on it: the first starts its note and tilts it down about its
/// back end, and the last to leave lets it up while the note fades out.
class PianoforteTasto : public Component {
public:
    Handle<SoundSource> audioSource;

    /// Fingers on the key, never below 0, and a copy taken at every change.
    int tocchiSulTasto = 0;
    int tocchiSulTastoPrecedenti = 0;

    /// A finger arrives on the key.
    void Premi();
    /// A finger leaves the key.
    void Rilascia();
    /// Bound to the key's enter, which a finger landing on it fires too.
    void OnEnter(Tocco&) { Premi(); }
    /// Bound to the key's exit.
    void OnExit(Tocco&) { Rilascia(); }
    /// A finger lifts: only one still on the key lets it go, since one that slid off has already.
    void OnRelease(Tocco& tocco);
    /// Adjusts the count without a sound.
    void ImpostaTocchiSulTasto(int daAggiungere);

    void Suona();
    void InterrompiSuono();

    static constexpr float inclinazione = -5;
    static constexpr float tempoDissolvenza = 0.5f;
};

}  // namespace Toys::Pianoforte
