#include "MirvoFramework/input/Touchable.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {
namespace {

constexpr int primoIdVirtuale = -11;
constexpr int ultimoIdVirtuale = -1000;

/// A copy, so that handlers may change the list while it is walked.
std::vector<ToccoPtr> DallUltimo(const std::vector<ToccoPtr>& tocchi) {
    return {tocchi.rbegin(), tocchi.rend()};
}

}  // namespace

int Touchable::NumeroTocchi() const {
    return static_cast<int>(std::ranges::count(listaTocchi, true, &Tocco::isOnGameObject));
}

ToccoPtr Touchable::TrovaToccoConFingerId(int fingerId) const {
    const auto tocco = std::ranges::find(listaTocchi, fingerId, &Tocco::fingerId);
    return tocco == listaTocchi.end() ? nullptr : *tocco;
}

void Touchable::PrendiReference() {
    if (!telecamera) telecamera = Camera::Main();
    if (!myTrans) myTrans = Owner();
    if (Owner().Get<Collider2D>()) is2dCollider = true;
}

void Touchable::OnPhysicsStep() {
    if (runOnFixedUpdate) UpdateLoop();
}

void Touchable::OnFrame() {
    // A frame with no physics step leaves its phases for the next step.
    runOnFixedUpdate ? LeggiFasi() : UpdateLoop();
}

void Touchable::OnDisable() {
    ++stato->disattivazioni;
    stato->fasi.clear();
    CancellaTuttiTocchi();
    if (const GesturePtr gesture = stato->gestureAttiva) gesture->Cancella();
    listaGestures.clear();
    listaIstanzeTap.clear();
}

void Touchable::LeggiFasi() {
    if (std::exchange(stato->frameLetto, Time::Frame()) == Time::Frame()) return;
    if (permettiSoloTocchiVirtuali) return;
    for (const Touch& dito : Input::Touches()) {
        const bool inizio = dito.phase == Touch::Phase::Began;
        if (inizio || dito.IsOver())
            stato->fasi.push_back({dito.id, Tocco::TipoTocco::Touch, inizio, dito.position});
    }
    if (!Input::Touches().empty()) return;
    for (int tasto = 0; tasto < 3; ++tasto) {
        const ButtonState mouse = Input::Mouse(MouseButton(tasto));
        if (mouse.pressed || mouse.released)
            stato->fasi.push_back(
                {-1 - tasto, Tocco::TipoTocco::Mouse, mouse.pressed, Input::MousePosition()});
    }
}

void Touchable::UpdateLoop() {
    deltaTime = Time::RealDelta();
    LeggiFasi();
    const int disattivazioni = stato->disattivazioni;
    for (const Fase& fase : std::exchange(stato->fasi, {})) {
        if (fase.inizio) {
            CreaTocco(fase.fingerId, fase.tipo, Vec3(fase.pixel, 0));
        } else {
            DistruggiTocco(TrovaToccoConFingerId(fase.fingerId));
        }
        if (stato->disattivazioni != disattivazioni) return;
    }
    AggiornaTocchi();
}

void Touchable::AggiornaTocchi() {
    for (const ToccoPtr& tocco : std::vector<ToccoPtr>(listaTocchi)) {
        if (tocco->IsFinito()) continue;
        tocco->IsGiu() ? tocco->Update() : DistruggiTocco(tocco);
    }
    if (!listaGestures.empty()) GesturePtr(listaGestures.back())->Update();
    for (IstanzaTap& tap : listaIstanzeTap) tap.tempoVita += deltaTime;
    std::erase_if(listaIstanzeTap,
                  [this](const IstanzaTap& tap) { return tap.tempoVita > sogliaTempoDoubleTap; });
}

