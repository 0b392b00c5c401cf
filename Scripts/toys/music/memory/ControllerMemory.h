#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/memory/TesseraMemory.h"

namespace Engine {
class UiText;
}

namespace Toys::Memory {

/// Nine pairs of fruit face down: turn two at a time, and a pair stays up.
class ControllerMemory : public Component {
public:
    std::vector<Handle<TesseraMemory>> tessere;
    Clips suonoGirato;
    std::vector<Sprite> spriteFrutta;
    bool canInput = true;
    /// One tile of a pair is up and waits for the second.
    bool primaGirata = false;
    Clips suonoApplauso;
    ClipPtr suonoCorretto;
    Clips suonoGirata;
    /// Tiles turned in this game.
    int tentativi = 0;
    Handle<UiText> scrittaTentativi;
    /// Pairs found in this game.
    int punti = 0;
    Handle<TesseraMemory> primaTessera;
    std::vector<TipoTesseraMemory> listaFruttiCreati;

    /// Deals a new game.
    void CreaSchema();
    void GiraCarta(TesseraMemory& tessera);
    int ContaFrutti(TipoTesseraMemory frutto) const;

private:
    void OnStart() override { CreaSchema(); }
};

}  // namespace Toys::Memory
