/*
 * Bends a string while a finger drags it across its resting line, and sounds it when it is let go
 * or tapped. OnEnter notes the side that the finger came from, OnKeep compares it with the present
 * side and moves the line's middle point, and RilasciaCorda sounds the string or only sends it
 * back. The line and its shadow have their middle points written together, and a single return
 * tween brings both to rest.
 */
#include "Scripts/toys/music/koto/StringaKoto.h"

#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Koto {
namespace {

/// How far along the string its middle may be pulled, either way from the centre.
constexpr float zPizzicoMassimo = 5.3f;
/// How near the string a tap must land.
constexpr float distanzaTap = 0.2f;

}  // namespace

void StringaKoto::OnStart() {
    posizioneX = Owner().Position().x;
}

// The shadow's last point is not touched here, so the caller has to place it.
void StringaKoto::ImpostaCorda(Vec3 fine) {
    const float x = Owner().Position().x;
    std::vector<Vec3>& punti = linea->points;
    for (size_t i = 0; i + 1 < punti.size(); ++i) punti[i].x = x;
    punti.back() = fine;
    for (size_t i = 0; i + 1 < ombra->points.size() && i < punti.size(); ++i)
        ombra->points[i] = punti[i] + offestOmbra;
}

bool StringaKoto::IsPosizioneOpposta(float ingresso, float attuale) const {
    // With the string at 0.66, a finger that entered at 0.9 has crossed at 0.5; one exactly on the
    // string has not.
    return (ingresso > posizioneX && posizioneX > attuale) ||
           (ingresso < posizioneX && posizioneX < attuale);
}

void StringaKoto::OnEnter(Tocco& tocco) {
    posizioneToccoIniziale = tocco.posizioneWorld.x;
}

void StringaKoto::OnKeep(Tocco& tocco) {
    // Every finger on the screen comes here; only one that is holding this string may move it.
    if (!tocco.oggettoPremuto || !tocco.isOnGameObject) return;
    if (IsPosizioneOpposta(posizioneToccoIniziale, tocco.posizioneWorld.x)) {
        // A return still running would go on writing the same x and fight the finger.
        MirvoTween::Cancella(tweenCordaRitorno);
        isPizzicando = true;
        Pizzica(tocco.posizioneWorld);
    } else {
        // Back on the side it came from, the finger no longer plucks, and letting go returns the
        // string silently.
        isPizzicando = false;
    }
}

void StringaKoto::Pizzica(Vec3 punto) {
    const float z = std::clamp(punto.z, -zPizzicoMassimo, zPizzicoMassimo);
    linea->points[1].x = ombra->points[1].x = punto.x;
    linea->points[1].z = ombra->points[1].z = z;
}

void StringaKoto::RilasciaCorda(Vec3 punto) {
    if (isPizzicando) {
        Suona(punto, false);
    } else {
        RitornaCorda();
    }
    isPizzicando = false;
}

void StringaKoto::OnTap(Tocco& tocco) {
    const Vec3 punto = tocco.posizioneWorld;
    if (std::abs(punto.x - posizioneX) > distanzaTap) return;
    Suona(punto, true);
    particellaSuono->Owner().SetPosition(punto + Vec3(0, 0.1f, 0));
    particellaSuono->Play();
}

void StringaKoto::Suona(Vec3 punto, bool isTap) {
    // Read before the return begins to move the middle point.
    const Vec3 pizzicato = linea->points[1] + Vec3(0, 0.2f, 0);
    RitornaCorda();
    VibrationManager::Instance()->VibraMedium(true, 0);
    // The place along the string bends the pitch: 1 at its centre, 0.8 at z = -6 and 1.2 at 6.
    audioSource->pitch = Remap(punto.z, -6, 6, 0.8f, 1.2f);
    audioSource->Play();
    if (isTap) return;
    // The sparks of a pluck rise halfway between the pulled point and its place at rest.
    const Vec3 riposo{posizioneX, pizzicato.y, pizzicato.z};
    particellaSuono->Owner().SetPosition((pizzicato + riposo) * 0.5f);
    particellaSuono->Play();
}

void StringaKoto::RitornaCorda() {
    MirvoTween::Cancella(tweenCordaRitorno);
    tweenCordaRitorno =
        MirvoTween::Valore(Owner(), linea->points[1].x, posizioneX, tempoRitornoStringa)
            .SetCurva(curvaRitorno)
            .SetOnUpdate([this](float x) { ImpostaXCentro(x); });
}

void StringaKoto::ImpostaXCentro(float x) {
    linea->points[1].x = ombra->points[1].x = x;
}

}  // namespace Toys::Koto