ToccoPtr Touchable::CreaTocco(int fingerId, Tocco::TipoTocco tipo, Vec3 pixel) {
    PrendiReference();
    if (!telecamera || std::ssize(listaTocchi) >= tocchiMassimiConsentiti ||
        NumeroTocchi() >= tocchiMassimiConsentitiSuQuestoTouchable)
        return nullptr;

    const int disattivazioni = stato->disattivazioni;
    DistruggiTocco(TrovaToccoConFingerId(fingerId));
    const ToccoPtr tocco(new Tocco(*this, fingerId, tipo, pixel));
    tocco->Inizia();
    if (stato->disattivazioni != disattivazioni) {
        tocco->Cancella();
        return nullptr;
    }
    listaTocchi.push_back(tocco);
    if (listaTocchi.size() == 2) CreaGesture();
    return tocco;
}

ToccoPtr Touchable::CreaToccoVirtuale(Vec3 posizione, bool usaPosizioneWorld) {
    PrendiReference();
    if (usaPosizioneWorld && telecamera) posizione = telecamera->WorldToScreen(posizione);
    return CreaTocco(TrovaFingerIdPerToccoVirtuale(), Tocco::TipoTocco::Virtuale, posizione);
}

int Touchable::TrovaFingerIdPerToccoVirtuale() const {
    int id = primoIdVirtuale;
    while (id > ultimoIdVirtuale && TrovaToccoConFingerId(id)) --id;
    return id;
}

void Touchable::DistruggiTocco(ToccoPtr tocco) {
    Termina(tocco, &Tocco::Distruggi);
}

void Touchable::DistruggiTuttiTocchi() {
    for (const ToccoPtr& tocco : DallUltimo(listaTocchi)) DistruggiTocco(tocco);
}

void Touchable::CancellaTocco(ToccoPtr tocco) {
    Termina(tocco, &Tocco::Cancella);
}

void Touchable::CancellaTuttiTocchi() {
    for (const ToccoPtr& tocco : DallUltimo(listaTocchi)) CancellaTocco(tocco);
}

void Touchable::Termina(const ToccoPtr& tocco, void (Tocco::*fine)()) {
    if (std::ranges::find(listaTocchi, tocco) == listaTocchi.end()) return;
    std::invoke(fine, *tocco);
    std::erase(listaTocchi, tocco);
    if (listaGestures.empty() || listaTocchi.size() > 1) return;
    const GesturePtr gesture = listaGestures.back();
    listaGestures.clear();
    gesture->Distruggi();
}

void Touchable::CreaGesture() {
    const GesturePtr gesture(new Gesture(*this, listaTocchi[0], listaTocchi[1]));
    stato->gestureAttiva = gesture;
    listaGestures.assign(1, gesture);
    gesture->Inizia();
    DebugPrint("Gesture creata!");
}

bool Touchable::CheckMouseInput() const {
    return Input::HasMouse();
}

void Touchable::DebugPrint(std::string_view mess) const {
    if (debug_log) Log::Info("{}", mess);
}

Touchable& RendiToccabile(Object& oggetto) {
    Touchable& touchable = oggetto.GetOrAdd<Touchable>();
    touchable.layerMask = LayerBit(oggetto.Layer());
    for (const auto& collider : oggetto.GetAllInChildren<Collider>(Search::All))
        touchable.layerMask |= LayerBit(collider->Owner().Layer());
    for (const auto& collider : oggetto.GetAllInChildren<Collider2D>(Search::All)) {
        touchable.layerMask |= LayerBit(collider->Owner().Layer());
        touchable.is2dCollider = true;
    }
    return touchable;
}

Touchable& PianoDiTocco(Object& genitore, Vec3 punto, Vec3 normale) {
    constexpr Vec3 lastra{400, 400, 0.2f};
    Object& piano = genitore.AddChild("PianoDiTocco", punto).SetLayer(Layers::touch);
    piano.SetLocalRotation(FromToRotation(Axis::back, normale));
    piano.Add<BoxCollider>(lastra, Vec3(0, 0, lastra.z / 2));
    Touchable& touchable = RendiToccabile(piano);
    touchable.lunghezzaRaycast = lastra.x;
    return touchable;
}

}  // namespace MirvoFramework
