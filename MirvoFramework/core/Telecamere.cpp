/*
 * Climbs from the object to its root and searches the whole branch at each step, so closer cameras
 * come first.
 */
#include "MirvoFramework/core/Telecamere.h"

namespace MirvoFramework {

Handle<Camera> TelecameraPrincipale(Object& oggetto) {
    for (Handle<Object> ramo = oggetto; ramo; ramo = ramo->Parent()) {
        for (const Handle<Camera>& telecamera : ramo->GetAllInChildren<Camera>(Search::All)) {
            // Parents are not checked, so a camera under an inactive parent still counts.
            const bool accesa = telecamera->IsEnabled() && telecamera->Owner().IsActiveSelf();
            if (accesa && telecamera->isMain && !telecamera->target) return telecamera;
        }
    }
    return Camera::Main();
}

}  // namespace MirvoFramework
