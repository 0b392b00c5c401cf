/*
 * Sends web requests as routines of a host component, with one handle for each kind: test,
 * download and upload. The public calls pack the request and its callbacks and pass them to
 * `Avvia`, which refuses them if that kind is busy or the host is missing or inactive. `Attendi`
 * then waits for the end, frees the handle and calls the callback that fits.
 */
#include "MirvoFramework/services/NetworkManager.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

NetworkManager::~NetworkManager() {
    // The routines refer back to this object, through the handle they clear and through
    // `connesso`, so none may run on after it is gone.
    for (const RoutineHandle& inCorso : {controllo, scaricamento, caricamento}) inCorso.Stop();
}

void NetworkManager::CheckConnection(Callback callbackSuccesso, Callback callbackFallimento,
                                     float tempoTimeOut, const std::string& urlDaTestare,
                                     bool debug) {
    // Wraps a callback so that `connesso` is up to date before it runs. The callback is captured
    // by copy, because it is called long after this function has returned.
    const auto annota = [this](bool risposto, const Callback& callback) {
        return [this, risposto, callback](const std::string&) {
            connesso = risposto;
            if (callback) callback();
        };
    };
    // Capturing by reference is enough here, as `Avvia` calls the function before it returns, if
    // at all. Without `debug` the null prefix keeps a failure out of the log.
    Avvia(controllo, [&] { return Web::Get(urlDaTestare, tempoTimeOut); },
          {debug ? "Connessione a Dastrel assente:" : nullptr, annota(true, callbackSuccesso),
           annota(false, callbackFallimento)});
}

void NetworkManager::ScaricaValore(const std::string& urlFileTXT, CallbackTesto callbackSuccesso,
                                   CallbackTesto callbackFallimento, float tempoTimeOut) {
    Avvia(scaricamento, [&] { return Web::Get(urlFileTXT, tempoTimeOut); },
          {"SCARICA VALORE:", std::move(callbackSuccesso), std::move(callbackFallimento)});
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare,
                                  const std::string& valoreDaCaricare,
                                  CallbackTesto callbackSuccesso, CallbackTesto callbackFallimento,
                                  float tempoTimeOut) {
    // Both overloads end in the same handle, so a single value and a form also exclude each other.
    CaricaValore(urlDoveCaricare, Web::Form{{"ValoreCaricato", valoreDaCaricare}},
                 std::move(callbackSuccesso), std::move(callbackFallimento), tempoTimeOut);
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare,
                                  const Web::Form& formDaCaricare, CallbackTesto callbackSuccesso,
                                  CallbackTesto callbackFallimento, float tempoTimeOut) {
    Avvia(caricamento, [&] { return Web::Post(urlDoveCaricare, formDaCaricare, tempoTimeOut); },
          {"CARICA VALORE:", std::move(callbackSuccesso), std::move(callbackFallimento)});
}

void NetworkManager::Avvia(RoutineHandle& inCorso, const std::function<Web::Request()>& invia,
                           Esito esito) {
    // The request is made only after this check, which is why it arrives as a function: a refused
    // call sends nothing, and neither callback runs.
    if (inCorso.IsRunning() || !scriptPadre || !scriptPadre->Owner().IsActive()) return;
    // The wait at the start of `Attendi` also ensures that this assignment comes before the handle
    // is cleared there.
    inCorso = scriptPadre->Run(Attendi(inCorso, invia(), std::move(esito)));
}

Routine NetworkManager::Attendi(RoutineHandle& inCorso, Web::Request richiesta, Esito esito) {
    // Never an answer in the caller's own frame, however fast the transfer fails.
    co_await NextFrame();
    co_await richiesta.Finished();
    // Cleared first, so that a callback may start the next request.
    inCorso = {};
    if (richiesta.Succeeded()) {
        // Callbacks are optional, and calling an empty `std::function` would throw.
        if (esito.successo) esito.successo(richiesta.Body());
        co_return;
    }
    if (esito.prefisso) Log::Info("<color='red'>♣ {}{}</color>", esito.prefisso, richiesta.Error());
    if (esito.fallimento) esito.fallimento(richiesta.Error());
}

}  // namespace MirvoFramework
