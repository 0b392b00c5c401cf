/*
 * Keeps one list of pointers to toys for the whole program, which the constructor joins and the
 * destructor leaves; Giocattoli sorts a copy of it, while Trova searches the list itself.
 */
#include "Scripts/shell/Catalogo.h"

#include <algorithm>
#include <tuple>

namespace Shell {
namespace {

std::vector<const Giocattolo*>& Registrati() {
    // Created at first use, since toys in different source files are constructed in no fixed
    // order.
    static std::vector<const Giocattolo*> registrati;
    return registrati;
}

}  // namespace

// Percorso reads the member because the parameter has already been moved from.
Giocattolo::Giocattolo(Scheda scheda, Engine::Builder costruisci, std::source_location origine)
    : scheda(std::move(scheda)),
      icona("icon.png", origine),
      demo("demo.play", origine),
      cartella(std::filesystem::path(origine.file_name()).parent_path()),
      risorsa(Catalogo::Percorso(this->scheda.nome), std::move(costruisci)) {
    Registrati().push_back(this);
}

Giocattolo::~Giocattolo() {
    std::erase(Registrati(), this);
}

std::vector<const Giocattolo*> Catalogo::Giocattoli() {
    std::vector<const Giocattolo*> ordinati = Registrati();
    std::ranges::sort(ordinati, {}, [](const Giocattolo* giocattolo) {
        // False sorts before true, so a calm scene of order 0 still follows another toy of order
        // 20.
        return std::tuple(giocattolo->IsQuiet(), giocattolo->scheda.ordine,
                          std::string_view(giocattolo->scheda.nome));
    });
    return ordinati;
}

const Giocattolo* Catalogo::Trova(std::string_view nome) {
    for (const Giocattolo* giocattolo : Registrati()) {
        if (giocattolo->scheda.nome == nome) return giocattolo;
    }
    return nullptr;
}

std::string Catalogo::Percorso(std::string_view nome) {
    return "Scene/" + std::string(nome);
}

}  // namespace Shell
