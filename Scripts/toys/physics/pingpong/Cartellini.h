#pragma once

#include "Engine/ui/TextRenderer.h"

namespace Toys::PingPong {

using namespace Engine;

/// Writes the score, "south - north", on the stand's two cards, each number as large as its card
/// holds: from 10 points on, a longer number is set smaller.
class Cartellini : public Component {
public:
    /// The score as the rules keep it; itself unseen.
    Handle<TextRenderer> punteggio;
    Handle<TextRenderer> sud, nord;
    /// Across a card, less its margins, in world units; about 1.7.
    float larghezza = 1;
    /// The em of a single digit, in world units; about 2.
    float grandezza = 1;

private:
    void OnLateFrame() override;
    void Scrivi(TextRenderer& carta, std::string numero) const;

    std::string scritto;
};

}  // namespace Toys::PingPong
