#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/Material.h"
#include "Engine/ui/UiSlider.h"
#include "MirvoFramework/input/Gesture.h"
#include "Scripts/toys/surface/mandala/Disegno.h"

namespace Toys::Mandala {

using namespace MirvoFramework;

/// A printed mandala to colour: a tap fills the region under it with the chosen colour, or gives
/// it back its white when it has that colour already. The last fill can be taken back, and the
/// sheet zoomed and slid about.
class Mandala : public Component {
public:
    Color coloreAttivo;
    /// The sheet, which the zoom scales about its middle and the pan slides.
    Handle<Object> content;
    /// The three variants of each ring, inactive; one of each is shown.
    std::vector<Handle<Object>> primoGirone, secondoGirone, terzoGirone;
    /// The ring that marks the chosen colour.
    Handle<UiRect> selettoreColore;
    Handle<Object> pulsanteUndo;
    Handle<UiSlider> sliderScala;
    /// The palette's entries and their colours.
    std::vector<Handle<UiRect>> vociPalette;
    std::vector<Color> coloriPalette;
    /// Picture travel for each unit of finger travel; 1 keeps the sheet under the finger.
    float modificatoreSpostaVisuale = 10;

    /// Of the sheet, in world units.
    Vec2 dimensioniFoglio{6, 7.2f};
    /// How much of the sheet, in world units, is kept over the middle of the view in each
    /// direction however it is slid: about 1.
    float riservaVisibile = 1;
    /// Texels of the drawing on the sheet's longer side.
    int risoluzione = 1024;
    /// The sheet is drawn in `tessere` by `tessere` tiles, each with a material of its own, so that
    /// a fill draws again only the tiles that its region reaches. Row by row from the bottom left.
    int tessere = 1;
    std::vector<MaterialPtr> materialiFoglio;
    Clips suoniColora, suoniCancella, suoniColore, suoniUndo, suoniZoom;

    /// The region filled last, or -1, and its colour before.
    int lastImage = -1;
    Color lastColor;

    void GeneraMandala();
    /// Fills a region of the drawing.
    void Colora(int regione);
    /// Takes the colour of a palette entry and marks it.
    void SendColor(int voce);
    void Undo();
    void Scala(float scala);
    void ScalaPinch(Gesture& gesture);
    void SpostaVisuale(Tocco& tocco);
    /// A tap on the sheet fills the region under the finger.
    void OnTap(Tocco& tocco);

    Color ColoreDi(int regione) const;
    const Disegno& DisegnoAttuale() const { return disegno; }
    int RegioneA(Vec3 puntoWorld) const;

private:
    void OnStart() override;
    void ImpostaColore(int regione, Color colore);
    /// Keeps part of the sheet over the middle of the view at the present zoom.
    void Limita();

    Disegno disegno;
    std::vector<Color> coloriRegioni;
    /// For each region, a bit for each tile that it reaches.
    std::vector<uint64_t> tessereDi;
    /// For each tile, a texel for each region's colour, 64 to a row.
    std::vector<TexturePtr> colori;
    Vec3 centro;
    float ultimoScatto = 1;
};

}  // namespace Toys::Mandala
