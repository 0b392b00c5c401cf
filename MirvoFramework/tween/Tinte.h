#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MirvoFramework/core/ElementoGrafico.h"

namespace MirvoFramework {

/// Everything that one colour or alpha tween writes to, each with the colour that it started from,
/// so that later steps read nothing back. Private to the tween engine.
class Tinte {
public:
    struct Opzioni {
        bool soloAlfa = false;
        bool usaSharedMaterial = false;
        /// The property that an alpha is written to on a renderer's materials.
        std::string nomeProprietaColore;
        /// Stands for the present colour of every target.
        std::optional<Color> partenza;
    };

    explicit Tinte(Opzioni opzioni) : opzioni(std::move(opzioni)) {}

    /// The object's own graphic, sprite, text or renderer, in that order; none without one.
    static Handle<Component> VisualDi(const Object& oggetto);

    void Aggiungi(const std::shared_ptr<Material>& material);
    /// Materials and visuals of a tree show a given start at once, even during the delay.
    void Aggiungi(Component& visual, bool inAlbero = false);
    void AggiungiAlbero(const Object& radice);

    std::optional<Color> PrimaPartenza() const;
    /// `t` is clamped to 0..1.
    void Scrivi(Color arrivo, float t) const;

private:
    /// A material, or else a visual with a tint of its own.
    struct Bersaglio {
        std::shared_ptr<Material> material;
        ElementoGrafico grafico;
        Color partenza;
    };

    void Ricorda(Bersaglio bersaglio, bool mostraPartenza);
    void Scrivi(const Bersaglio& bersaglio, Color colore) const;

    Opzioni opzioni;
    std::vector<Bersaglio> bersagli;
};

}  // namespace MirvoFramework
