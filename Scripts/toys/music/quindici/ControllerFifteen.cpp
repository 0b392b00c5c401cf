/*
 * Writes the numbers on the labels by index, so cubettiText and numeri must be at least as long as
 * cubetti.
 */
#include "Scripts/toys/music/quindici/ControllerFifteen.h"

#include <string>

#include "Engine/ui/TextRenderer.h"

namespace Toys::Quindici {

void ControllerFifteen::AssegnaNumeri() {
    for (size_t i = 0; i < cubetti.size(); ++i) cubettiText[i]->text = std::to_string(numeri[i]);
}

}  // namespace Toys::Quindici
