/*
 * Turns finger strokes into quarter turns of a slice, and runs the cycle of scrambling, solving
 * and winning. Swipe and exit events give a world direction, from which `RuotaVerso` picks a pivot
 * and an axis. `Ruota` hangs the cubelets it finds there on the pivot and animates it;
 * `RotazioneConclusa` then puts them back, snaps them and looks for a win. `Mescola` drives the
 * same `Ruota` with random choices. `isRotating` admits one turn at a time, while `isMixing` shuts
 * out sticker strokes and the win check.
 */
#include "Scripts/toys/music/cubo/Vortel.h"

#include "Engine/animation/Animate.h"
#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Cubo {
namespace {

constexpr size_t cubettiPerFetta = 9;
constexpr int mosseMassime = 30;
constexpr float tempoMossaMescola = 0.07f;

// Ignores the sign of `vettore`, but `asse` must be a positive unit axis.
bool IsLungo(Vec3 vettore, Vec3 asse) {
    return Distance(glm::abs(vettore), asse) < 0.001f;
}

/// The first axis that carries most of the movement, so x wins a diagonal; zero if none does.
Vec3 AsseDominante(Vec3 movimento) {
    for (const Vec3& asse : {Axis::right, Axis::up, Axis::forward}) {
        const float quota = Dot(Normalized(movimento), asse);
        // A stroke in the plane of a face has a component of at least 0.707, so a threshold of
        // 0.68 finds an axis even on an exact diagonal.
        if (std::abs(quota) >= 0.68f) return asse * Sign(quota);
    }
    return {};
}

/// A box that takes in one slice and stays clear of its neighbours.
Vec3 MisureFetta(Vec3 asseRotazione) {
    for (const Vec3& asse : {Axis::right, Axis::up, Axis::forward}) {
        // For the up axis this gives (2.8, 0.4, 2.8): thin across the slice, wide enough to reach
        // its outer cubelets.
        if (IsLungo(asseRotazione, asse)) return 2.0f * glm::mix(Vec3(1.4f), Vec3(0.2f), asse);
    }
    return Vec3(2);
}

// Compares with the first sticker, not a fixed direction, because turning a middle slice moves the
// centres too. Calling `GetDirezione` also refreshes each direction it reads.
bool IsFacciaCompleta(const Vortel::Minifacce& minifacce) {
    return std::ranges::all_of(minifacce, [&](const Handle<MinifacciaVortel>& minifaccia) {
        return minifaccia->GetDirezione() == minifacce.front()->GetDirezione();
    });
}

}  // namespace

void Vortel::OnStart() {
    const auto& perni = perniRotazione;
    // Each trio runs from one outer pivot through the shared centre to the other. They must be
    // filled before the scramble, which picks its pivots from them.
    perniRotazioneZ = {perni[0], perni[6], perni[1]};
    perniRotazioneX = {perni[2], perni[6], perni[3]};
    perniRotazioneY = {perni[4], perni[6], perni[5]};
    Run(Mescola(0.1f));
}

void Vortel::OnFrame() {
    if (Input::Keyboard(Key::R).pressed)
        Ruota(perniRotazione[0], Axis::forward, SensoRotazione::Orario);
    if (Input::Keyboard(Key::T).pressed)
        Ruota(perniRotazione[3], Axis::right, SensoRotazione::Antiorario);
}

void Vortel::OnPressMinifaccia(Handle<MinifacciaVortel> minifaccia) {
    if (!isMixing) minifacciaSelezionata = minifaccia;
}

void Vortel::OnReleaseMinifaccia(Handle<MinifacciaVortel>) {
    if (!isMixing) minifacciaSelezionata = {};
}

void Vortel::OnSwipeMinifaccia(Tocco& tocco) {
    if (const std::optional<Vec3> direzione = DirezioneDelDito(tocco)) {
        Log::Info("({}, {}, {})", direzione->x, direzione->y, direzione->z);
        RuotaVerso(*direzione);
    }
}

// Swipe and exit can both report one stroke. The first to turn a slice clears the selection, so
// the other finds none and does nothing.
void Vortel::OnExitNuovo(Tocco& tocco) {
    if (const std::optional<Vec3> direzione = DirezioneDelDito(tocco)) RuotaVerso(*direzione);
}

std::optional<Vec3> Vortel::DirezioneDelDito(const Tocco& tocco) const {
    // Every sticker that the finger crosses reports an exit, but only the pressed one knows where
    // the stroke began.
    if (isMixing || !minifacciaSelezionata || !tocco.oggettoPremuto ||
        tocco.gameObject->Get<MinifacciaVortel>() != minifacciaSelezionata)
        return {};
    // The touch's world point stops at the sticker, which a quick flick leaves in a single frame.
    const Vec3 inizio = tocco.posizioneInizialeWorld;
    const Ray raggio = Camera::Main()->ScreenRay(Vec2(tocco.posizionePixel));
    // Casts the finger's pixel onto the sticker's plane through the starting point, so start and
    // end are measured in the same plane even once the finger is off the sticker.
    const Vec3 fine =
        raggio.HitPlane(inizio, tocco.gameObject->Up()).value_or(tocco.posizioneWorld);
    return AsseDominante(fine - inizio);
}

