/*
 * Builds the typewriter toy out of parts and hands them to one ControllerTypewriter on the root,
 * which keeps handles to what it will move or show. Costruisci runs the builders in turn: case,
 * keys, hammers, ribbon, carriage, sheets, finished page, sounds. The carriage must exist before
 * the sheets, which hang from it, and the stage before the page, which hangs from the camera.
 * Presses, taps and drags are bound straight to methods of the keys or the controller. Childless
 * marker objects show where a moving part may stand.
 */
#include "Scripts/toys/Scena.h"

#include "Scripts/toys/surface/macchinadascrivere/ControllerTypewriter.h"
#include "Scripts/toys/surface/macchinadascrivere/Modelli.h"
#include "Scripts/toys/surface/macchinadascrivere/Suoni.h"
#include "Scripts/toys/surface/macchinadascrivere/TypewriterTasto.h"

namespace Toys::MacchinaDaScrivere {
namespace {

using TipoTasto = TypewriterTasto::TipoTasto;

constexpr float larghezzaCarattere = 0.24f;
/// Seconds for a hammer to strike and fall back.
constexpr float tempoBattuta = 0.15f;

/// For a model in two sections, the second of which is chrome.
Object& Cromato(Object& genitore, std::string nome, MeshData modello, MaterialPtr vernice,
                Vec3 posto = {}) {
    Object& pezzo =
        AddPart(genitore, std::move(nome), std::move(modello), std::move(vernice), posto);
    // AddPart takes the paint as the first material and the steel goes after it, matching the
    // order of the model's sections.
    pezzo.Get<Renderer>()->materials.push_back(Materials::Steel());
    return pezzo;
}

void Scocca(Object& root) {
    AddPart(root, "Scocca", ModelloScocca(), Materials::Plastic());
    Cromato(root, "Finiture", ModelloFiniture(), Materials::Rubber({}));
    root.AddChild("Marchio", {0, 2.15f, 0.06f})
        .SetLocalEuler({90, 0, 0})
        .Add<TextRenderer>("Calmora", 0.33f, Palette::coral);
}

/// Makes keys, which share their meshes and the markers for their labels.
class Tastiera {
public:
    Tastiera(Object& root, ControllerTypewriter& macchina)
        : tastiera(root.AddChild("Tastiera")), macchina(macchina) {
        // ImpostaTasto indexes both lists by TipoTasto, so index and row must agree, and
        // numeroFile must reach the last type, BarraSpaziatrice, at index 4.
        for (int fila = 0; fila < numeroFile; ++fila) {
            modelli.push_back(Mesh::Create(ModelloTasto(fila)));
            posizioni.emplace_back(tastiera.AddChild("PostoScritta", CimaTasto(fila)));
        }
    }

    /// `colonna` counts keys from the middle of the row.
    TypewriterTasto& Tasto(TipoTasto tipo, float colonna, const std::string& lettera,
                           Color colore = Palette::white) {
        const Vec3 perno = PernoFila(static_cast<int>(tipo)) + Axis::right * colonna * passoTasti;
        // The colliders sit on this fixed object and the visible cap on a lever below it, so the
        // touch area stays put while the key tilts.
        Object& oggetto = tastiera.AddChild("Tasto", perno).SetLayer(Layers::touch);
        Object& leva = oggetto.AddChild("Leva").SetLayer(Layers::normal);
        auto& tasto = oggetto.Add<TypewriterTasto>();
        tasto.tipoTasto = tipo;
        tasto.lettera = lettera;
        tasto.controller = macchina;
        tasto.tastoTransform = leva;
        tasto.mesh = leva.Add<MeshRenderer>(nullptr, Materials::Plastic(colore));
        tasto.mesh->materials.push_back(acciaio);
        tasto.mesh->castsShadow = false;
        tasto.scritta = leva.AddChild("Scritta")
                            .SetLocalEuler({90 - inclinazioneTasti, 0, 0})
                            .Add<TextRenderer>("", 0.35f, Palette::ink);
        tasto.colliderSfera = oggetto.Add<SphereCollider>(0.38f);
        tasto.colliderBox = oggetto.Add<BoxCollider>(Vec3(larghezzaBarra + 0.4f, 0.3f, 0.8f));
        tasto.meshTasti = modelli;
        tasto.posizioni = posizioni;
        // Must follow the assignments above, since it reads the type, the letter, both lists and
        // the handles to mesh, label and colliders.
        tasto.ImpostaTasto();

        Touchable& tocco = RendiToccabile(oggetto);
        tocco.tocchiMassimiConsentiti = 5;
        tocco.eventiTocco.onPress.Bind(tasto, &TypewriterTasto::OnPress);
        tocco.eventiTocco.onRelease.Bind(tasto, &TypewriterTasto::OnRelease);
        return tasto;
    }

