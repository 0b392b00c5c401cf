/*
 * Plays the puzzle as a loop: Inizializza dresses the pieces, Riordina shows them solved, and
 * Mescola scatters them and opens input. PezzoSelezionato, OnDrag and OnRelease then carry one
 * piece at a time until all are placed, when Completamento clears the flags and Ripeti starts the
 * next picture. Pieces, places, colliders, sprites and placed flags share one index.
 */
#include "Scripts/toys/music/puzzle/Puzzle.h"

#include <algorithm>

#include "Engine/animation/Animate.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Puzzle {
namespace {

using Shell::Controller;

constexpr float scalaPresa = 1.1f;

Vec3 SulPiano(Vec3 punto) {
    punto.z = 0;
    return punto;
}

}  // namespace

void Puzzle::OnStart() {
    // A seed of 6 opens picture 6 % 4 = 2; with no Controller the first picture opens.
    numPuzzle = (Controller::IsCreato() ? Controller::Instance()->seedRandom : 0) % numeroFigure;
    Inizializza();
}

const std::vector<Sprite>& Puzzle::Sprites() const {
    const std::vector<Sprite>* figure[numeroFigure] = {&spritePuzzle_1, &spritePuzzle_2,
                                                       &spritePuzzle_3, &spritePuzzle_4};
    return *figure[numPuzzle];
}

void Puzzle::Inizializza() {
    SetInput(false);
    const size_t numero = pezzi.size();
    if (primaVolta) {
        pezziMessi.assign(numero, false);
        pezziCollider.assign(numero, {});
        posizioniCasuali.assign(numero, {});
    }
    const float angolo = angoliFigure[numPuzzle];
    griglia->SetLocalEuler({0, 0, angolo});
    const std::vector<Sprite>& sprites = Sprites();
    for (size_t i = 0; i < numero; ++i) {
        Object& pezzo = *pezzi[i];
        if (primaVolta) {
            pezziCollider[i] = pezzo.Get<Collider2D>();
            // Read in the first round only, before Riordina moves the pieces onto the board; in
            // later rounds they already lie in their places.
            posizioniCasuali[i] = pezzo.Position();
        }
        pezzo.Get<SpriteRenderer>()->sprite = sprites[i];
        pezzo.SetLocalEuler({0, 0, angolo});
    }
    primaVolta = false;
    Run(Riordina());
}

Routine Puzzle::Riordina() {
    // The board has been turned by now, so its children give the turned places.
    for (size_t i = 0; i < pezzi.size(); ++i) pezzi[i]->SetPosition(incavi[i]->Position());
    co_await Seconds(1);
    Run(Mescola());
}

Routine Puzzle::Mescola() {
    co_await Seconds(1);
    const int numero = static_cast<int>(pezzi.size());
    std::vector<bool> presi(numero, false);
    for (int i = 0; i < numero; ++i) {
        int posto;
        // Draws again until it hits a free spot, so no two pieces share one; this needs as many
        // spots as pieces.
        do posto = Random().Range(0, numero);
        while (presi[posto]);
        Animate::Position(pezzi[i], posizioniCasuali[posto], 0.3f).With(Ease::QuadOut);
        presi[posto] = true;
    }
    Play(suonoSparpaglia, 1, 0.05f, 0.5f);
    // Matches the flight time, so input opens only as the pieces land.
    co_await Seconds(0.3f);
    SetInput(true);
    AttivaCollider();
}

void Puzzle::PezzoSelezionato(int pezzo) {
    if (pezziMessi[pezzo]) return;
    pezzoSelezionato = pezzo;
    Object& preso = *pezzi[pezzo];
    Animate::Stop(preso);
    // With every collider off, no second piece can be taken until OnRelease.
    DisattivaCollider();
    isPezzoPreso = true;
    preso.Get<SpriteRenderer>()->sortingOrder = ++currentSortingOrder;
    Animate::Scale(preso, scalaPresa, 0.1f).With(Ease::QuadOut);
    Play(suonoPezzoPreso, 1, 0.1f, 0.4f);
}

