// Taking short texts apart. Nothing here depends on the device's language.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace MirvoFramework::Testo {

std::string_view SenzaSpaziAiLati(std::string_view testo);
/// Empty parts are kept, so there is always at least one.
std::vector<std::string_view> Dividi(std::string_view testo, std::string_view separatore);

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

}  // namespace MirvoFramework::Testo
