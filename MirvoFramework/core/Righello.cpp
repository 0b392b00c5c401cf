/*
 * Measures the gap between two objects each frame, and rebuilds the text when the scaled value
 * changes.
 */
#include "MirvoFramework/core/Righello.h"

#include <fmt/core.h>

namespace MirvoFramework {

void Righello::Inizializza() {
    if (!uno) uno = Owner().AddChild("A").Move(Axis::right);
    if (!due) due = Owner().AddChild("B").Move(Axis::left);
}

void Righello::OnFrame() {
    if (!uno || !due) return;
    const float nuova = Distance(uno->Position(), due->Position()) * modificatore;
    if (std::exchange(misura, nuova) != nuova) AggiornaScritta();
}

void Righello::AggiornaScritta() {
    // With two digits, 1.5 becomes "1.50"; a negative count is taken as 0.
    testoMisura = fmt::format("{:.{}f}", misura, std::max(cifreDecimali, 0));
}

}  // namespace MirvoFramework
