// The choices that components of every kind offer as settings.
#pragma once

namespace MirvoFramework {

enum class Asse { X, Y, Z };
enum class Direzione { Up, Down, Left, Right, Back, Front };
/// Clockwise from north.
enum class Direzione2D { Nord, NordEst, Est, SudEst, Sud, SudOvest, Ovest, NordOvest };
/// In the parent's space or in the world's.
enum class Coordinate { Local, World };
/// Which of the two physics worlds.
enum class Dimensioni { Dimensione2D, Dimensione3D };
enum class SensoRotazione { Orario, Antiorario };
/// When a component does its recurring work: in `OnFrame`, `OnLateFrame`, `OnPhysicsStep` or never.
enum class TipoUpdate { Update, LateUpdate, FixedUpdate, Nessuno };

enum class Mese {
    Gennaio = 1,
    Febbraio,
    Marzo,
    Aprile,
    Maggio,
    Giugno,
    Luglio,
    Agosto,
    Settembre,
    Ottobre,
    Novembre,
    Dicembre
};

/// The opposite direction; `Up` for a value that is none of the six.
constexpr Direzione Inverso(Direzione direzione) {
    switch (direzione) {
        case Direzione::Up:
            return Direzione::Down;
        case Direzione::Left:
            return Direzione::Right;
        case Direzione::Right:
            return Direzione::Left;
        case Direzione::Back:
            return Direzione::Front;
        case Direzione::Front:
            return Direzione::Back;
        default:
            return Direzione::Up;
    }
}

}  // namespace MirvoFramework
