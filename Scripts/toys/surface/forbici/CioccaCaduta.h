#pragma once

#include "Engine/scene/Object.h"

namespace Toys::Forbici {

using namespace Engine;

/// The lock that a cut leaves to fall: a chain of short bones, each the object below its own, that
/// drops through the air cut end first, curls as it goes and tumbles, and then is put away. At rest
/// it is inactive and costs nothing.
class CioccaCaduta : public Component {
public:
    /// The length of each bone, in world units; 0.2 gives a lock of twelve a soft bend.
    float osso = 0.2f;
    /// Downwards, in world units per second squared; about 30, where a head is 9 tall.
    float gravita = 30;
    /// The share of its speed that the cut end and the tip lose in a second: the light tip lags
    /// and turns the lock over; about 0.8 and 2.
    Vec2 attrito{0.8f, 2};
    /// Degrees that a middle joint curls once the lock is free, the tip's more; 15 winds twelve
    /// bones into a hook.
    float ricciolo = 15;
    /// Seconds until it is put away, should it not have fallen out of view by then; about 2.
    float durata = 2;
    /// The world height below which it is out of view at any window shape, and put away.
    float fondo = -20;

    /// Drops the lock from where `sopra`, the bones of the strand below its cut, hang now.
    void Cadi(const std::vector<Handle<Object>>& sopra);

private:
    void OnFrame() override;
    Vec3 Centro() const;
    void Vincola(float curva);
    void Disponi();

    std::vector<Handle<Object>> ossa;
    /// The ends of the bones, from the cut to the tip, now and one step ago.
    std::vector<Vec3> nodi, prima;
    /// What each joint curls around, and how far the lock has rocked it round.
    Vec3 asse;
    Quat giro;
    float eta = 0;
    float fase = 0;
};

}  // namespace Toys::Forbici
