// The builders of the parts of "Main". Each adds its objects to `scena` and hands the controller
// what it must know of them.
#pragma once

#include "Scripts/shell/Controller.h"

namespace Shell {

/// The title and the shelves of toys.
void CostruisciMenu(Object& scena, Controller& controller);
void CostruisciOpzioni(Object& scena, Controller& controller);
/// The rating prompt, the note on a new version, and the toasts.
void CostruisciAvvisi(Object& scena, Controller& controller);

// These two add to the hub, whose builder calls them.

/// The suggestion and support buttons, `y` from the top of `intestazione`, and the panel.
void CostruisciContatti(Object& intestazione, float y, Controller& controller);
/// The shelf and the popup of promoted apps, if the build has them.
void CostruisciPromozione(Object& parete, Controller& controller);

}  // namespace Shell
