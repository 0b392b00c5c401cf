#include "MirvoFramework/tween/Pendolo.h"

namespace MirvoFramework {

void Pendolo::OnStart() {
    angoli = angoliIniziali = Owner().LocalEuler();
    rotazione = Owner().LocalRotation();
}

void Pendolo::Applica(float valore) {
    // Past x = ±90 angles read back as another triple, so read only what someone else has turned.
    if (Owner().LocalRotation() != rotazione) angoli = Owner().LocalEuler();
    const int asse = static_cast<int>(asseRotazione);
    angoli[asse] = angoliIniziali[asse] + valore * angolo;
    rotazione = Owner().SetLocalEuler(angoli).LocalRotation();
}

}  // namespace MirvoFramework
