#pragma once

#include <functional>

#include "Engine/platform/Web.h"
#include "Engine/scene/Component.h"

namespace MirvoFramework {

using namespace Engine;

/// Tests the connection, and downloads and uploads values. Each kind of request runs one at a time:
/// a call made while another of its kind is under way is dropped. Requests are routines of the host
/// component, and are abandoned without a callback when it stops or the manager is destroyed.
///
/// Time-outs are in real seconds. An `EventoStringa` may be given for any callback that takes text.
class NetworkManager {
public:
    using Callback = std::function<void()>;
    /// Receives the body on success, the error text on failure.
    using CallbackTesto = std::function<void(const std::string&)>;

    /// The maker's web server, such as "https://example.org"; empty if there is none.
    static inline std::string server;
    /// The result of the latest connection test.
    bool connesso = false;

    explicit NetworkManager(Handle<Component> scriptPadre) : scriptPadre(scriptPadre) {}
    /// A copy has the same host and no requests, so that a component may hold a manager.
    NetworkManager(const NetworkManager& altro) : scriptPadre(altro.scriptPadre) {}
    NetworkManager& operator=(const NetworkManager&) = delete;
    ~NetworkManager();

    void CheckConnection(Callback callbackSuccesso = {}, Callback callbackFallimento = {},
                         float tempoTimeOut = 20,
                         const std::string& urlDaTestare = server + "/Games/ConnectionTest.txt",
                         bool debug = true);
    void ScaricaValore(const std::string& urlFileTXT, CallbackTesto callbackSuccesso = {},
                       CallbackTesto callbackFallimento = {}, float tempoTimeOut = 20);
    /// Posts the value as the field "ValoreCaricato".
    void CaricaValore(const std::string& urlDoveCaricare, const std::string& valoreDaCaricare,
                      CallbackTesto callbackSuccesso = {}, CallbackTesto callbackFallimento = {},
                      float tempoTimeOut = 20);
    void CaricaValore(const std::string& urlDoveCaricare, const Web::Form& formDaCaricare,
                      CallbackTesto callbackSuccesso = {}, CallbackTesto callbackFallimento = {},
                      float tempoTimeOut = 20);

    bool IsCheckingConnection() const { return controllo.IsRunning(); }
    bool IsScaricandoValore() const { return scaricamento.IsRunning(); }
    bool IsCaricandoValore() const { return caricamento.IsRunning(); }

    static void AzioneVuota() {}

private:
    /// What to do when a request ends. A failure is logged after `prefisso`, unless that is null.
    struct Esito {
        const char* prefisso;
        CallbackTesto successo;
        CallbackTesto fallimento;
    };

    void Avvia(RoutineHandle& inCorso, const std::function<Web::Request()>& invia, Esito esito);
    static Routine Attendi(RoutineHandle& inCorso, Web::Request richiesta, Esito esito);

    Handle<Component> scriptPadre;
    RoutineHandle controllo, scaricamento, caricamento;
};

}  // namespace MirvoFramework
