/*
 * Builds the phones, their box, lid and pull tab as painted meshes, and synthesises the sounds of
 * opening and closing. Flat details come from `Stampa` and `Anello`, which fill outlines at a
 * chosen z; a smaller z is nearer the viewer, so the steps of a few hundredths decide what covers
 * what. `Sagoma` ties the body, the glass and the hollow to the size of the film.
 */
#include "Scripts/toys/physics/pellicola/Modelli.h"

#include "Art/Palette.h"
#include "Art/sounds/Workshop.h"

namespace Toys::Pellicola {

using namespace Art;
using namespace Shapes;

namespace {

constexpr Color vetroNero = Color::Hex(0x161C26);
constexpr Color lente = Color::Hex(0x39466B);
/// From the film's edge to the phone's.
constexpr float cornice = 0.3f;

// The top edge stays at 7.4 for any height, so taller films grow downwards: 15 gives a middle at y
// = -0.1.
Vec2 Centro(float altezza) {
    return {0, angoloPellicola.y - altezza / 2};
}

/// The outline of a film of that height, grown by `margine`.
Outline Sagoma(float altezza, float margine) {
    return RoundedRectangle(Vec2(larghezzaPellicola, altezza) + 2 * margine,
                            raggioPellicola + margine, Centro(altezza));
}

MeshData Stampa(const Outline& forma, Color colore, float z) {
    return Painted(Moved(Fill(forma), {0, 0, z}), colore);
}

/// Whatever lies under the display is left out, so that no pixel is lit twice.
MeshData Anello(const Outline& fuori, const Outline& dentro, Color colore, float z) {
    return Painted(Moved(Fill(Figure{fuori, dentro}), {0, 0, z}), colore);
}

MeshData Fotocamera(Vec2 posto) {
    return Combine(
        {Stampa(Circle(0.21f, posto, 0.5f), vetroNero, 0.035f),
         Stampa(Circle(0.12f, posto, 0.4f), lente, 0.03f),
         Stampa(Circle(0.04f, posto + Vec2(-0.04f, 0.04f), 0.3f), Palette::sky, 0.025f)});
}

MeshData Scocca(float altezza) {
    // A hollow frame 0.6 wide, from 0.3 outside the film's edge to 0.3 inside it. Its depth of 0.8
    // about z = 0.47 puts the front at 0.07, just behind the glass at 0.05.
    const Figure bordo{Sagoma(altezza, cornice), Sagoma(altezza, -0.3f)};
    MeshData scocca = Moved(Extrude(bordo, 0.8f, 0.24f, 0.7f), {0, 0, 0.47f});
    constexpr float fianco = larghezzaPellicola / 2 + cornice;
    // Here z is the key's length, not a depth. Half of its 0.26 width sticks out of the phone's
    // side.
    for (const Vec3& tasto :
         {Vec3(fianco, 3.2f, 1.9f), Vec3(-fianco, 4.1f, 1.1f), Vec3(-fianco, 2.7f, 1.1f)})
        Append(scocca,
               Moved(RoundedBox({0.26f, tasto.z, 0.26f}, 0.1f, 0.4f), {tasto.x, tasto.y, 0.38f}));
    return scocca;
}

Sounds::Signal Sfregamento(Dice& dice, float da, float a, float culmine) {
    using namespace Sounds;
    constexpr float durata = 0.46f;
    return Rush(dice, durata)
        .BandPass(Glide(About(dice, da), a, durata), 1.1f)
        .UnitPeak()
        .Add(Crackle(dice, durata, 700).BandPass(2600).UnitPeak(), 0.25f)
        .Gain(Swell(culmine, durata));
}

}  // namespace

MeshData ModelloTelefono(Frontale frontale, float altezza) {
    const bool conBordi = frontale == Frontale::Bordi;
    const float cima = angoloPellicola.y;
    // With borders and a height of 14.4, the display is 6.9 by 11.1 and spans y from -5.2 to 5.9.
    // That leaves 1.5 above it for the details and 1.8 below for the round button.
    const Vec2 misure = Vec2(larghezzaPellicola, altezza) - Vec2(0.3f, conBordi ? 3.3f : 0.3f);
    const Vec2 centro = Centro(altezza) + Vec2(0, conBordi ? 0.15f : 0);
    const Outline display =
        RoundedRectangle(misure, conBordi ? 0.12f : raggioPellicola - 0.15f, centro);

    MeshData vetro =
        Anello(Sagoma(altezza, 0.06f), display, conBordi ? Colors::white : vetroNero, 0.05f);
    switch (frontale) {
        case Frontale::Bordi:
            Append(vetro,
                   Stampa(RoundedRectangle({1.5f, 0.17f}, 0.085f, {0, cima - 0.8f}), lente, 0.04f));
            Append(vetro, Fotocamera({-1.35f, cima - 0.8f}));
            break;
        case Frontale::Pillola:
            Append(vetro, Stampa(RoundedRectangle({1.5f, 0.56f}, 0.28f, {-2.2f, cima - 0.8f}),
                                 vetroNero, 0.04f));
            Append(vetro, Fotocamera({-2.65f, cima - 0.8f}));
            Append(vetro, Fotocamera({-1.75f, cima - 0.8f}));
            break;
        case Frontale::Foro:
            Append(vetro, Fotocamera({0, cima - 0.65f}));
            break;
    }

    // The picture is twice as tall as wide, and is cropped to fit.
    const Vec2 immagine = Vec2(0.5f, 1) * std::max(2 * misure.x, misure.y);
    // Dividing both axes by one picture size fills the display without stretching. For 6.9 by 11.1
    // the picture is 6.9 by 13.8, so u covers 0..1 and v only about 0.1..0.9.
    const MeshData schermo = Mapped(Stampa(display, Colors::white, 0.05f),
                                    [&](Vec3 p) { return (Vec2(p) - centro) / immagine + 0.5f; });
    return Sections({Scocca(altezza), vetro, schermo});
}

MeshData ModelloIncavo(float altezza) {
    MeshData incavo;
    // The rings share their inner edge and overlap, so with a translucent material the strip by
    // the phone is covered three times and the outermost 0.05 once.
    for (const float margine : {0.12f, 0.17f, 0.22f})
        Append(incavo, Anello(Sagoma(altezza, cornice + margine), Sagoma(altezza, 0), {},
                              zVassoio - 0.02f));
    return incavo;
}

MeshData ModelloTasto() {
    return Turned(Torus(0.52f, 0.05f, 0.6f), {90, 0, 0});
}

MeshData ModelloScatola() {
    const Outline fuori = RoundedRectangle(misureScatola, 0.7f);
    const Outline dentro = RoundedRectangle(misureScatola - 0.56f, 0.45f);
    constexpr float zOrlo = 0.1f;
    // The wall runs from z = 0.1 to the table at 1.7. The tray's outer edge lies within the wall's
    // 0.28 thickness, which leaves no gap, and its opening of 6.6 by 13 is smaller than the
    // smallest film, so the phone hides it.
    return Combine({Painted(Moved(Extrude(Figure{fuori, dentro}, zTavolo - zOrlo, 0.1f),
                                  {0, 0, (zTavolo + zOrlo) / 2}),
                            Palette::white),
                    Anello(RoundedRectangle(misureScatola - 0.3f, 0.5f),
                           RoundedRectangle({larghezzaPellicola - 0.6f, 13}, 0.5f),
                           Palette::mint.Lighter(0.25f), zVassoio)});
}

MeshData ModelloCoperchio() {
    constexpr float zCima = -0.75f, spessore = 2.2f;
    MeshData coperchio =
        Painted(Moved(Extrude(RoundedRectangle(misureScatola + 0.4f, 0.9f), spessore, 0.16f),
                      {0, 0, zCima + spessore / 2}),
                Palette::white);
    // A rainbow rising from a small sun, and a greeting.
    constexpr float zStampa = zCima - 0.03f;
    for (int i = 0; i < std::ssize(Palette::accents); ++i) {
        // Each band is 0.34 wide, with a gap of 0.08 to the next. The eighth would have an inner
        // radius of 0.66 - 0.34 = 0.32, and a ninth would fall below zero.
        const float raggio = 3.6f - 0.42f * i;
        Outline arco = Arc(raggio, 0, 180, {}, 1.5f);
        std::ranges::copy(Arc(raggio - 0.34f, 180, 0, {}, 1.5f), std::back_inserter(arco));
        Append(coperchio, Stampa(Placed(arco, {0, 0.4f}), Palette::accents[i], zStampa));
    }
    Append(coperchio,
           Painted(Moved(Fill(Letters("ciao", 1.3f)), {0, -1.5f, zStampa}), Palette::ink));
    return coperchio;
}

MeshData ModelloLinguetta() {
    constexpr float lunghezza = 2.1f, spessore = 0.05f;
    const Outline sagoma = RoundCorners(
        {{-0.75f, 0.3f}, {0.75f, 0.3f}, {0.75f, -lunghezza}, {-0.75f, -lunghezza}}, 0.6f);
    const Outline punta = RoundCorners({{-0.14f, 0.5f},
                                        {0.14f, 0.5f},
                                        {0.14f, 0},
                                        {0.45f, 0},
                                        {0, -0.58f},
                                        {-0.45f, 0},
                                        {-0.14f, 0}},
                                       0.07f);
    const MeshData freccia = Stampa(Placed(punta, {0, -1.1f}), Colors::white, -spessore);
    // On the back it points at the hinge, which is downwards while the tab is turned up.
    const MeshData retro = Stampa(Placed(punta, {0, -1.05f}, 180), Colors::white, -spessore);
    // The card reaches 0.025 to either side, so the arrows at 0.05 clear both faces; the mirroring
    // in z carries the second one to the back.
    return Combine({Painted(Extrude(sagoma, spessore, 0.02f, 0.6f), Palette::coral), freccia,
                    Scaled(retro, {1, 1, -1})});
}

Clips SuonoApertura() {
    using namespace Sounds;
    return Variants("apertura", [](Dice& dice) {
        return Sfregamento(dice, 450, 1500, 0.3f).Add(Knock(dice, Cardboard, 0.4f), 0.3f);
    });
}

Clips SuonoChiusura() {
    using namespace Sounds;
    return Variants("chiusura", [](Dice& dice) {
        // The knock falls at 0.42 s, just before the 0.46 s rub ends.
        return Sfregamento(dice, 1400, 400, 0.08f).Add(Knock(dice, Cardboard, 0.7f), 1.1f, 0.42f);
    });
}

}  // namespace Toys::Pellicola
