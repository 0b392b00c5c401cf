/*
 * Picks a variant for each ring, draws the active bands into a region map once, and from then on
 * colours the sheet by changing single texels. A tap runs from RegioneA through Colora to
 * ImpostaColore, which writes the colour into the small texture of each tile that the region
 * reaches. The logic reads colours back from coloriRegioni, so that table and the textures have to
 * change together. Slider, pinch and pan all end in Limita, which holds the sheet near the place
 * it had at the start. OnStart has to run before any of this, because it fills the tables and
 * records that place.
 */
#include "Scripts/toys/surface/mandala/Mandala.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Mandala {
namespace {

constexpr float scalaMinima = 0.8f, scalaMassima = 2;
constexpr int regioniPerRiga = 64;
/// A zoom tick sounds for every step of this much.
constexpr float passoScatto = 0.1f;

}  // namespace

void Mandala::OnStart() {
    // The bands are gathered from active variants, so the pick has to come first; going ring by
    // ring then keeps them in order from the centre outwards.
    GeneraMandala();
    centro = content->Position();

    std::vector<Fascia> fasce;
    for (const auto* girone : {&primoGirone, &secondoGirone, &terzoGirone}) {
        for (const Handle<Object>& variante : *girone) {
            if (variante->IsActiveSelf()) {
                const auto& proprie = variante->Get<Girone>()->fasce;
                fasce.insert(fasce.end(), proprie.begin(), proprie.end());
            }
        }
    }
    // Texels per world unit: 1024 / 7.2 is 142.2, so a sheet of 6 by 7.2 becomes 853 by 1024
    // texels.
    const float lato = risoluzione / std::max(dimensioniFoglio.x, dimensioniFoglio.y);
    disegno = Disegna(fasce, Int2(dimensioniFoglio * lato + 0.5f));

    coloriRegioni.assign(disegno.numeroRegioni, Colors::white);
    tessereDi.assign(disegno.numeroRegioni, 0);
    const Int2 n = disegno.dimensioni;
    for (int y = 0; y < n.y; ++y) {
        for (int x = 0; x < n.x; ++x) {
            // With 4 tiles a side and 1024 rows, y = 256 gives row 1, so its first tile is number
            // 4. The number is a bit in 64, which limits `tessere` to 8.
            const int tessera = x * tessere / n.x + y * tessere / n.y * tessere;
            tessereDi[disegno.regioni[static_cast<size_t>(y) * n.x + x]] |= uint64_t{1} << tessera;
        }
    }

    // Rounded up, so 65 regions take two rows.
    const int righe = (disegno.numeroRegioni + regioniPerRiga - 1) / regioniPerRiga;
    const TexturePtr regioni = Texture::Create(std::move(disegno.mappa), {Filter::Nearest});
    const TexturePtr linee = Texture::Create(std::move(disegno.linee), {Filter::Mipmapped});
    for (const MaterialPtr& materiale : materialiFoglio) {
        colori.push_back(Texture::Create(Image({regioniPerRiga, righe}, Pixel::From(Colors::white)),
                                         {Filter::Nearest}));
        materiale->Set("_Regioni", regioni)
            .Set("_Linee", linee)
            .Set("_Colori", colori.back())
            .Set("_Dimensioni", Vec4(dimensioniFoglio, 0, 0));
    }
}

void Mandala::GeneraMandala() {
    for (const auto* girone : {&primoGirone, &secondoGirone, &terzoGirone})
        (*girone)[Random().Range(0, 3)]->SetActive(true);
}

int Mandala::RegioneA(Vec3 puntoWorld) const {
    // Going through the sheet's own space undoes its slide and zoom; the sheet's middle comes out
    // at (0.5, 0.5).
    const Vec3 locale = content->PointToLocal(puntoWorld);
    return disegno.RegioneA(Vec2(locale.x, locale.z) / dimensioniFoglio + 0.5f);
}

void Mandala::OnTap(Tocco& tocco) {
    Colora(RegioneA(tocco.posizioneWorld));
}

void Mandala::Colora(int regione) {
    VibrationManager::Instance()->VibraMedium(true, 0);
    lastImage = regione;
    // Read before the fill overwrites it, since Undo has this one step to go back to.
    lastColor = ColoreDi(regione);
    const bool uguale = lastColor == coloreAttivo;
    ImpostaColore(regione, uguale ? Colors::white : coloreAttivo);
    Play(uguale ? suoniCancella : suoniColora, 1, 0.12f, 0.8f);
    pulsanteUndo->SetActive(true);
}

void Mandala::Undo() {
    if (lastImage >= 0) ImpostaColore(lastImage, lastColor);
    Play(suoniUndo, 1, 0.1f, 0.7f);
    pulsanteUndo->SetActive(false);
}

Color Mandala::ColoreDi(int regione) const {
    return coloriRegioni[regione];
}

void Mandala::ImpostaColore(int regione, Color colore) {
    coloriRegioni[regione] = colore;
    for (size_t tessera = 0; tessera < colori.size(); ++tessera) {
        if (tessereDi[regione] >> tessera & 1)
            colori[tessera]->Edit().At(regione % regioniPerRiga, regione / regioniPerRiga) =
                Pixel::From(colore);
    }
}

void Mandala::SendColor(int voce) {
    coloreAttivo = coloriPalette[voce];
    // It rides on the entry, so that it always lies over it and is no control of its own.
    selettoreColore->Owner().SetParent(vociPalette[voce]->Owner(), false);
    selettoreColore->SetAnchoredPosition({});
    MirvoTween::Punch(selettoreColore->Owner(), 1.12f, 1, 0.2f);
    Play(suoniColore, 1, 0.1f, 0.7f);
}

void Mandala::Scala(float scala) {
    content->SetLocalScale(scala);
    Limita();
    // A soft tick for each step of the zoom, as on a dial.
    if (std::abs(scala - ultimoScatto) >= passoScatto) {
        ultimoScatto = scala;
        Play(suoniZoom, 0.9f + 0.1f * scala, 0.05f, 0.5f);
    }
}

void Mandala::ScalaPinch(Gesture& gesture) {
    const float v = Clamp(content->LocalScale().y + gesture.deltaDistanzaTocchiWorld, scalaMinima,
                          scalaMassima);
    content->SetLocalScale(v);
    sliderScala->SetValue(v);
    Limita();
}

void Mandala::SpostaVisuale(Tocco& tocco) {
    content->SetPosition(content->Position() +
                         tocco.deltaPosizioneWorld * modificatoreSpostaVisuale);
    Limita();
}

void Mandala::Limita() {
    // At zoom 1 the middle may travel 3 - 1 = 2 sideways and 3.6 - 1 = 2.6 along z. The floor of 0
    // keeps the clamp's bounds from crossing when the sheet is smaller than its reserve.
    const Vec2 corsa =
        glm::max(Vec2(0), dimensioniFoglio / 2.0f * content->LocalScale().x - riservaVisibile);
    Vec3 posizione = content->Position();
    posizione.x = Clamp(posizione.x, centro.x - corsa.x, centro.x + corsa.x);
    posizione.z = Clamp(posizione.z, centro.z - corsa.y, centro.z + corsa.y);
    posizione.y = centro.y;
    content->SetPosition(posizione);
}

}  // namespace Toys::Mandala
