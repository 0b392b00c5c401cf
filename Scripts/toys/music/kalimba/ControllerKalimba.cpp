/*
 * Input restarts an idle timer and its absence advances it, while nascosto lets each fade start
 * once, at the change from shown to hidden or back.
 */
#include "Scripts/toys/music/kalimba/ControllerKalimba.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Kalimba {

using namespace MirvoFramework;
namespace {

constexpr float tempoSfumatura = 0.5f;

bool QualcheTastoPremuto() {
    // Keys whose value lies beyond T do not count as input.
    for (int tasto = 0; tasto <= static_cast<int>(Key::T); ++tasto)
        if (Input::Keyboard(static_cast<Key>(tasto)).pressed) return true;
    return false;
}

}  // namespace

void ControllerKalimba::OnFrame() {
    if (!Input::Touches().empty() || QualcheTastoPremuto()) {
        timerIdle = 0;
        if (!nascosto) NascondiTutorial();
        return;
    }
    timerIdle += Time::Delta();
    // nascosto starts false, so a long idle stretch before the first input starts no fade.
    if (timerIdle >= sogliaIdle && nascosto) MostraTutorial();
}

void ControllerKalimba::MostraTutorial() {
    nascosto = false;
    Sfuma(1);
}

void ControllerKalimba::NascondiTutorial() {
    nascosto = true;
    Sfuma(0);
}

void ControllerKalimba::Sfuma(float alfa) {
    MirvoTween::Alpha(dito, alfa, tempoSfumatura).SetCancellaTweenSimili();
}

}  // namespace Toys::Kalimba
