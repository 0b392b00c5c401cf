/*
 * Copies the blobs' places, relative to the lamp, into the liquid's material, rewriting all of
 * them once any blob has moved far enough.
 */
#include "Scripts/toys/music/lavalamp/Cera.h"

#include <array>
#include <string>

namespace Toys::LampadaLava {
namespace {

const std::array<std::string, Cera::massimo> nomi{"_B0", "_B1", "_B2", "_B3", "_B4", "_B5", "_B6"};

}  // namespace

void Cera::OnLateFrame() {
    const Vec3 lampada = Owner().Position();
    for (size_t i = 0; i < sfere.size(); ++i) {
        // Measured from the last written place, not the last frame, so slow drift adds up. Scrivi
        // must have run first to fill `scritti`.
        if (Distance(Vec2(sfere[i]->Owner().Position() - lampada), scritti[i]) > passoMinimo) {
            Scrivi();
            return;
        }
    }
}

void Cera::Scrivi() {
    const Vec3 lampada = Owner().Position();
    scritti.clear();
    for (size_t i = 0; i < nomi.size(); ++i) {
        // A place with no blob holds one of no size, which adds nothing.
        Vec4 sfera(0);
        if (i < sfere.size()) {
            scritti.emplace_back(sfere[i]->Owner().Position() - lampada);
            sfera = Vec4(scritti.back(), raggi[i], 0);
        }
        materiale->Set(nomi[i], sfera);
    }
}

}  // namespace Toys::LampadaLava
