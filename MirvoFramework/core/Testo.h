// Taking short texts apart. Nothing here depends on the device's language.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MirvoFramework {

enum class TipoComparazione { Esatta, IgnoraMaiuscole };

bool Contains(std::string_view source, std::string_view parolaDaTrovare,
              TipoComparazione tipoComparazione = TipoComparazione::Esatta);
/// Every run of the separator characters becomes one `newVal`; those at the ends vanish.
std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal);

namespace Testo {

std::string_view SenzaAiLati(std::string_view testo, std::string_view caratteri);
std::string_view SenzaSpaziAiLati(std::string_view testo);
/// Empty parts are kept, so there is always at least one.
std::vector<std::string_view> Dividi(std::string_view testo, std::string_view separatore);
std::string Unisci(const std::vector<std::string_view>& parti, std::string_view separatore);
/// Lowers the Latin letters of UTF-8 text, accented ones too.
std::string Minuscolo(std::string_view testo);

/// None unless the whole text, but for blanks around it, is one number.
template <class Numero>
std::optional<Numero> Leggi(std::string_view testo) {
    testo = SenzaSpaziAiLati(testo);
    if (testo.starts_with('+')) testo.remove_prefix(1);
    Numero numero{};
    const char* fine = testo.data() + testo.size();
    const auto [letto, errore] = std::from_chars(testo.data(), fine, numero);
    if (errore != std::errc{} || letto != fine) return std::nullopt;
    return numero;
}

}  // namespace Testo
}  // namespace MirvoFramework