void Vortel::RuotaVerso(Vec3 direzione) {
    if (isRotating) return;
    const Object& minifaccia = minifacciaSelezionata->Owner();
    // On a top sticker, a stroke along +x gives up × right = -z, so a z slice turns. The opposite
    // stroke negates the axis, which is why one fixed sense serves both. A zero direction gives a
    // zero axis, no pivots and no turn, and keeps the selection.
    const Vec3 normale = Cross(minifaccia.Up(), direzione);
    for (const Handle<Object>& perno : PerniLungo(normale)) {
        // Only the distance along the axis counts. Pivots lie 1 apart, so at most one is level
        // with the sticker.
        if (std::abs(Dot(perno->Position() - minifaccia.Position(), normale)) >= 0.1f) continue;
        minifacciaSelezionata = {};
        Ruota(perno, glm::round(normale), SensoRotazione::Antiorario);
        return;
    }
}

std::span<const Handle<Object>> Vortel::PerniLungo(Vec3 asse) const {
    if (IsLungo(asse, Axis::up)) return perniRotazioneY;
    if (IsLungo(asse, Axis::forward)) return perniRotazioneZ;
    if (IsLungo(asse, Axis::right)) return perniRotazioneX;
    return {};
}

void Vortel::Ruota(Handle<Object> perno, Vec3 asseRotazione, SensoRotazione sensoRotazione) {
    // A request made during a turn is dropped, not queued.
    if (std::exchange(isRotating, true)) return;
    // Membership comes from where the cubelets are now, so no table of the cube's state has to be
    // kept. The mask leaves out the stickers' own colliders, which are on the touch layer.
    cubettiCoinvolti =
        Physics::FindInBox(perno->Position(), MisureFetta(asseRotazione), {}, layerCubetti);
    cubettiCoinvolti.resize(std::min(cubettiCoinvolti.size(), cubettiPerFetta));
    for (const Handle<Collider>& cubetto : cubettiCoinvolti) cubetto->Owner().SetParent(perno);

    const float gradi = sensoRotazione == SensoRotazione::Antiorario ? 90 : -90;
    Animate::Turn(perno, asseRotazione, gradi, velocitaRotazioneAggregato)
        .With(Ease::SineOut)
        .Then([this] { RotazioneConclusa(); });
    Play(suoni, 1, 0.1f);
    VibrationManager::Instance()->VibraMedium();
}

void Vortel::RotazioneConclusa() {
    isRotating = false;
    // The cubelets must leave the pivot before the snap, which rounds angles local to their
    // parent.
    for (const Handle<Collider>& cubetto : cubettiCoinvolti)
        cubetto->Owner().SetParent(containerCubo);
    SnappaCubetti();

    // The scramble's own turns end here too, and must not count as a win.
    if (isMixing || !CheckCompletato()) return;
    Play(suonoVittoria, 1, 0, 1, 1);
    // Goes 15, 20, 25, 30 and then stays there.
    if (mosseMescola < mosseMassime) mosseMescola += 5;
    Run(Mescola(2));
}

void Vortel::SnappaCubetti() {
    for (const Handle<Object>& cubetto : cubettiTrans) {
        // Removes the drift a turn leaves: 89.7 / 90 rounds to 1 and becomes 90 again.
        const Vec3 quarti = glm::roundEven(cubetto->LocalEuler() / 90.0f);
        cubetto->SetLocalEuler(quarti * 90.0f).SetLocalScale(1);
    }
}

bool Vortel::CheckCompletato() const {
    return IsFacciaCompleta(minifacceGialle) && IsFacciaCompleta(minifacceRosse) &&
           IsFacciaCompleta(minifacceBlu) && IsFacciaCompleta(minifacceBianche) &&
           IsFacciaCompleta(minifacceArancioni) && IsFacciaCompleta(minifacceVerdi);
}

Routine Vortel::Mescola(float secondiAttesa) {
    // Set before the wait, so stickers already ignore presses during the pause.
    isMixing = true;
    co_await RealSeconds(secondiAttesa);
    // `Ruota` reads this duration, so it is shortened for the scramble and restored at the end.
    const float tempoNormale = std::exchange(velocitaRotazioneAggregato, tempoMossaMescola);
    for (int i = 0; i < mosseMescola; ++i) {
        const float sorte = Random().Value();
        const Vec3 asse = sorte < 0.33f ? Axis::right : sorte <= 0.66f ? Axis::up : Axis::forward;
        const Handle<Object> perno = PerniLungo(asse)[Random().Range(0, 2)];
        Ruota(perno, asse,
              Random().Value() >= 0.5f ? SensoRotazione::Antiorario : SensoRotazione::Orario);
        // Waits 0.14 s for a 0.07 s turn, so that it has ended before the next; otherwise `Ruota`
        // would drop that move. Fifteen moves take about 2.1 s.
        co_await RealSeconds(2 * velocitaRotazioneAggregato);
    }
    isMixing = false;
    velocitaRotazioneAggregato = tempoNormale;
}

void Vortel::PrendiFacceInspector() {
    // Must follow the order of `ColoreVortel`, whose value is the index below.
    const std::array perColore{&minifacceGialle, &minifacceBianche, &minifacceRosse,
                               &minifacceBlu,    &minifacceVerdi,   &minifacceArancioni};
    for (Minifacce* lista : perColore) lista->clear();
    for (const auto& minifaccia : Owner().GetAllInChildren<MinifacciaVortel>(Search::All))
        perColore[static_cast<int>(minifaccia->colore)]->push_back(minifaccia);
}

}  // namespace Toys::Cubo