int Puzzle::PezzoInCima(int pezzo, Vec3 punto) const {
    const auto ordine = [&](int i) { return pezzi[i]->Get<SpriteRenderer>()->sortingOrder; };
    int cima = pezzo;
    for (int i = 0; i < std::ssize(pezzi); ++i) {
        const Collider2D& collider = *pezziCollider[i];
        // Placed pieces drop out here, as their colliders stay off. If orders 3, 5 and 4 overlap,
        // the piece with 5 wins.
        if (ordine(i) > ordine(cima) && collider.IsEnabled() && collider.Contains(Vec2(punto)))
            cima = i;
    }
    return cima;
}

void Puzzle::OnDrag(Tocco& tocco) {
    if (!isPezzoPreso) return;
    Object& preso = *pezzi[pezzoSelezionato];
    // Covers a share of the remaining way each frame: a third at 60 frames a second. The clamp
    // stops overshoot in frames longer than 0.05 s.
    const Vec3 posizione = SulPiano(preso.Position());
    preso.SetPosition(
        Lerp(posizione, SulPiano(tocco.posizioneWorld), Clamp01(Time::Delta() * 20)));
}

void Puzzle::OnRelease(Tocco&) {
    if (!isPezzoPreso) return;
    Object& preso = *pezzi[pezzoSelezionato];
    const Vec3 posto = incavi[pezzoSelezionato]->Position();
    if (Distance(SulPiano(preso.Position()), SulPiano(posto)) < sogliaIncastro) {
        Animate::Position(preso, posto, 0.1f).With(curvaIncastro);
        pezziMessi[pezzoSelezionato] = true;
        // Lifted pieces have order 1 or more, so they pass over placed ones.
        preso.Get<SpriteRenderer>()->sortingOrder = 0;
        Play(suonoPezzoMesso, 1, 0, 0.5f, 0, false, true);
    } else {
        Play(suonoPezzoPosato, 1, 0.1f, 0.4f);
    }
    Animate::Scale(preso, 1, 0.1f);
    isPezzoPreso = false;
    // Must follow the update of pezziMessi, or a piece just placed could be taken again.
    AttivaCollider();
    if (std::ranges::all_of(pezziMessi, [](bool messo) { return messo; })) PuzzleFinito();
}

void Puzzle::SetInput(bool val) {
    triggerOverlay->SetActive(!val);
}

void Puzzle::AttivaCollider() {
    for (size_t i = 0; i < pezziCollider.size(); ++i)
        if (!pezziMessi[i]) pezziCollider[i]->SetEnabled(true);
}

void Puzzle::DisattivaCollider() {
    for (const Handle<Collider2D>& collider : pezziCollider) collider->SetEnabled(false);
}

Routine Puzzle::Completamento() {
    co_await Seconds(0.6f);
    Log::Info("Bravo!");
    Play(suonoVittoria);
    co_await Seconds(1);
    currentSortingOrder = 0;

    // Until here the set flags make PezzoSelezionato refuse every piece. They must be cleared
    // before Mescola ends, because AttivaCollider skips placed pieces.
    pezziMessi.assign(pezziMessi.size(), false);
    // All pieces are back at order 0, so 1 puts the flash above them.
    flash->sortingOrder = currentSortingOrder + 1;
    Play(suonoOtturatore, 1, 0, 0.4f, 0, false, true);
    flash->Owner().SetActive(true);
    flash->color = Colors::white;
    Animate::Opacity(flash, 0, 1).Then([flash = flash] { flash->Owner().SetActive(false); });
    Ripeti();
}

void Puzzle::Ripeti() {
    numPuzzle = (numPuzzle + 1) % numeroFigure;
    Inizializza();
}

}  // namespace Toys::Puzzle
