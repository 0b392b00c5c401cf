/*
 * Fills a page-curl book with a random number of pages drawn from a few shared pictures, then
 * refreshes the number, sound, covers and stacks whenever a page has turned. The pictures are
 * prepared one per frame after the start.
 */
#include "Scripts/toys/surface/libro/Libro.h"

#include "Engine/input/Input.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Libro {

void Libro::OnStart() {
    Input::SetMultiTouch(false);
    CreaLibro();
    book->turned.Bind(*this, &Libro::AA);
    book->lifted.Bind(*this, &Libro::PaginaPresa);
    // The book was set to page 0 before the event was bound, so the first state is applied by
    // hand.
    AA();
    daPreparare = {pagSXvuota, pagDXvuota, pagSX, pagDX, copertinaBack};
}

void Libro::OnFrame() {
    // One page picture a frame, so that neither the opening nor the first turn waits for them all.
    if (daPreparare.empty()) return;
    daPreparare.back()->Prepare();
    daPreparare.pop_back();
}

void Libro::CreaLibro() {
    const int n = Random().Range(100, 200);
    // An odd count is rounded up, 137 to 138, so that the back cover gets an odd index, a left
    // page.
    const int pagine = n + n % 2;
    std::vector<TexturePtr>& pages = book->pages;
    pages.assign(static_cast<size_t>(pagine), nullptr);
    pages[0] = copertina;
    pages[1] = pagSXvuota;
    pages[2] = pagDX;
    pages[pagine - 2] = pagDXvuota;
    pages[pagine - 1] = copertinaBack;
    // Skips the five fixed pages: with 138 pages it fills 3 to 135.
    for (int i = 3; i <= pagine - 3; ++i) {
        const bool sinistra = i % 2 == 1;
        const bool stampata = Random().Value() < probabilitaStampata;
        pages[i] = sinistra ? (stampata ? pagSX : pagSXvuota) : (stampata ? pagDX : pagDXvuota);
    }
    book->SetCurrentPage(0);
}

void Libro::AA() {
    const int p = book->CurrentPage();
    const int pagine = Pagine();
    VibrationManager::Instance()->VibraMedium(true, 0);
    // Counts openings, not pages: p = 0 shows 1, and p = 2 shows 2.
    testo->text = std::to_string(p / 2 + 1);
    if (p != 0) Play(suoni, 1, 0.1f, 1, 0, false, true);

    // At p = 2 the left half holds just the turned cover, so there is no stack to show yet; the
    // right half mirrors this at the end.
    sottoSX->SetActive(p != 0 && p != 2);
    sottoDX->SetActive(p != pagine && p != pagine - 2);
    copertaSX->SetActive(p != 0);
    copertaDX->SetActive(p != pagine);

    // Each stack shows more of itself as it gains pages.
    const float letto = static_cast<float>(p) / static_cast<float>(pagine);
    const float sotto = posSotto->LocalPosition().z, sopra = posSopra->LocalPosition().z;
    const auto poni = [](Object& pila, float z) {
        const Vec3 posto = pila.LocalPosition();
        pila.SetLocalPosition({posto.x, posto.y, z});
    };
    // A quarter of the way through, the left stack has risen a quarter of the distance and the
    // right one still stands at three quarters.
    poni(*sottoSX, Mix(sotto, sopra, letto));
    poni(*sottoDX, Mix(sopra, sotto, letto));
}

}  // namespace Toys::Libro
