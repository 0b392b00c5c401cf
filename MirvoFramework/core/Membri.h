// Members reached by name, so that a scene can say in text what to call or to test.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>

#include "Engine/scene/Scene.h"
#include "MirvoFramework/core/Singleton.h"

namespace MirvoFramework {

using namespace Engine;

/// An object of any class, by address. It does not keep the object alive.
struct Istanza {
    void* indirizzo = nullptr;
    std::type_index tipo = typeid(void);

    /// As its most derived class, if that one is registered.
    template <class T>
    static Istanza Di(T& oggetto);

    bool operator==(const Istanza&) const = default;
};

/// A value of an enumeration: its name, or its number where no names are registered.
struct Enumerato {
    std::string nome;

    bool operator==(const Enumerato&) const = default;
};

/// What a member holds or returns; at first, nothing.
using Valore =
    std::variant<std::monostate, bool, int, float, std::string, Enumerato, Handle<Object>, Istanza>;

/// What paths can reach in one type.
struct TipoRegistrato {
    using Lettore = std::function<Valore(void* oggetto)>;

    std::string nome;
    std::map<std::string, Lettore, std::less<>> metodi;
    std::map<std::string, Lettore, std::less<>> campi;
    /// Views an object as its direct base; empty if none is registered.
    std::function<Istanza(void*)> base;
    /// Finds the first active one; empty unless the type is a component.
    std::function<Istanza()> primaIstanza;
    std::vector<std::string> nomiDeiValori;

    static std::map<std::type_index, TipoRegistrato>& Tutti();
    /// Null for a type that has not joined.
    static const TipoRegistrato* Cerca(std::type_index tipo);
};

template <class T>
Istanza Istanza::Di(T& oggetto) {
    auto* indirizzo = const_cast<std::remove_const_t<T>*>(&oggetto);
    if constexpr (std::is_polymorphic_v<T>) {
        if (TipoRegistrato::Cerca(typeid(oggetto)))
            return {dynamic_cast<void*>(indirizzo), typeid(oggetto)};
    }
    return {indirizzo, typeid(T)};
}

/// Sorts anything into one of the kinds of `Valore`.
template <class Riferimento>
Valore ComeValore(Riferimento&& valore) {
    using T = std::remove_cvref_t<Riferimento>;
    if constexpr (std::is_arithmetic_v<T>) {
        using Intero = std::conditional_t<std::same_as<T, bool>, bool, int>;
        return static_cast<std::conditional_t<std::is_integral_v<T>, Intero, float>>(valore);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(valore);
    } else if constexpr (std::is_enum_v<T>) {
        const TipoRegistrato* tipo = TipoRegistrato::Cerca(typeid(T));
        const auto indice = static_cast<size_t>(valore);
        if (tipo && indice < tipo->nomiDeiValori.size())
            return Enumerato{tipo->nomiDeiValori[indice]};
        return Enumerato{std::to_string(static_cast<int>(valore))};
    } else if constexpr (std::same_as<T, Object>) {
        return Handle<Object>(valore);
    } else if constexpr (requires { *valore; }) {
        return valore ? ComeValore(*valore) : Valore{};
    } else if constexpr (std::is_lvalue_reference_v<Riferimento>) {
        return Istanza::Di(valore);
    } else {
        return Istanza{nullptr, typeid(T)};
    }
}

/// Makes a type, and the members that it lists, reachable by name:
///
///     const auto lampada = Registra<Lampada>()
///                              .Campo("accesa", &Lampada::accesa)
///                              .Metodo("Accendi", &Lampada::Accendi);
template <class T>
class Registra {
public:
    Registra() : tipo(TipoRegistrato::Tutti()[typeid(T)]) {
        tipo.nome = NomeTipo(typeid(T));
        if constexpr (std::derived_from<T, Component>) {
            tipo.primaIstanza = [] {
                const Handle<T> prima = Scene::FindFirst<T>();
                return prima ? Istanza::Di(*prima) : Istanza{};
            };
        }
    }

    /// These two take a pointer to a member, static or not. A method has no parameters.
    Registra& Campo(std::string nome, auto campo) {
        tipo.campi[std::move(nome)] = Lettore(campo);
        return *this;
    }
    Registra& Metodo(std::string nome, auto metodo) {
        tipo.metodi[std::move(nome)] = Lettore(metodo);
        return *this;
    }
    template <class Base>
    Registra& DerivaDa() {
        tipo.base = [](void* oggetto) {
            return Istanza{static_cast<Base*>(static_cast<T*>(oggetto)), typeid(Base)};
        };
        return *this;
    }
    /// For an enumeration: the names of its values from 0 up.
    Registra& Valori(std::vector<std::string> nomi) {
        tipo.nomiDeiValori = std::move(nomi);
        return *this;
    }

private:
    template <class Membro>
    static decltype(auto) Usa(Membro membro, [[maybe_unused]] void* oggetto) {
        if constexpr (std::is_member_pointer_v<Membro>) {
            return std::invoke(membro, *static_cast<T*>(oggetto));
        } else if constexpr (std::is_invocable_v<Membro>) {
            return membro();
        } else {
            return *membro;
        }
    }

    static TipoRegistrato::Lettore Lettore(auto membro) {
        return [membro](void* oggetto) -> Valore {
            if constexpr (std::is_void_v<decltype(Usa(membro, oggetto))>) {
                Usa(membro, oggetto);
                return {};
            } else {
                return ComeValore(Usa(membro, oggetto));
            }
        };
    }

    TipoRegistrato& tipo;
};

/// Reads the field or calls the method at the end of a path such as "Lampada.stato.accesa". A path
/// starts at the first active component of the type that it names, or else at `destinatario`.
/// Every failure warns and gives nothing.
Valore SendMessage(std::string_view nomeEvento, Istanza destinatario = {});
/// The same, converted to `bool`, `int`, `float`, `std::string` or `Handle<Object>`.
template <class T>
T SendMessage(std::string_view nomeEvento, Istanza destinatario = {});

/// False for nothing, zero and the empty text.
bool ConvertiInBooleana(const Valore& valore);

}  // namespace MirvoFramework