    void Fila(TipoTasto tipo, float colonna, std::string_view lettere) {
        for (const char lettera : lettere) Tasto(tipo, colonna++, {lettera});
    }

    /// A red key beside the space bar, with a picture for a label.
    TypewriterTasto& Comando(float colonna, const std::string& lettera, const Asset& simbolo) {
        // Made as a key of row 3, for its cap and round touch area, then moved by the distance
        // between rows 3 and 4 to stand beside the space bar, 0.1 lower.
        TypewriterTasto& tasto = Tasto(TipoTasto::Basso, colonna, lettera, Palette::coral);
        tasto.Owner().Move(PernoFila(4) - PernoFila(3) + Axis::down * 0.1f);
        tasto.scritta->Owner().Add<SpriteRenderer>(Sprite::Load(simbolo, 0.33f), Palette::white);
        return tasto;
    }

private:
    Object& tastiera;
    ControllerTypewriter& macchina;
    MaterialPtr acciaio = Materials::Steel();
    std::vector<MeshPtr> modelli;
    std::vector<Handle<Object>> posizioni;
};

void Tasti(Object& root, ControllerTypewriter& macchina) {
    Tastiera tastiera(root, macchina);
    // Columns may be fractional: ten keys from -4.66 end at 4.34, and ten from -4.34 end at 4.66,
    // so neighbouring rows are staggered by 0.32 of a step.
    tastiera.Fila(TipoTasto::Alto, -4.66f, "1234567890");
    tastiera.Fila(TipoTasto::MedioAlto, -4.34f, "QWERTYUIOP");
    tastiera.Fila(TipoTasto::MedioBasso, -4.66f, "ASDFGHJKL?");
    tastiera.Fila(TipoTasto::Basso, -4.34f, "ZXCVBNM,.!");
    tastiera.Tasto(TipoTasto::BarraSpaziatrice, 0, " ");
    tastiera.Comando(-4.16f, "", "maiuscole.svg").isShift = true;
    tastiera.Comando(4.16f, "\n", "acapo.svg");
}

/// The hammers lie in a fan, each as long as from its hinge to the paper.
void Martelletti(Object& root, ControllerTypewriter& macchina) {
    constexpr int quanti = 25;
    constexpr float ventaglio = 144, salita = puntoBattuta.y - yCesto;
    // The arm is the hypotenuse of the climb to the strike point and the hinge's distance from the
    // centre. Both are the same all round the fan, so one mesh serves every hammer.
    const MeshPtr modello = Mesh::Create(ModelloMartelletto(std::hypot(salita, raggioPerni)));
    const MaterialPtr acciaio = Materials::Steel();
    for (int i = 0; i < quanti; ++i) {
        Object& raggio = root.AddChild("Raggio", {0, yCesto, puntoBattuta.z - 0.1f});
        // Spreads the hammers evenly from -72 to 72 degrees, 6 apart, with i = 12 at 0. The 1.0f
        // keeps the division in floating point; whole numbers would give 0 for every hammer but
        // the last.
        raggio.SetLocalEuler({0, ventaglio * (i / (quanti - 1.0f) - 0.5f), 0});
        auto& pendolo =
            AddPart(raggio, "Martelletto", modello, acciaio, {0, 0, -raggioPerni}).Add<Pendolo>();
        pendolo.asseRotazione = Asse::X;
        // From lying outwards to pointing at the paper, the arm turns through 180 degrees less its
        // final elevation. Were climb and hinge radius equal, the elevation would be 45 and the
        // swing 135.
        pendolo.angolo = 180 - Degrees(std::atan2(salita, raggioPerni));
        // The strike lands a third of the way through, about 0.05 s of the 0.15, and the fall
        // takes the rest.
        pendolo.curva = Curve::Smooth({{0, 0}, {0.33f, 1}, {1, 0}});
        pendolo.velocita = 1 / tempoBattuta;
        pendolo.isPlaying = false;
        macchina.martelletti.emplace_back(pendolo);
    }
}

Muovi& Nastro(Object& root) {
    auto& salto = Cromato(root, "Nastro", ModelloNastro(), Materials::Rubber({}),
                          puntoBattuta + Vec3(0, -0.36f, -0.32f))
                      .Add<Muovi>();
    salto.vettoreMovimento = {0, 0.2f, 0.12f};
    salto.curva = Muovi::AndataERitorno();
    salto.velocita = 1 / tempoBattuta;
    salto.isPlaying = false;
    return salto;
}

// Half the width of a full line: ten characters give 10 * 0.24 / 2 = 1.2.
float MezzaRiga(const ControllerTypewriter& macchina) {
    return macchina.numeroCaratteriSuUnaRiga * larghezzaCarattere / 2;
}

/// `y` is the middle of the first line.
TextRenderer& Dattiloscritto(Object& foglio, const ControllerTypewriter& macchina, float y) {
    constexpr float corpo = 0.35f, altezzaNaturale = 1.25f * corpo;
    // The text hangs from its top left corner, so the anchor goes half a row's width to the left
    // and half a natural line height, about 0.22, above the wanted middle.
    auto& testo =
        foglio.AddChild("Scritta", {-MezzaRiga(macchina), y + altezzaNaturale / 2, -0.01f})
            .Add<TextRenderer>("", corpo, Palette::ink);
    testo.alignment = {0, 1};
    testo.cellWidth = larghezzaCarattere;
    // Spacing is a multiple of the natural height, so this division sets the lines altezzaRiga
    // apart, the same distance that Fogli gives the controller as interlinea.
    testo.lineSpacing = altezzaRiga / altezzaNaturale;

    // Measuring makes the letters, so that none is made under the finger. The start wipes them off.
    testo.text = "abcdefghijklmnopqrstuvwxyz";
    testo.WorldBounds();
    return testo;
}

void Carrello(Object& root, ControllerTypewriter& macchina) {
    Object& carrello =
        Cromato(root, "Carrello", ModelloCarrello(), Materials::Plastic(), puntoBattuta);
    macchina.rullo = carrello.SetLocalEuler({inclinazioneCarrello, 0, 0});
    macchina.meshRullo =
        AddPart(carrello, "Rullo", ModelloRullo(), Materials::Silicone(), {0, 0, raggioRullo});

    // The middle of the next letter's cell is always before the hammers.
    const Vec3 corsa = Axis::right * MezzaRiga(macchina);
    const Vec3 centro = puntoBattuta + Axis::left * (larghezzaCarattere / 2);
    // With ten characters a line, the carriage starts 1.08 to the right of the strike point and
    // ends 1.32 to the left. The first cell's middle is at -1.08 on the paper, so it begins at 0,
    // before the hammers. These marks belong to the root, so they stay still while the carriage
    // travels.
    macchina.posizioneRulloIniziale = root.AddChild("RulloIniziale", centro + corsa);
    macchina.posizioneRulloFinale = root.AddChild("RulloFinale", centro - corsa);
    macchina.posizioneRulloCentrale = root.AddChild("RulloCentrale", puntoBattuta);

    Object& presa = carrello.AddChild("Presa").SetLayer(Layers::touch);
    presa.Add<BoxCollider>(Vec3(5.6f, 5.8f, 0.2f), Vec3(0, 2.2f, 0));
    EventiTocco& eventi = RendiToccabile(presa).eventiTocco;
    eventi.onTap.Bind(macchina, &ControllerTypewriter::OnTap);
    eventi.onBeginDrag.Bind(macchina, &ControllerTypewriter::OnBeginDrag);
}

/// `verso` is 1 for paper in front of the roller and -1 for paper behind it.
MaterialPtr Carta(const Object& carrello, float verso, Color colore) {
    MaterialPtr carta =
        Material::Lit({.color = colore, .roughness = 0.9f, .emission = colore * 0.22f},
                      Shader::Lit("foglio.glsl"));
    // These directions are read once, so the carriage must already be tilted here and must only
    // slide afterwards. The factor verso turns _AlRullo round for the back sheet, which lies on
    // the far side of the roller.
    carta->Set("_Battuta", Vec4(puntoBattuta, 0))
        .Set("_Su", Vec4(carrello.Up(), 0))
        .Set("_AlRullo", Vec4(carrello.Forward() * verso * raggioRullo, 0));
    return carta;
}

void Fogli(ControllerTypewriter& macchina) {
    constexpr float fuoriVista = 14, zDietro = 2 * raggioRullo;
    Object& carrello = *macchina.rullo;
    macchina.interlinea = altezzaRiga;

    macchina.foglioDavanti = AddPart(carrello, "FoglioDavanti", ModelloFoglioDavanti(),
                                     Carta(carrello, 1, Palette::white));
    macchina.scrittaSulFoglio = Dattiloscritto(*macchina.foglioDavanti, macchina, 0);
    // The front sheet rests at the carriage's origin, where its first line meets the hammers; it
    // hides 1.6 lower and leaves to 19 above. The marks ride on the carriage, so they hold
    // wherever it stands.
    macchina.posizioneFoglioDavantiNascosto = carrello.AddChild("DavantiNascosto", {0, -1.6f, 0});
    macchina.posizioneFoglioDavantiInserito = carrello.AddChild("DavantiInserito");
    macchina.posizioneFoglioDavantiSopra =
        carrello.AddChild("DavantiSopra", {0, fuoriVista + 5, 0});

    macchina.foglioDietro = AddPart(carrello, "FoglioDietro", ModelloFoglioDietro(),
                                    Carta(carrello, -1, Palette::white.Darker(0.04f)));
    // The roller bends the paper up to a quarter turn about itself, and flattens what lies beyond,
    // so no vertex goes farther than the roller's radius.
    for (Object* foglio : {macchina.foglioDavanti.Get(), macchina.foglioDietro.Get()})
        foglio->Get<MeshRenderer>()->vertexReach = raggioRullo;
    macchina.posizioneFoglioDietroSopra =
        carrello.AddChild("DietroSopra", {0, fuoriVista, zDietro});
    macchina.posizioneFoglioDietroInserito = carrello.AddChild("DietroInserito", {0, 0, zDietro});
    macchina.posizioneFoglioDietroNascosto =
        carrello.AddChild("DietroNascosto", {0, -5.2f, zDietro});
}

/// The finished page and its dimmer hang before the camera.
void PaginaFinita(Object& telecamera, ControllerTypewriter& macchina) {
    constexpr float distanza = 10;
    // The dimmer hangs one unit behind the page and starts inactive, so its large collider takes
    // no touches until it is switched on.
    Object& velo =
        telecamera.AddChild("Velo", {0, 0, distanza + 1}).SetLayer(Layers::touch).SetActive(false);
    macchina.occluder = velo.Add<SpriteRenderer>(Sprite{.size = Vec2(40)}, Colors::white,
                                                 Material::Unlit(Color::Hex(0x1C4F5E, 0.74f)));
    macchina.occluderCollider = velo.Add<BoxCollider>(Vec3(40, 40, 0.1f));
    RendiToccabile(velo).eventiTocco.onPress.Bind(macchina,
                                                  &ControllerTypewriter::NascondiFoglioScritto);

    Object& pagina = telecamera.AddChild("Pagina")
                         .SetLocalScale(0.53f)
                         .SetLocalEuler({0, 0, 1.5f})
                         .SetActive(false);
    pagina.Add<SpriteRenderer>(Sprite::Load("pagina.svg", 4));
    macchina.foglioScritto = pagina;
    // Counted from the page's middle: with 13 lines, the first stands 6.2 lines above it and the
    // last 5.8 below.
    macchina.scrittaFoglioScritto = Dattiloscritto(pagina, macchina, 6.2f * altezzaRiga);
    macchina.scrittaFoglioScritto->sortingOrder = 1;
    macchina.posizioneFoglioScrittoSopra = telecamera.AddChild("PaginaSopra", {0, 4, distanza});
    macchina.posizioneFoglioScrittoMostrato =
        telecamera.AddChild("PaginaMostrata", {0, 0, distanza});
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.55f, 0, -4.35f}, {3.55f, 6.4f, 5.6f}},
                                        .pitch = 50,
                                        .fill = {1.08f, 0.92f},
                                        .color = Color::Hex(0xF3D9C4)});
    stage.light.Owner().SetLocalRotation(LookRotation({0.3f, -0.86f, 0.34f}));
    stage.light.shadowStrength = 0.62f;
    stage.light.shadowBounds = {{-4.2f, -0.2f, -5}, {6.5f, 7.5f, 8.5f}};
    Scocca(root);

    auto& macchina = root.Add<ControllerTypewriter>();
    Tasti(root, macchina);
    Martelletti(root, macchina);
    macchina.nastro = Nastro(root);
    Carrello(root, macchina);
    Fogli(macchina);
    PaginaFinita(stage.camera.Owner(), macchina);

    macchina.suonoTastoPremuto = SuoniBattuta();
    macchina.suonoSpazio = SuoniSpazio();
    macchina.suonoReturn = SuoniRitorno();
    macchina.paginaGirata = SuonoInserimento();
    macchina.suoniFruscio = Sounds::Rustle(0.4f);
}

// Constructed at program start, as a constant at namespace scope. The tests open the toy by this
// nome, so the two must agree.
const Giocattolo giocattolo({.nome = "MacchinaDaScrivere",
                             .titolo = "Typewriter",
                             .titoloItaliano = "Macchina da scrivere",
                             .ordine = 780},
                            Costruisci);

}  // namespace
}  // namespace Toys::MacchinaDaScrivere
