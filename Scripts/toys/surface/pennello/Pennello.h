#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/render/Texture.h"
#include "MirvoFramework/core/Numeri.h"

namespace Toys::Pennello {

using namespace Engine;
using namespace MirvoFramework;

/// Paints on the processor: stamps brush pictures into a texture of its own where the finger's ray
/// meets the canvas, fills the way from the last frame's point with more stamps, and uploads the
/// texture once a frame. It draws chalk in the palette's colours, or wipes a fogged glass clear.
class Pennello : public Component {
public:
    /// Shown while chalk is chosen, tinted with its colour; and shown while the eraser is.
    Handle<Object> cursorePennello;
    Handle<Object> cursoreCancellino;
    /// Stamps: the eraser's and the fog's are written as they are; the chalk's is blended with the
    /// canvas and tinted. All readable.
    TexturePtr pennelloCancellino;
    TexturePtr pennelloAppannato;
    TexturePtr pennelloGesso;
    LayerMask layerMask = 0;
    /// A medium pulse with the first stroke sound.
    bool vibrazione = false;
    /// The canvas, in pixels.
    int dimensioneFoglioX = 512;
    int dimensioneFoglioY = 1024;
    bool gomma = false;
    /// The fogged glass rather than chalk.
    bool gommaAppannato = false;
    /// Canvas pixels between the stamps that fill a stroke's way; 3 leaves no gap.
    int modificatorePrecisione = 3;
    std::vector<Pixel> colori;
    /// What clearing fills the canvas with.
    Pixel coloreFoglio;
    /// The first becomes the canvas.
    std::vector<TexturePtr> tex{1};
    Handle<MeshCollider> meshCollider;
    Clips suonoTocco;
    Clips suonoStriscia;
    Clips suonoCancellino;
    /// Degrees of turn between two frames' movements that sound the stroke again; about 60.
    float sogliaCambioDirezione = 0;
    /// The least movement in a frame, as a share of the screen's diagonal, that sounds; 0.0015.
    float magnitudeStriscia = 0;
    /// The fogged pictures that the glass starts from, each exactly the canvas's size, and the
    /// clear views behind them, in the same order.
    std::vector<TexturePtr> riferimentoVetro;
    std::vector<TexturePtr> sfondoVetro;
    /// Show "_Texture": the canvas, and the clear view.
    MaterialPtr materialeFoglio;
    MaterialPtr materialeSfondo;

    void CambiaColore(int num);
    void Cancellino();
    void CancellaCanvas();

    int NumColore() const { return numColore; }
    Pixel Colore() const { return colore; }
    int Caso() const { return caso; }
    /// Stamps made since the start.
    int Timbri() const { return timbri; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Dipingi(const Touch& dito, const RayHit& colpo);
    void Suona(bool conVibrazione);
    /// One stamp whose block has its lower left corner at, or for chalk is centred over, (x, y).
    void Paint(Image& tela, int x, int y);
    /// The canvas pixel at a texture coordinate.
    Int2 PuntoTela(Vec2 uv) const;

    std::vector<Pixel> gessoPixel, cancellino, appanno;
    std::vector<Pixel> coloriDaMettere, coloriSullaTela;
    int resX = 0, resY = 0;
    int resXpennello = 0, resYpennello = 0;
    int resXpennelloCanc = 0, resYpennelloCanc = 0;
    int resXpennelloCanc1 = 0, resYpennelloCanc1 = 0;
    int numColore = 0;
    Pixel colore{255, 255, 255, 255};
    Handle<Camera> telecamera;
    /// The last frame's hit, while the same touch has gone on meeting the canvas.
    std::optional<RayHit> hitPrima;
    int ditoPrima = -1;
    Vec2 pixelUV;
    int precisione = 0;
    /// The stroke sound of this movement has played.
    bool mosso = false;
    Vec2 oldDelta{0};
    int diagonaleSchermo = 0;
    int caso = 0;
    int timbri = 0;
};

}  // namespace Toys::Pennello
