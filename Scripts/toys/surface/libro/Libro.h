#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/Texture.h"
#include "Engine/ui/PageCurlBook.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Libro {

using namespace MirvoFramework;

/// Fills the page-curl book with a new book at each visit, and after each turn shows the page
/// number, rustles, and moves the stacks of pages under either half to their thickness.
class Libro : public Component {
public:
    Handle<PageCurlBook> book;
    /// The page number.
    Handle<UiText> testo;
    /// The rustles.
    Clips suoni;
    /// The placements of a stack that show none of it, and all of it; a stack keeps its own x
    /// and height and takes its depth between the two.
    Handle<Object> posSotto, posSopra;
    /// The stacks under the left and right halves.
    Handle<Object> sottoSX, sottoDX;
    TexturePtr copertina, pagSXvuota, pagDXvuota, pagSX, pagDX, copertinaBack;
    /// The boards of the covers, each shown while its half has pages on it.
    Handle<Object> copertaSX, copertaDX;

    /// The paper lifting under the finger, softer than a turn.
    Clips suoniPresa;
    float volumePresa = 0.45f;
    /// Each page printed by this chance, unless it is one of the fixed ones.
    float probabilitaStampata = 0.8f;

    void CreaLibro();
    /// After a page turn.
    void AA();
    void PaginaPresa() { Play(suoniPresa, 1, 0.1f, volumePresa); }

    int Pagine() const { return static_cast<int>(book->pages.size()); }

private:
    void OnStart() override;
    void OnFrame() override;

    /// The pictures not yet on the graphics device.
    std::vector<TexturePtr> daPreparare;
};

}  // namespace Toys::Libro
