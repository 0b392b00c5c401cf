#pragma once

#include "Scripts/toys/music/cuori/CuoreHeartbreaker.h"

namespace Toys::Cuori {

/// Broken hearts scattered over a tray: a finger slides the halves, and once every heart is whole
/// again the view slides away and back to a new scatter.
class ControllerHeartbreaker : public Component {
public:
    /// The camera's parent, which the view slides with.
    Handle<Object> telecamera;
    /// Where the view slides out to, and where it comes back in from: far enough either side for
    /// the tray to be out of sight in a window twice as wide as it is high.
    Handle<Object> posizioneDestra;
    Handle<Object> posizioneSinistra;
    /// Hearts whole in this scatter.
    int cuoriUniti = 0;
    /// Where the halves are laid, at least two for each heart; farther apart than two halves'
    /// trigger volumes reach, so that none is laid touching another.
    std::vector<Handle<Object>> posizioniCasuali;
    std::vector<Handle<CuoreHeartbreaker>> cuori;
    /// The view as the toy opened.
    Vec3 posizioneInizialeTelecamera;
    /// The view sliding away.
    Clips suonoCambio;

    /// Shuffles the spots and lays every heart out broken, each half turned its own way.
    void CreaSchema();
    /// One heart is whole; the last of a scatter brings the next.
    void CuoreUnito();

private:
    void OnStart() override { Run(Avvio()); }

    Routine Avvio();
    Routine CambiaSchema();
};

}  // namespace Toys::Cuori
