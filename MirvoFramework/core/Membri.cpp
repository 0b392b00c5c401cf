/*
 * Resolves dotted text paths against a registry of types and converts what they yield. A path is
 * split at its dots and a start object is chosen; the pieces before the last step through fields,
 * and the last may also call a method. The untyped `SendMessage` does this and refuses raw
 * objects, and the typed one converts its result. Failures on the way warn and come back as an
 * empty `Valore`, which the typed form turns into a default `T`.
 */
#include "MirvoFramework/core/Membri.h"

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Testo.h"

namespace MirvoFramework {
namespace {

// Merges several lambdas into one overload set for `std::visit`.
template <class... Casi>
struct PerTipo : Casi... {
    using Casi::operator()...;
};
template <class... Casi>
PerTipo(Casi...) -> PerTipo<Casi...>;

// The registry is keyed by type, not by name, so this is a linear scan.
const TipoRegistrato* CercaPerNome(std::string_view nome) {
    for (const auto& [indice, tipo] : TipoRegistrato::Tutti()) {
        if (tipo.nome == nome) return &tipo;
    }
    return nullptr;
}

enum class Ricerca { SoloCampi, MetodiECampi };

// Searches the object's own type first and then its registered bases, so a derived member hides a
// base one of the same name. Within one type a method goes before a field, unless only fields are
// wanted.
Valore PrendiValore(Istanza oggetto, std::string_view nome, Ricerca ricerca) {
    const TipoRegistrato* proprio = TipoRegistrato::Cerca(oggetto.tipo);
    for (const TipoRegistrato* tipo = proprio; tipo; tipo = TipoRegistrato::Cerca(oggetto.tipo)) {
        const auto metodo = tipo->metodi.find(nome);
        if (ricerca == Ricerca::MetodiECampi && metodo != tipo->metodi.end())
            return metodo->second(oggetto.indirizzo);
        const auto campo = tipo->campi.find(nome);
        if (campo != tipo->campi.end()) return campo->second(oggetto.indirizzo);
        if (!tipo->base) break;
        // The address must change along with the type, since a base part may lie at another offset
        // than the whole object. `proprio` keeps the original type for the warning.
        oggetto = tipo->base(oggetto.indirizzo);
    }
    Log::Warning("SendMessage: non trovo nè metodi nè variabili chiamate :{} in {}", nome,
                 proprio ? proprio->nome : oggetto.tipo.name());
    return {};
}

/// Walks through fields, and reads the last piece.
Valore Percorri(Istanza oggetto, std::span<const std::string_view> pezzi) {
    // Needs at least one piece: with none, the size minus one would wrap around.
    for (const std::string_view pezzo : pezzi.first(pezzi.size() - 1)) {
        const Valore campo = PrendiValore(oggetto, pezzo, Ricerca::SoloCampi);
        if (const auto* istanza = std::get_if<Istanza>(&campo)) {
            oggetto = *istanza;
        } else if (const auto* inScena = std::get_if<Handle<Object>>(&campo)) {
            // The handle is not empty here, because `ComeValore` turns an empty one into no value,
            // which ends in the warning below.
            oggetto = Istanza::Di(**inScena);
        } else {
            Log::Warning("SendMessage: il campo {} non contiene un oggetto!", pezzo);
            return {};
        }
    }
    return PrendiValore(oggetto, pezzi.back(), Ricerca::MetodiECampi);
}

Valore Leggi(std::string_view percorso, Istanza destinatario) {
    if (percorso.empty()) {
        Log::Warning("SendMessage: inserisci un nome al campo da cercare!");
        return {};
    }
    const auto pezzi = Testo::Dividi(percorso, ".");
    // A first piece that names a registered type wins over a field of `destinatario` with that
    // name. If that type has no active instance the read fails, without falling back to
    // `destinatario`. A path of one piece is never taken as a type name.
    if (const TipoRegistrato* tipo = pezzi.size() > 1 ? CercaPerNome(pezzi.front()) : nullptr) {
        const Istanza prima = tipo->primaIstanza ? tipo->primaIstanza() : Istanza{};
        if (prima.indirizzo) return Percorri(prima, std::span(pezzi).subspan(1));
        Log::Warning("SendMessage: non trovo istanze di  {}", tipo->nome);
    } else if (destinatario.indirizzo) {
        return Percorri(destinatario, pezzi);
    } else if (pezzi.size() > 1) {
        Log::Warning(
            "SendMessage: stai chiamando un evento di un istanza senza aver passato un object {}",
            percorso);
    } else {
        Log::Warning("SendMessage: campo non trovato! {}", percorso);
    }
    return {};
}

void AvvisaValoreErrato(std::string_view percorso) {
    Log::Warning("Send Message: valore di ritorno errato! {}", Testo::Dividi(percorso, ".").back());
}

/// None when the value has no meaning as a `T`.
template <class T>
std::optional<T> ConvertiGeneric(const Valore& valore) {
    // An exact match skips conversion, and is the only way to get a `Handle<Object>`.
    if (const T* uguale = std::get_if<T>(&valore)) return *uguale;
    const auto daTesto = [](const std::string& testo) -> std::optional<T> {
        if constexpr (std::same_as<T, std::string>) {
            return testo;
        } else if constexpr (std::same_as<T, bool>) {
            const std::string parola = Testo::Minuscolo(Testo::SenzaSpaziAiLati(testo));
            if (parola == "true" || parola == "false") return parola == "true";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Testo::Leggi<T>(testo);
        }
        return std::nullopt;
    };
    // Numbers turn into other numbers or text; an empty value, a handle or an instance gives none.
    // A float read as an int is rounded, not cut: 2.7 gives 3.
    const auto daAltro = [&]<class Origine>(const Origine& origine) -> std::optional<T> {
        if constexpr (!std::is_arithmetic_v<Origine>) {
            return std::nullopt;
        } else if constexpr (std::same_as<T, int> && std::same_as<Origine, float>) {
            // Through text, which refuses what does not fit.
            return daTesto(fmt::format("{:.0f}", origine));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(origine);
        } else {
            return daTesto(fmt::format("{}", origine));
        }
    };
    // An enumeration without registered names carries its number as text, so "2" can still be read
    // as an int.
    const auto daEnumerato = [&](const Enumerato& enumerato) { return daTesto(enumerato.nome); };
    // For text and enumerations the plain lambdas win over the generic one, as overload resolution
    // prefers a non-template on an equal match.
    return std::visit(PerTipo{daTesto, daEnumerato, daAltro}, valore);
}

}  // namespace

std::map<std::type_index, TipoRegistrato>& TipoRegistrato::Tutti() {
    // Built on first use, so types can register during static initialisation in any order. Map
    // nodes do not move, which keeps the reference held by `Registra` valid as more types join.
    static std::map<std::type_index, TipoRegistrato> tipi;
    return tipi;
}

const TipoRegistrato* TipoRegistrato::Cerca(std::type_index tipo) {
    const auto trovato = Tutti().find(tipo);
    return trovato == Tutti().end() ? nullptr : &trovato->second;
}

Valore SendMessage(std::string_view nomeEvento, Istanza destinatario) {
    const Valore valore = Leggi(nomeEvento, destinatario);
    // A raw instance is useful only as a step inside a path, not as a result.
    if (!std::holds_alternative<Istanza>(valore)) return valore;
    AvvisaValoreErrato(nomeEvento);
    return {};
}

template <class T>
T SendMessage(std::string_view nomeEvento, Istanza destinatario) {
    const Valore valore = SendMessage(nomeEvento, destinatario);
    if (const std::optional<T> convertito = ConvertiGeneric<T>(valore)) return *convertito;
    if (std::holds_alternative<Handle<Object>>(valore)) {
        Log::Warning("Send Message: gameObject non convertito! {}",
                     Testo::Dividi(nomeEvento, ".").back());
    } else if (valore != Valore{}) {
        AvvisaValoreErrato(nomeEvento);
    }
    return {};
}
// The template's body is visible only in this file, so a result type used elsewhere needs its line
// here.
template bool SendMessage(std::string_view, Istanza);
template int SendMessage(std::string_view, Istanza);
template float SendMessage(std::string_view, Istanza);
template std::string SendMessage(std::string_view, Istanza);
template Handle<Object> SendMessage(std::string_view, Istanza);

bool ConvertiInBooleana(const Valore& valore) {
    // Compares with the default of the held type, so the text "false" counts as true.
    return std::visit([]<class T>(const T& contenuto) { return contenuto != T{}; }, valore);
}

}  // namespace MirvoFramework
