#pragma once

#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Pellicola {

using namespace Engine;
using namespace MirvoFramework;

/// A pocket of air under the film.
class BollaPellicola : public Component {
public:
    Handle<Transizione> transizione;
    /// True until it has quite gone.
    bool apparsa = false;

    void Inizializza();
    /// Somewhere within a unit of its home.
    void Appari();
    void Scompari();

private:
    bool inizializzata = false;
    /// On the phone, so that it holds while the box travels.
    Vec3 posizioneIniziale;
};

}  // namespace Toys::Pellicola
