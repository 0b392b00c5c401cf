/*
 * Builds the whole window scene in code, from flat painted meshes, with no layout data read from
 * elsewhere. Costruisci first adds the camera and one ControllerTuscany on the root, then passes
 * that controller to the builders that need it. They hang their objects under the root and leave
 * handles, materials, gradients, curves and clips in the controller, which therefore must exist
 * before they run. Touch events are bound here too, to the controller or to a curtain's own
 * script. The parts lie flat at z 0, so the Strato given to Parte decides which covers which.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toys/music/finestra/Tuscany.h"

namespace Toys::Finestra {
namespace {

using namespace Shapes;

/// Half the height of the view at the least, and half the width that must show whole: the rod's
/// knobs and the curtains' outer hems, drawn fully open. A narrower window shows more wall above
/// and below.
constexpr float mezzaVista = 8, mezzaLarghezza = 5;
/// The window's opening.
constexpr float finestraX = 3.1f, finestraBasso = -4.1f, finestraAlto = 4.2f;
// The clock sits between the window frame and the top of the least view: with its 0.14 rim it
// spans y 4.51 to 7.39, above the frame's top edge at 4.42 and below the view's edge at 8. It does
// cross the rod at 4.8, which its later layer covers.
constexpr Vec2 centroOrologio{0, 5.95f};
constexpr float raggioOrologio = 1.3f;

constexpr Color intonaco = Color::Hex(0xE9D6B8), zoccolo = Color::Hex(0xC79C72);
constexpr Color legno = Color::Hex(0x8A5A3B), davanzale = Color::Hex(0xD8C3A0);
constexpr Color lino = Color::Hex(0xF3E7D2), cipresso = Color::Hex(0x2F4A2C);

/// From back to front.
enum Strato {
    // These values go straight into sortingOrder, so moving an entry changes what hides what. Muro
    // has to come after the landscape layers: hills run to x 4.1 and clouds start at x -5.5, and
    // the wall hides whatever lies outside the opening at 3.1. Buio just before Muro darkens the
    // view but not the room.
    Cielo,
    CieloAlto,
    Stelle,
    Astri,
    Nuvole,
    Lontano,
    Vicino,
    Buio,
    Muro,
    Telaio,
    Tende,
    Orologio,
    Lancette,
    Cose,
    Schermo
};

// Adds a child with its own mesh and puts it in a layer. It returns the renderer, so a caller can
// keep that for later fading or go on to Owner() for the object itself.
MeshRenderer& Parte(Object& genitore, std::string nome, MeshData mesh, MaterialPtr materiale,
                    Strato strato, Vec3 posizione = {}) {
    MeshRenderer& parte =
        *AddPart(genitore, std::move(nome), std::move(mesh), std::move(materiale), posizione)
             .Get<MeshRenderer>();
    parte.sortingOrder = strato;
    return parte;
}

// `da` is the lower left corner and `a` the upper right. The quad is made around the origin at
// full size, then moved to the midpoint: (-3.1, -4.1) to (3.1, 4.2) gives 6.2 by 8.3 centred on
// (0, 0.05).
MeshData Rettangolo(Vec2 da, Vec2 a, Color colore) {
    return Painted(Moved(MeshData::Quad(a - da), Vec3((da + a) * 0.5f, 0)), colore);
}

/// A band of hills from `basso` up to a wavy crest.
MeshData Colline(float basso, float cresta, float onda, float fase, Color sotto, Color sopra) {
    // The outline starts at the lower left, follows 41 crest points rightwards and ends at the
    // lower right. It runs one unit past the opening on both sides, so its cut ends stay behind
    // the wall.
    Outline contorno{{-finestraX - 1, basso}};
    for (int i = 0; i <= 40; ++i) {
        const float x = Mix(-finestraX - 1, finestraX + 1, i / 40.0f);
        contorno.push_back({x, cresta + onda * (std::sin(x * 0.9f + fase) +
                                                0.45f * std::sin(x * 2.1f + 2 * fase))});
    }
    contorno.push_back({finestraX + 1, basso});
    // Blends from `sotto` at the foot to `sopra` at cresta + onda. The second sine can lift the
    // crest above that height, so the fraction is clamped to keep the colour from overshooting
    // `sopra`.
    return Painted(Fill(contorno), [=](Vec3 p) {
        return sotto + (sopra - sotto) * Clamp01((p.y - basso) / (cresta + onda - basso));
    });
}

// `piede` is the foot, not the centre: the ellipse is raised by half its height. A tree of height
// 2.4 has radii 0.312 and 1.2. The half right of the trunk line takes the darker green, as if lit
// from the left.
MeshData Cipresso(Vec2 piede, float altezza) {
    const MeshData chioma =
        Painted(Fill(Ellipse({altezza * 0.13f, altezza * 0.5f}, piede + Vec2(0, altezza * 0.5f))),
                [=](Vec3 p) { return p.x < piede.x ? cipresso : Color::Hex(0x223A22); });
    return chioma;
}

// Offsets are measured from `piede`, so the house moves as one. The pieces are listed back to
// front, with the door after the wall it lies on.
MeshData Casale(Vec2 piede) {
    const Color pietra = Color::Hex(0xE2B987), ombra = Color::Hex(0xB98A5E);
    const Color tetto = Color::Hex(0xB4553A);
    MeshData muro = Rettangolo(piede + Vec2(-0.55f, 0), piede + Vec2(0.35f, 0.5f), pietra);
    MeshData fianco = Rettangolo(piede + Vec2(0.35f, 0), piede + Vec2(0.7f, 0.45f), ombra);
    MeshData torre = Rettangolo(piede + Vec2(-0.45f, 0.5f), piede + Vec2(-0.1f, 0.8f), pietra);
    MeshData falda = Painted(Fill(Outline{piede + Vec2(-0.62f, 0.5f), piede + Vec2(0.42f, 0.5f),
                                          piede + Vec2(0.1f, 0.68f)}),
                             tetto);
    MeshData cima = Painted(Fill(Outline{piede + Vec2(-0.5f, 0.8f), piede + Vec2(-0.05f, 0.8f),
                                         piede + Vec2(-0.27f, 0.92f)}),
                            tetto);
    MeshData porta =
        Rettangolo(piede + Vec2(-0.15f, 0), piede + Vec2(0.02f, 0.25f), Color::Hex(0x7A5536));
    return Combine({muro, fianco, torre, falda, cima, porta});
}

/// Rows of a field, from the foreground's lower edge to its crest.
MeshData Filari(float basso, float alto) {
    std::vector<MeshData> righe;
    for (int i = 0; i < 9; ++i) {
        // Dividing by 9 while `i` stops at 8 keeps the last row short of `alto`: from -4.1 to -1.8
        // the rows are about 0.26 apart and end near -2.06. Thickness shrinks from 0.05 to about
        // 0.014, which makes the field recede.
        const float y = Mix(basso, alto, i / 9.0f);
        const float spessore = 0.05f * (1 - i / 11.0f);
        righe.push_back(
            Rettangolo({-finestraX, y}, {finestraX, y + spessore}, Color::Hex(0x6F8B3A, 0.55f)));
    }
    return Combine(righe);
}

void Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = mezzaVista;
    // The same colour as the plaster, so background and wall cannot be told apart.
    camera.background = intonaco;
    camera.Owner().Add<CameraFit>().area = {{-mezzaLarghezza, -mezzaVista, -1},
                                            {mezzaLarghezza, mezzaVista, 1}};
}

// Builds everything seen through the opening and hands the controller what changes with the time
// of day. Gradients and curves are keyed from 0 to 1 over one day, and those that span it whole
// end on the value they start with, so wrapping from 1 back to 0 shows no jump. Keep the first and
// last keys equal when editing them.
void Paesaggio(Object& root, ControllerTuscany& giorno) {
    const Vec2 da{-finestraX, finestraBasso}, a{finestraX, finestraAlto};
    giorno.materialeCielo = Material::Unlit();
    Parte(root, "Cielo", Rettangolo(da, a, Colors::white), giorno.materialeCielo, Cielo);
    giorno.materialeCieloAlto = Material::Unlit();
    // The same rectangle as the sky beneath, but its alpha is 0 at the foot and 1 at the top. The
    // two materials' colours therefore blend up the sky while staying independent of each other.
    Parte(root, "CieloAlto",
          Painted(Moved(MeshData::Quad(a - da), Vec3((da + a) * 0.5f, 0)),
                  [](Vec3 p) {
                      return Colors::white.WithAlpha(Clamp01((p.y - 0.2f) / (finestraAlto - 0.2f)));
                  }),
          giorno.materialeCieloAlto, Cielo);
    giorno.gradienteCieloBasso = {{{0, Color::Hex(0xF7B98B)},
                                   {0.12f, Color::Hex(0xCFE6EE)},
                                   {0.4f, Color::Hex(0xF4D7A6)},
                                   {0.5f, Color::Hex(0xEE8A5E)},
                                   {0.6f, Color::Hex(0x3B3F6E)},
                                   {0.9f, Color::Hex(0x2B3560)},
                                   {1, Color::Hex(0xF7B98B)}}};
    giorno.gradienteCieloAlto = {{{0, Color::Hex(0x8FA9D6)},
                                  {0.12f, Color::Hex(0x6FB2E3)},
                                  {0.4f, Color::Hex(0x7FB1DC)},
                                  {0.5f, Color::Hex(0x7A6FA8)},
                                  {0.6f, Color::Hex(0x141B3D)},
                                  {0.9f, Color::Hex(0x10173A)},
                                  {1, Color::Hex(0x8FA9D6)}}};

    // A fixed scatter of stars over the upper sky.
    Dice dadi(11);
    std::vector<MeshData> punti;
    for (int i = 0; i < 46; ++i) {
        // Braces fix the order of the draws, x before y, so the seed leads to the same scatter
        // whatever the compiler; in a plain function call that order would be open. A star centred
        // on the edge of the opening loses its outer half behind the frame.
        const Vec2 punto{dadi.Range(-finestraX, finestraX), dadi.Range(0.6f, finestraAlto)};
        punti.push_back(Moved(MeshData::Quad(Vec2(dadi.Range(0.12f, 0.3f))), Vec3(punto, 0)));
    }
    giorno.stelle =
        Parte(root, "Stelle", Combine(punti),
              Material::Additive(Color::Hex(0xFFF6D8, 1.8f), Pictures::Sparkle()), Stelle);

    // The glow is the parent and the disc its child, so moving the returned object carries both.
    // The glow's quad is 2.9 times as wide as the disc: 3.19 for the sun's 1.1.
    const auto Astro = [&](std::string nome, float disco, Color colore, Color alone) -> Object& {
        Object& astro = Parte(root, std::move(nome), MeshData::Quad(Vec2(disco * 2.9f)),
                              Material::Additive(alone, Pictures::Glow()), Astri)
                            .Owner();
        Parte(astro, "Disco", MeshData::Quad(Vec2(disco)),
              Material::Unlit(colore, Pictures::Disc()), Astri);
        return astro;
    };
    giorno.sole = Astro("Sole", 1.1f, Color::Hex(0xFFF1C4), Color::Hex(0xFFD27A, 0.8f));
    giorno.luna = Astro("Luna", 0.8f, Color::Hex(0xF2F0E6), Color::Hex(0xBFD2FF, 0.45f));
    // The low point lies behind the hills: a sun disc there tops out at y -1.05, while the far
    // crest cannot dip below about -0.81. The curve leaves 0 at time 0, peaks at 0.25 and is back
    // to 0 at 0.5, when the sky gradients reach their dusk colours.
    giorno.posizioneSoleBassoSinistra = root.AddChild("SoleBasso", {-2.4f, -1.6f, 0});
    giorno.posizioneSoleAltoDestra = root.AddChild("SoleAlto", {2.4f, 3.4f, 0});
    giorno.curvaMovimentoSole = Curve::Smooth({{0, 0}, {0.25f, 1}, {0.5f, 0}});

    // Three puffs share one material, so a single tint or fade affects the whole cloud. Both their
    // size and their spacing scale with `misura`, which keeps the cloud's shape the same at 1.3
    // and 0.8.
    const auto Nuvola = [&](std::string nome, float misura) -> Object& {
        const MaterialPtr bianco =
            Material::Unlit(Colors::white.WithAlpha(0.85f), Pictures::Puff());
        Object& nuvola = root.AddChild(std::move(nome));
        for (const Vec3& sbuffo : {Vec3(-0.5f, 0, 0), Vec3(0.1f, 0.2f, 0), Vec3(0.6f, 0, 0)})
            Parte(nuvola, "Sbuffo", MeshData::Quad(Vec2(misura * 1.4f, misura)), bianco, Nuvole,
                  sbuffo * misura);
        giorno.listaMateriali.push_back(bianco);
        return nuvola;
    };
    giorno.nuvola = Nuvola("Nuvola", 1.3f);
    giorno.nuvolaPiccola = Nuvola("NuvolaPiccola", 0.8f);
    // Both ends lie out of sight behind the wall. The larger cloud reaches 1.69 to the right of
    // its origin, so at x -5.5 it ends at -3.81, outside the opening's edge at -3.1; at 5.5 its
    // left end is at 3.94.
    giorno.posizionePartenzaNuvola = root.AddChild("NuvolaPartenza", {-5.5f, 3.1f, 0});
    giorno.posizioneArrivoNuvola = root.AddChild("NuvolaArrivo", {5.5f, 3.3f, 0});

    // Both hill layers use this one material, and it joins the clouds' materials in the list, so
    // land and clouds can be tinted together. The painted colours stay in the meshes.
    const MaterialPtr terra = Material::Unlit();
    giorno.listaMateriali.push_back(terra);
    Parte(root, "Lontano",
          Kept("lontano",
               [&] {
                   return Combine({Colline(finestraBasso, -0.3f, 0.35f, 0.4f, Color::Hex(0x9DB08A),
                                           Color::Hex(0xB7C4A4)),
                                   Colline(finestraBasso, -0.9f, 0.3f, 2.3f, Color::Hex(0x93A565),
                                           Color::Hex(0xAFBB72))});
               }),
          terra, Lontano);
    Parte(root, "Vicino",
          Kept("vicino",
               [&] {
                   // Listed from far to near. The last band of hills comes after the field rows
                   // and trees, and its crest near y -2.6 overlaps the lower rows, leaving the
                   // topmost ones clear of it.
                   return Combine({Colline(finestraBasso, -1.7f, 0.25f, 4.1f, Color::Hex(0xC9A654),
                                           Color::Hex(0xD9BC6A)),
                                   Filari(finestraBasso, -1.8f), Casale({0.9f, -1.05f}),
                                   Cipresso({-2.3f, -1.9f}, 2.4f), Cipresso({-1.85f, -1.9f}, 1.9f),
                                   Cipresso({-1.45f, -1.85f}, 2.2f), Cipresso({2.2f, -1.4f}, 1.3f),
                                   Cipresso({2.5f, -1.35f}, 1.1f),
                                   Colline(finestraBasso, -2.6f, 0.15f, 1.2f, Color::Hex(0x7E9A45),
                                           Color::Hex(0x95AE52))});
               }),
          terra, Vicino);
    giorno.coloreMateriali = {{{0, Color::Hex(0xF2B48E)},
                               {0.1f, Colors::white},
                               {0.4f, Color::Hex(0xFFF0D8)},
                               {0.5f, Color::Hex(0xE9906A)},
                               {0.6f, Color::Hex(0x58608E)},
                               {0.9f, Color::Hex(0x4A5284)},
                               {1, Color::Hex(0xF2B48E)}}};

    // A dark blue veil over the opening that starts fully transparent. Its mesh is white so that
    // the material alone sets the colour. The curve's highest key is 0.55, short of opaque, so the
    // landscape would still show through at night.
    giorno.buio = Parte(root, "Buio", Rettangolo(da, a, Colors::white),
                        Material::Unlit(Color::Hex(0x0A1030, 0)), Buio);
    giorno.curvaBuio = Curve::Smooth(
        {{0, 0.06f}, {0.08f, 0}, {0.45f, 0}, {0.62f, 0.55f}, {0.88f, 0.55f}, {1, 0.06f}});
}

/// The wall about the window, wide enough for any shape of screen, with its frame and sill.
void Stanza(Object& root) {
    const MaterialPtr muro = Material::Unlit();
    // The wall reaches 32 units each way. At the least half height of 8 this fills a screen up to
    // four times as wide as tall; with the half width held at 5, it fills one up to 6.4 times as
    // tall as wide.
    const float lontano = 4 * mezzaVista;
    constexpr float battiscopa = -5.9f;
    // Four panels leave the opening free instead of cutting a hole, so their edges must share the
    // finestra constants exactly or a gap would show. Below them come a 0.15 strip of skirting and
    // the darker base.
    Parte(root, "Muro",
          Combine({Rettangolo({-lontano, finestraAlto}, {lontano, lontano}, intonaco),
                   Rettangolo({-lontano, battiscopa}, {lontano, finestraBasso}, intonaco),
                   Rettangolo({-lontano, finestraBasso}, {-finestraX, finestraAlto}, intonaco),
                   Rettangolo({finestraX, finestraBasso}, {lontano, finestraAlto}, intonaco),
                   Rettangolo({-lontano, battiscopa - 0.15f}, {lontano, battiscopa}, legno),
                   Rettangolo({-lontano, -lontano}, {lontano, battiscopa - 0.15f}, zoccolo)}),
          muro, Muro);
    const float s = 0.22f;
    // The sill rises 0.08 above the bottom of the opening. Tazza and Lettore are placed by that
    // height, so moving the sill means moving them as well.
    Parte(root, "Telaio",
          Combine(
              {Rettangolo({-finestraX - s, finestraAlto}, {finestraX + s, finestraAlto + s}, legno),
               Rettangolo({-finestraX - s, finestraBasso}, {-finestraX, finestraAlto}, legno),
               Rettangolo({finestraX, finestraBasso}, {finestraX + s, finestraAlto}, legno),
               Rettangolo({-0.06f, finestraBasso}, {0.06f, finestraAlto}, legno * 0.9f),
               Rettangolo({-finestraX, 1.2f}, {finestraX, 1.3f}, legno * 0.9f),
               Rettangolo({-finestraX - 0.6f, finestraBasso - 0.55f},
                          {finestraX + 0.6f, finestraBasso + 0.08f}, davanzale),
               Rettangolo({-finestraX - 0.6f, finestraBasso - 0.75f},
                          {finestraX + 0.6f, finestraBasso - 0.55f}, davanzale * 0.78f)}),
          muro, Telaio);
}

/// The rod the curtains hang from, across the window and a little past it.
void Bastone(Object& root) {
    // The rod's height must match `alto` in Tenda, where the rings are drawn. Its knobs end at x
    // 4.57, inside the half width of 5 that has to stay visible.
    const float y = finestraAlto + 0.6f, x = finestraX + 1.3f;
    const Color scuro = Color::Hex(0x5E3B25);
    Parte(root, "Bastone",
          Combine({Rettangolo({-x, y - 0.06f}, {x, y + 0.06f}, scuro),
                   Painted(Fill(Circle(0.17f, {-x, y})), scuro),
                   Painted(Fill(Circle(0.17f, {x, y})), scuro)}),
          Material::Unlit(), Telaio);
}

// Builds one curtain; `lato` is -1 for the left and 1 for the right and mirrors every x position.
// The cloth is 1.9 wide, so at the inner limit of 0.95 its hem reaches x 0 and the two curtains
// meet. At the outer limit of 4 the far hem is at 4.95, just within the visible 5. Changing the
// width means changing both limits.
void Tenda(Object& root, float lato, Clips fruscio) {
    const float larghezza = 1.9f, alto = finestraAlto + 0.6f, basso = finestraBasso - 0.2f;
    const MaterialPtr stoffa = Material::Unlit();
    // The folds vary along x alone, hence 28 columns and a single row. They are computed in the
    // curtain's own coordinates, so they travel with the cloth when it slides.
    const MeshData telo = Painted(
        Moved(Grid({larghezza, alto - basso}, {28, 1}), {0, (alto + basso) / 2, 0}), [](Vec3 p) {
            const float piega = 0.5f + 0.5f * std::sin(p.x * 7);
            const Color c = lino * (0.8f + 0.2f * piega);
            // Alpha is set outright, so the cloth stays opaque whatever the shading factor does to
            // it.
            return Color(c.r, c.g, c.b, 1);
        });
    Object& tenda = Parte(root, lato < 0 ? "TendaSinistra" : "TendaDestra", telo, stoffa, Tende,
                          {lato * (finestraX + 0.55f), 0, 0})
                        .Owner();
    // The object's origin is at y 0 while the cloth's middle is at 0.25, so the collider needs the
    // same offset as the mesh.
    tenda.Add<BoxCollider2D>(Vec2(larghezza, alto - basso), Vec2(0, (alto + basso) / 2));
    auto& script = tenda.Add<TendaTuscany>();
    // The limits hang from the root, not from the curtain; as its children they would move along
    // with it and never be reached.
    script.limiteEsterno = root.AddChild("Esterno", {lato * (finestraX + 0.9f), 0, 0});
    script.limiteInterno = root.AddChild("Interno", {lato * 0.95f, 0, 0});
    // Across any screen whose width sets the view, the curtain keeps under the finger.
    script.modificatoreMovimento = 2 * mezzaLarghezza;
    script.sogliaRumore = 0.004f;
    script.suonoFruscio = std::move(fruscio);
    Touchable& tocco = RendiToccabile(tenda);
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    tocco.eventiTocco.onKeep.Bind(script, &TendaTuscany::OnKeep);
    // Rings on the rod above.
    std::vector<MeshData> anelli;
    // Five rings at x -0.8, -0.4, 0, 0.4 and 0.8, evenly placed on the 1.9 wide cloth. The inner
    // circle cuts the hole. They are children of the curtain and so slide with it.
    for (int i = 0; i < 5; ++i)
        anelli.push_back(
            Painted(Fill(Figure{Circle(0.11f, {-larghezza / 2 + 0.15f + i * 0.4f, alto}),
                                Circle(0.06f, {-larghezza / 2 + 0.15f + i * 0.4f, alto})}),
                    Color::Hex(0x5E3B25)));
    Parte(tenda, "Anelli", Combine(anelli), Material::Unlit(), Tende);
}

// The hand points up from the origin, which is its pivot, with `coda` as the stub behind it. Its
// tip is half as wide as its base. Keep the pivot at the origin, or the hand would swing off the
// dial's centre.
MeshData Lancetta(float lunghezza, float larghezza, float coda, Color colore) {
    return Painted(Fill(Outline{{-larghezza / 2, -coda},
                                {larghezza / 2, -coda},
                                {larghezza / 4, lunghezza},
                                {-larghezza / 4, lunghezza}}),
                   colore);
}

// The trailing underscore keeps the name apart from the enumerator Orologio, which lives in the
// same scope. Touches are taken by the whole dial and go to the controller, not to the hands.
void Orologio_(Object& root, ControllerTuscany& giorno) {
    // The dial faces the room, so its normal points at the viewer and the hands' turns about it
    // run clockwise.
    const Quat versoStanza = AngleAxis(180, Axis::up);
    Object& perno = root.AddChild("Orologio", Vec3(centroOrologio, 0));
    perno.SetLocalRotation(versoStanza);
    giorno.pernoOrologio = perno;
    const Color nero = Color::Hex(0x2E2620);
    Parte(perno, "Cornice", Painted(Fill(Circle(raggioOrologio + 0.14f, {}, 2)), legno),
          Material::Unlit(), Orologio);
    Parte(perno, "Quadrante",
          Painted(Fill(Circle(raggioOrologio, {}, 2)),
                  [](Vec3 p) {
                      return Color::Hex(0xFBF5E8) * (1 - 0.08f * Length(Vec2(p)) / raggioOrologio);
                  }),
          Material::Unlit(), Orologio);
    std::vector<MeshData> tacche;
    for (int i = 0; i < 12; ++i) {
        const bool grande = i % 3 == 0;
        // The order matters: the mark is first moved out to radius 1.1 and then turned, which
        // carries it round the dial in steps of 30 degrees. Every third mark is larger, at 12, 3,
        // 6 and 9. The large ones span 0.97 to 1.23, inside the face's radius of 1.3.
        tacche.push_back(
            Turned(Moved(MeshData::Quad({grande ? 0.1f : 0.05f, grande ? 0.26f : 0.16f}),
                         {0, raggioOrologio - 0.2f, 0}),
                   {0, 0, i * 30.0f}));
    }
    Parte(perno, "Tacche", Painted(Combine(tacche), nero), Material::Unlit(), Orologio);

    // The hands are children of the root, so they don't inherit the dial's half turn and are given
    // it here. They can then turn without moving the dial.
    const auto Mano = [&](std::string nome, MeshData forma) -> Object& {
        return Parte(root, std::move(nome), std::move(forma), Material::Unlit(), Lancette,
                     Vec3(centroOrologio, 0))
            .Owner()
            .SetLocalRotation(versoStanza);
    };
    // The hour hand is the broad one with a round grip, for the finger.
    Object& ore = Mano("LancettaOre",
                       Combine({Lancetta(0.78f, 0.2f, 0.12f, nero),
                                Painted(Fill(Circle(0.16f, {0, 0.62f})), Color::Hex(0xC2553D))}));
    // At 30 degrees an hour, 120 puts the hour hand on 4 while the other two still point at 12, so
    // the clock starts at four o'clock.
    ore.Rotate(AngleAxis(120, ore.Forward()));
    giorno.lancettaOre = ore;
    giorno.lancettaMinuti = Mano("LancettaMinuti", Lancetta(1.05f, 0.12f, 0.1f, nero));
    giorno.lancettaSecondi =
        Mano("LancettaSecondi", Lancetta(1.1f, 0.04f, 0.25f, Color::Hex(0xC2553D)));
    // Uses the Schermo layer to sit above the hands, which it pins at the centre.
    Parte(perno, "Bottone", Painted(Fill(Circle(0.09f)), nero), Material::Unlit(), Schermo);
    // A radius of 1.5 reaches a little past the 1.44 rim, which forgives a finger landing just
    // outside it.
    perno.Add<CircleCollider2D>(raggioOrologio + 0.2f);
    Touchable& tocco = RendiToccabile(perno);
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    tocco.eventiTocco.onPress.Bind(giorno, &ControllerTuscany::OnPressOrologio);
    tocco.eventiTocco.onKeep.Bind(giorno, &ControllerTuscany::OnKeepOrologio);
    tocco.eventiTocco.onRelease.Bind(giorno, &ControllerTuscany::OnReleaseOrologio);
}

void Tazza(Object& root, ControllerTuscany& giorno) {
    const MaterialPtr ceramica = Material::Unlit();
    // The cup's local y 0 is its base, which rests on the sill's top edge.
    Object& tazza = root.AddChild("Tazza", {-1.7f, finestraBasso + 0.08f, 0});
    const Color blu = Color::Hex(0x3F6FA8), crema = Color::Hex(0xF6EEDF);
    Parte(
        tazza, "Corpo",
        Kept("tazza",
             [&] {
                 return Combine(
                     {Painted(Fill(Outline{{-0.5f, 0.9f},
                                           {0.5f, 0.9f},
                                           {0.42f, 0.15f},
                                           {0.3f, 0},
                                           {-0.3f, 0},
                                           {-0.42f, 0.15f}}),
                              [&](Vec3 p) { return std::abs(p.y - 0.55f) < 0.06f ? blu : crema; }),
                      Painted(
                          Fill(Figure{Circle(0.26f, {0.55f, 0.5f}), Circle(0.15f, {0.55f, 0.5f})}),
                          crema * 0.92f),
                      Painted(Fill(Ellipse({0.46f, 0.08f}, {0, 0.88f})), Color::Hex(0x6B3E22)),
                      Painted(Fill(Ellipse({0.7f, 0.07f}, {0, 0.02f})), crema * 0.85f)});
             }),
        ceramica, Cose);
    // Shifted right to take in most of the handle as well as the body: it covers x from -0.7 to
    // 0.8.
    tazza.Add<CircleCollider2D>(0.75f, Vec2(0.05f, 0.5f));
    giorno.tazza = tazza;
    giorno.suoniSipping = Sounds::Squish(0.15f);
    // OnPressTazza is called without the touch, so a lambda drops that argument. It captures a
    // Handle by value, not the `giorno` reference, since it outlives this call.
    RendiToccabile(tazza).eventiTocco.onPress.Bind(
        [giorno = Handle(giorno)](Tocco&) { giorno->OnPressTazza(); });
}

void Lettore(Object& root, ControllerTuscany& giorno) {
    // The body is 1.6 tall around its own centre, so raising it 0.9 leaves its lower edge at -4,
    // just over the sill's top at -4.02.
    Object& lettore = root.AddChild("Lettore", {1.6f, finestraBasso + 0.9f, 0});
    const Color argento = Color::Hex(0xD9DCE2);
    Parte(lettore, "Corpo",
          Kept("lettore",
               [&] {
                   return Combine({Painted(Fill(RoundedRectangle({0.9f, 1.6f}, 0.14f)), argento),
                                   Painted(Fill(RoundedRectangle({0.7f, 0.55f}, 0.05f, {0, 0.38f})),
                                           Color::Hex(0x2B3140)),
                                   Painted(Fill(Circle(0.27f, {0, -0.35f})), Colors::white),
                                   Painted(Fill(Circle(0.1f, {0, -0.35f})), argento * 0.9f)});
               }),
          Material::Unlit(), Cose);
    // The lit screen is a separate part laid over the dark one. It starts at alpha 0, and the
    // controller gets its renderer, so the glow can be faded without touching the body.
    MeshRenderer& schermo = Parte(
        lettore, "Schermo",
        Painted(Fill(RoundedRectangle({0.66f, 0.5f}, 0.04f, {0, 0.38f})), Color::Hex(0x9FE3FF)),
        Material::Unlit(Colors::white.WithAlpha(0)), Schermo);
    giorno.schermoIPod = schermo;
    lettore.Add<BoxCollider2D>(Vec2(1.2f, 1.9f));
    auto& pulsa = lettore.Add<Scala>();
    pulsa.scalaFinale = Vec3(1.05f);
    pulsa.velocita = 1.6f;
    // The pulse is set up but starts stopped; the controller holds its handle to run it.
    pulsa.isPlaying = false;
    giorno.scalaIPod = pulsa;
    giorno.iPod = lettore;
    giorno.audioIPod = lettore.Add<SoundSource>(SoundSource::Looping(Sounds::Music(), 0.8f));
    // The loop is set to start with the object but muted, so it can run on in silence. Unmuting
    // then joins the tune partway instead of starting it over.
    giorno.audioIPod->mute = true;
    giorno.audioIPod->playOnEnable = true;
    giorno.suonoPulsanteIPod = Sounds::Click(0.2f);
    Touchable& tocco = RendiToccabile(lettore);
    tocco.eventiTocco.onPress.Bind(giorno, &ControllerTuscany::OnPressIPod);
    tocco.eventiTocco.onRelease.Bind(giorno, &ControllerTuscany::OnReleaseIPod);
}

void Costruisci(Object& root) {
    Telecamera(root);
    auto& giorno = root.Add<ControllerTuscany>();
    Paesaggio(root, giorno);
    Stanza(root);
    // The clips are made once and passed to both curtains, so left and right draw on the same set
    // of rustles.
    const Clips fruscio = Sounds::Rustle(0.3f);
    Bastone(root);
    Tenda(root, -1, fruscio);
    Tenda(root, 1, fruscio);
    Orologio_(root, giorno);
    Tazza(root, giorno);
    Lettore(root, giorno);

    giorno.suonoNotte =
        root.AddChild("Notte").Add<SoundSource>(SoundSource::Looping(Sounds::Crickets()));
    giorno.suonoGiorno =
        root.AddChild("Giorno").Add<SoundSource>(SoundSource::Looping(Sounds::Wind()));
    // The two loops cross over the day on nearly the same keys as the darkness. Crickets hold 0.6
    // from 0.62 to 0.9 and are silent from 0.1 to 0.5, while the wind sinks to 0.05 but not to
    // nothing.
    giorno.curvaSuonoNotte =
        Curve::Smooth({{0, 0.2f}, {0.1f, 0}, {0.5f, 0}, {0.62f, 0.6f}, {0.9f, 0.6f}, {1, 0.2f}});
    giorno.curvaSuonoGiorno = Curve::Smooth(
        {{0, 0.3f}, {0.1f, 0.5f}, {0.45f, 0.5f}, {0.6f, 0.05f}, {0.9f, 0.05f}, {1, 0.3f}});
    giorno.suonoIngranaggio =
        root.AddChild("Ingranaggio").Add<SoundSource>(SoundSource::Looping(Sounds::Whirr()));
    giorno.suonoTicchettio = Sounds::Click(0.1f);
}

// Constructed during static initialisation, this object carries the toy's name and titles together
// with Costruisci as the function that builds it. Nothing else in the file calls Costruisci.
const Giocattolo giocattolo({.nome = "QFinestraToscana",
                             .titolo = "Tuscan window",
                             .titoloItaliano = "Finestra toscana",
                             .ordine = 1160},
                            Costruisci);

}  // namespace
}  // namespace Toys::Finestra
