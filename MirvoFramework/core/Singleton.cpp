/*
 * Turns a type's mangled name into a short readable one, or falls back on the raw name.
 */
#include "MirvoFramework/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace MirvoFramework {

std::string NomeTipo(const std::type_info& tipo) {
    const std::unique_ptr<char, void (*)(void*)> leggibile(
        abi::__cxa_demangle(tipo.name(), nullptr, nullptr, nullptr), std::free);
    const std::string nome = leggibile ? leggibile.get() : tipo.name();
    // Without a colon `rfind` gives `npos`, and `npos + 1` wraps to 0, which keeps the whole name.
    return nome.substr(nome.rfind(':') + 1);
}

}  // namespace MirvoFramework
