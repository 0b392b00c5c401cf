// The list of tweens; the factories are in Fabbriche.cpp.
#include "MirvoFramework/tween/MirvoTween.h"

#include "Engine/platform/Runtime.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

// The local pointer dies on return, so the reference stays good only because the list shares
// ownership of the tween.
Tween& MirvoTween::Nuovo(Handle<Object> oggetto, TipoTween tipo, float tempo) {
    MirvoTween& motore = *Instance();
    const auto tween = std::make_shared<Tween>(motore, oggetto, tipo, tempo);
    motore.AggiungiTween(tween);
    return *tween;
}

void MirvoTween::AggiungiTween(std::shared_ptr<Tween> tween) {
    if (Runtime::IsRunning()) {
        tween->id = tweenGenerati++;
        tween->inLista = true;
        ++tweenAttivi;
    } else {
        Log::Warning("MIRVO TWEEN: Vai in PLAY mode!");
        Owner().Destroy();
    }
    // Outside play mode the tween is still stored, though unmarked and uncounted: `Nuovo` is about
    // to return a reference to it. The next `Compatta` drops it.
    listaTween->push_back(std::move(tween));
}

void MirvoTween::RimuoviTween(Tween& tween) {
    // The exchange makes removal count once: removing a tween twice lowers `tweenAttivi` by one,
    // not two. The entry itself stays in the list for `Compatta` to take out.
    if (std::exchange(tween.inLista, false)) --tweenAttivi;
}

// The times are stored before the walk so that they belong to this frame. Sweeping waits until the
// walk has ended, because erasing inside it would shift the indices still in use.
void MirvoTween::OnFrame() {
    deltaTime = Time::Delta();
    unscaledDeltaTime = Time::RealDelta();
    Avanza(false);
    Compatta();
}

void MirvoTween::OnPhysicsStep() {
    // No sweep here: tweens removed during a physics step stay listed, unmarked, until the next
    // `OnFrame`.
    Avanza(true);
}

void MirvoTween::OnDestroy() {
    // Unmarking comes first, since `Compatta` releases only unmarked tweens and returns at once
    // while the count equals the list size.
    for (const auto& tween : *listaTween) RimuoviTween(*tween);
    Compatta();
}

void MirvoTween::Avanza(bool passoFisico) {
    // The size is read afresh each time, so tweens added by a callback are reached too. Growth may
    // move the pointers but not the tweens they own, so `tween` stays valid.
    for (size_t i = 0; i < listaTween->size(); ++i) {
        Tween& tween = *(*listaTween)[i];
        if (!tween.inLista || tween.runOnFixedUpdate != passoFisico) continue;
        // A tween whose guarded update reports failure is removed, and the walk goes on to the
        // others.
        if (!Log::Guard("a tween", [&] { tween.Update(); })) RimuoviTween(tween);
    }
}

void MirvoTween::Compatta() {
    // `tweenAttivi` counts the marked entries, so equal numbers mean nothing to sweep. With 5
    // entries and 3 active, two are released and erased, and the rest keep their order.
    if (std::ssize(*listaTween) == tweenAttivi) return;
    std::erase_if(*listaTween, [](const std::shared_ptr<Tween>& tween) {
        if (!tween->inLista) tween->Rilascia();
        return !tween->inLista;
    });
}

const MirvoTween::Lista& MirvoTween::Tutti() {
    // Queries get an empty list to walk instead of bringing the engine into being.
    static const Lista nessuno;
    return instance ? *instance->listaTween : nessuno;
}

template <class Visita>
void MirvoTween::PerOgni(Visita visita) {
    const Lista& lista = Tutti();
    // The test comes before the decrement: a size of 3 visits 2, 1, 0, and a size of 0 visits
    // nothing. Tweens added by `visita` land past the starting index and are not visited.
    for (size_t i = lista.size(); i-- > 0;) {
        if (lista[i]->inLista) visita(*lista[i]);
    }
}

template <class Visita>
void MirvoTween::PerOgni(Handle<Object> oggetto, Visita visita) {
    if (!oggetto) return;
    PerOgni([&](Tween& tween) {
        if (tween.gameObject.Id() == oggetto.Id()) visita(tween);
    });
}

bool MirvoTween::IsTweening(Handle<Object> oggetto) {
    bool trovato = false;
    PerOgni(oggetto, [&](Tween&) { trovato = true; });
    return trovato;
}

bool MirvoTween::IsTweening(Handle<Object> oggetto, TipoTween tipo, const TweenHandle& escluso) {
    bool trovato = false;
    PerOgni(oggetto, [&](Tween& tween) { trovato |= tween.tipoTween == tipo && escluso != tween; });
    return trovato;
}

bool MirvoTween::IsTweening(const TweenHandle& tween) {
    return tween && tween->inLista;
}

std::vector<TweenHandle> MirvoTween::TweenSuGameObject(Handle<Object> oggetto) {
    std::vector<TweenHandle> trovati;
    PerOgni(oggetto, [&](Tween& tween) { trovati.emplace_back(tween); });
    // `PerOgni` gathers newest first; reversing gives the order in which the tweens were added.
    std::ranges::reverse(trovati);
    return trovati;
}

int MirvoTween::TweenAttivi() {
    return instance ? instance->tweenAttivi : 0;
}

void MirvoTween::StampaTweenAttivi() {
    if (TweenAttivi() == 0) Log::Info("Nessun tween attivo!");
    for (const auto& tween : Tutti()) {
        if (tween->inLista) tween->Stampa();
    }
}

void MirvoTween::Cancella(Handle<Object> oggetto) {
    // `instance` cannot be null inside the visitor, which runs only for entries of that instance's
    // own list.
    PerOgni(oggetto, [](Tween& tween) { instance->RimuoviTween(tween); });
}

void MirvoTween::Cancella(Handle<Object> oggetto, TipoTween tipo) {
    CancellaTranne(oggetto, {}, tipo);
}

void MirvoTween::CancellaTranne(Handle<Object> oggetto, const TweenHandle& daTenere,
                                TipoTween tipo) {
    PerOgni(oggetto, [&](Tween& tween) {
        if (tween.tipoTween == tipo && daTenere != tween) instance->RimuoviTween(tween);
    });
}

void MirvoTween::Cancella(const TweenHandle& tween) {
    if (tween) tween->Cancella();
}

void MirvoTween::CancellaTutti(TipoTween tipo) {
    PerOgni([tipo](Tween& tween) {
        if (tween.tipoTween == tipo) tween.Cancella();
    });
}

void MirvoTween::CancellaTutti() {
    PerOgni([](Tween& tween) { tween.Cancella(); });
}

void MirvoTween::CancellaTweenCompletati() {
    PerOgni([](Tween& tween) {
        if (tween.prontoPerEssereEliminato) instance->RimuoviTween(tween);
    });
}

void MirvoTween::Pausa(Handle<Object> oggetto) {
    PerOgni(oggetto, [](Tween& tween) { tween.Pausa(); });
}

void MirvoTween::Pausa(const TweenHandle& tween) {
    if (tween) tween->Pausa();
}

void MirvoTween::Riprendi(Handle<Object> oggetto) {
    PerOgni(oggetto, [](Tween& tween) { tween.Riprendi(); });
}

void MirvoTween::Riprendi(const TweenHandle& tween) {
    if (tween) tween->Riprendi();
}

}  // namespace MirvoFramework
