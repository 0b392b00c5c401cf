#include "MirvoFramework/input/Tocco.h"

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Pointer.h"
#include "MirvoFramework/input/Touchable.h"

namespace MirvoFramework {
namespace {

/// The collider of a rigid body counts as the body's object too.
template <class Hit>
bool Colpisce(const std::optional<Hit>& hit, const Object& oggetto) {
    return hit && (&hit->collider->Owner() == &oggetto || &hit->BodyObject() == &oggetto);
}

}  // namespace

Tocco::Tocco(Touchable& owner, int id, TipoTocco tipo, Vec3 pixel)
    : fingerId(id),
      tipoTocco(tipo),
      gameObject(owner.Owner()),
      transformOggetto(owner.myTrans),
      posizioneInizialePixel(pixel),
      posizionePixel(pixel),
      posizioneVirtuale(tipo == TipoTocco::Virtuale ? pixel : Vec3(0)),
      tempoInizioTocco(static_cast<float>(Time::RealNow())),
      manager(owner) {}

void Tocco::Inizia() {
    const std::optional<Vec3> punto = GetWorldPosition();
    const Vec3 oggetto = transformOggetto->Position();
    posizioneInizialeWorld = posizioneWorld = punto.value_or(Vec3(0));
    offsetToccoInizialeWorld = oggetto - posizioneWorld;
    posizioneInizialeScreen = posizioneScreen = GetScreenPosition();
    offsetToccoInizialeScreen =
        Vec3(Vec2(manager->telecamera->WorldToViewport(oggetto)), oggetto.z) - posizioneScreen;

    SetIsOnGameObject(punto.has_value());
    if (isOnGameObject) {
        oggettoPremuto = true;
        Lancia(manager->eventiTocco.onPress, "onPress");
    }
    inizializziato = true;
}

void Tocco::Update() {
    posizionePixel = GetPixelPosition();

    const std::optional<Vec3> punto = GetWorldPosition();
    const Vec3 world = punto.value_or(posizioneWorld);
    deltaPosizioneWorldFramePrecedente = std::exchange(deltaPosizioneWorld, world - posizioneWorld);
    deltaPosizioneWorldSmooth = (deltaPosizioneWorld + deltaPosizioneWorldFramePrecedente) * 0.5f;
    posizioneWorld = world;
    distanzaPercorsaWorld += Length(deltaPosizioneWorld);

    const Vec3 screen = GetScreenPosition();
    deltaPosizioneScreenFramePrecedente =
        std::exchange(deltaPosizioneScreen, screen - posizioneScreen);
    deltaPosizioneScreenSmooth =
        (deltaPosizioneScreen + deltaPosizioneScreenFramePrecedente) * 0.5f;
    posizioneScreen = screen;
    distanzaPercorsaScreen += Length(deltaPosizioneScreen);

    // Any handler may end this very touch.
    SetIsOnGameObject(punto.has_value());
    if (finito) return;
    tempoTocco += manager->deltaTime;
    Lancia(manager->eventiTocco.onKeep, "onKeep");
    if (oggettoPremuto && !finito) RiconosciPressioneLungaEDrag();
}

void Tocco::Distruggi() {
    if (std::exchange(finito, true)) return;
    tempoFineTocco = static_cast<float>(Time::RealNow());
    if (oggettoPremuto) {
        RiconosciSwipe();
        LanciaSeLegato(manager->eventiTocco.onRelease, "onRelease");
        RiconosciTap();
    }
    isDistrutto = true;
}

void Tocco::Cancella() {
    if (std::exchange(finito, true)) return;
    tempoFineTocco = static_cast<float>(Time::RealNow());
    LanciaSeLegato(manager->eventiTocco.onCancel, "onCancel");
}

void Tocco::RiconosciPressioneLungaEDrag() {
    const Touchable& owner = *manager;
    if (!hasLongPressed && !hasDragged &&
        tempoTocco + Time::tolerance >= owner.sogliaTempoLongPress) {
        LanciaSeLegato(owner.eventiTocco.onLongPress, "onLongPress");
        hasLongPressed = true;
    }
    if (finito || deltaPosizioneScreen == Vec3(0) ||
        Distance(posizioneInizialeScreen, posizioneScreen) <= owner.sogliaDistanzaDrag)
        return;
    if (!hasDragged) {
        LanciaSeLegato(owner.eventiTocco.onBeginDrag, "onBeginDrag");
        hasDragged = true;
    }
    if (!finito) LanciaSeLegato(owner.eventiTocco.onDrag, "onDrag");
}

void Tocco::RiconosciSwipe() {
    const Touchable& owner = *manager;
    if (tempoTocco >= owner.sogliaTempoSwipe ||
        distanzaPercorsaScreen <= owner.sogliaDistanzaSwipe ||
        VelocitaMediaScreen() <= owner.sogliaVelocitaSwipe)
        return;
    direzioneSwipeScreen = posizioneScreen - posizioneInizialeScreen;
    direzioneSwipeWorld = posizioneWorld - posizioneInizialeWorld;
    LanciaSeLegato(owner.eventiTocco.onSwipe, "onSwipe");
}

void Tocco::RiconosciTap() {
    Touchable& owner = *manager;
    if (hasDragged || tempoTocco >= owner.sogliaTempoTap) return;
    const Vec2 punto(posizioneScreen);
    const auto precedente = std::ranges::find_if(owner.listaIstanzeTap, [&](const IstanzaTap& tap) {
        return Distance(tap.posizioneScreen, punto) < owner.sogliaDistanzaDoubleTap;
    });
    if (precedente != owner.listaIstanzeTap.end()) {
        owner.DistruggiIstanzaTap(*precedente);
        LanciaSeLegato(owner.eventiTocco.onDoubleTap, "onDoubleTap");
        return;
    }
    LanciaSeLegato(owner.eventiTocco.onTap, "onTap");
    if (owner.debug_log || owner.eventiTocco.onDoubleTap.HasBindings())
        owner.CreaIstanzaTap({.posizioneScreen = punto});
}

bool Tocco::IsGiu() const {
    if (tipoTocco == TipoTocco::Touch) return Input::FindTouch(fingerId).has_value();
    return tipoTocco == TipoTocco::Virtuale || Input::Mouse(MouseButton(-1 - fingerId)).held;
}

Vec3 Tocco::GetPixelPosition() const {
    if (tipoTocco == TipoTocco::Virtuale) return posizioneVirtuale;
    if (tipoTocco == TipoTocco::Mouse) return Vec3(Input::MousePosition(), 0);
    const std::optional<Touch> dito = Input::FindTouch(fingerId);
    return dito ? Vec3(dito->position, 0) : posizionePixel;
}

Vec3 Tocco::GetScreenPosition(bool usaPosizionePixelInCache) const {
    if (!manager || !manager->telecamera) return posizioneScreen;
    const Vec3 viewport = manager->telecamera->ScreenToViewport(
        usaPosizionePixelInCache ? posizionePixel : GetPixelPosition());
    return {Clamp01(viewport.x), Clamp01(viewport.y), viewport.z};
}

std::optional<Vec3> Tocco::GetWorldPosition() {
    const Touchable& owner = *manager;
    if (!transformOggetto || !owner.telecamera) return {};
    const Ray raggio = owner.telecamera->ScreenRay(Vec2(posizionePixel));
    if (owner.is2dCollider) {
        const auto hit = Physics2D::Pierce(raggio, owner.lunghezzaRaycast, owner.layerMask);
        if (!Colpisce(hit, *transformOggetto)) return {};
        return Vec3(Vec2(hit->point), transformOggetto->Position().z);
    }
    const auto hit = Physics::CastRay(raggio, owner.lunghezzaRaycast, owner.layerMask);
    if (!Colpisce(hit, *transformOggetto) || (!owner.canPassThroughUI && IsOverUI())) return {};
    informazioniRaycast = *hit;
    return hit->point;
}

bool Tocco::IsOverUI() const {
    if (tipoTocco == TipoTocco::Virtuale) return false;
    // Physics steps come before the frame's pointers are routed.
    if (tipoTocco == TipoTocco::Touch && !Time::InPhysicsStep()) return Ui::IsPointerOver(fingerId);
    return static_cast<bool>(Ui::HitTest(Vec2(posizionePixel)));
}

void Tocco::SetIsOnGameObject(bool valore) {
    if (std::exchange(isOnGameObject, valore) == valore) return;
    const Touchable& owner = *manager;
    if (!valore) {
        Lancia(owner.eventiTocco.onExit, "onExit");
    } else if (inizializziato || !owner.onPressNonChiamaOnEnter) {
        oggettoPremuto |= owner.onEnterContaComePremuto;
        Lancia(owner.eventiTocco.onEnter, "onEnter");
    }
}

float Tocco::VelocitaMediaScreen() const {
    return tempoTocco > 0 ? distanzaPercorsaScreen / tempoTocco : 0;
}

float Tocco::VelocitaMediaWorld() const {
    return tempoTocco > 0 ? distanzaPercorsaWorld / tempoTocco : 0;
}

void Tocco::SetPosizioneVirtuale(Vec3 posizione, bool usaPosizioneWorld) {
    if (!usaPosizioneWorld) {
        posizioneVirtuale = posizione;
    } else if (manager && manager->telecamera) {
        posizioneVirtuale = manager->telecamera->WorldToScreen(posizione);
    }
}

void Tocco::Lancia(const EventoTocco& evento, const char* nome) {
    if (manager->debug_log) Log::Info("{} {}", fingerId, nome);
    evento(*this);
}

void Tocco::LanciaSeLegato(const EventoTocco& evento, const char* nome) {
    static const EventoTocco nessuno;
    Lancia(evento.HasBindings() ? evento : nessuno, nome);
}

}  // namespace MirvoFramework
