// The list of toys. Each one puts itself on it, so adding a toy touches nothing outside its folder.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/platform/Asset.h"
#include "Engine/scene/Scene.h"

namespace Shell {

/// A toy's entry in the catalogue. Define one at namespace scope in the toy's Scena.cpp:
///
///     const Giocattolo giocattolo(
///         {.nome = "Bowling", .titolo = "Bowling", .titoloItaliano = "Bowling", .ordine = 20},
///         Costruisci);
class Giocattolo {
public:
    struct Scheda {
        /// The toy is the resource "Scene/" + nome. The names of calm scenes begin with Q.
        std::string nome;
        /// Shown under its picture in the hub; one or two short words.
        std::string titolo;
        /// Empty means the same as `titolo`.
        std::string titoloItaliano = {};
        /// Lower stands higher in the hub; equals go by name.
        int ordine = 0;
    };

    Giocattolo(Scheda scheda, Engine::Builder costruisci,
               std::source_location origine = std::source_location::current());
    ~Giocattolo();

    /// True for a calm scene, which stands on the quiet shelves.
    bool IsQuiet() const { return scheda.nome.starts_with('Q'); }

    const Scheda scheda;
    /// icon.png and demo.play in the toy's folder. A new toy may not have them yet.
    const Engine::Asset icona;
    const Engine::Asset demo;
    /// The toy's folder in the source tree, as the compiler named it.
    const std::filesystem::path cartella;

private:
    Engine::Resource risorsa;
};

namespace Catalogo {

/// In the order of the hub: the calm scenes come after all the others.
std::vector<const Giocattolo*> Giocattoli();
/// Null when no toy has that name.
const Giocattolo* Trova(std::string_view nome);
/// The path of the resource that holds the toy `nome`.
std::string Percorso(std::string_view nome);

}  // namespace Catalogo
}  // namespace Shell
