#include "Scripts/toys/Scena.h"

#include <map>

#include "Art/Effects.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/forbici/ControllerForbici.h"
#include "Scripts/toys/surface/forbici/Modelli.h"

namespace Toys::Forbici {
namespace {

/// The layer of the strands' trigger volumes and of the blade that cuts them.
constexpr int taglio = Layers::firstFree;
constexpr int numeroCapelli = 9;
constexpr float primoX = 2, passoX = 0.8f;
constexpr float ultimoX = primoX + passoX * (numeroCapelli - 1);
constexpr float centroX = (primoX + ultimoX) / 2;
/// The fringe: bones of 0.8, the cut at the foot of the fifth, which is at y = 0.
constexpr Ciuffo ciuffo;
constexpr int ossaSopra = 5;
/// The customer's head, behind the fringe.
constexpr Vec3 centroTesta{centroX, -3.0f, 3.6f};
/// How far from its pivot the blade cuts, and the angle of each blade when open and closed.
constexpr float xPerno = 1.1f, portataTaglio = 3 - xPerno;
constexpr float aperta = 20, chiusa = -1.5f;

/// The heights that must be in view, and one below the view at any window shape, down to 9:21.
constexpr float fondoArea = -10.3f, cimaArea = 3.6f;
constexpr float fondoScena = fondoArea - (cimaArea - fondoArea);

/// Rough enough to be lit as matte, which costs less: the sheen is the shader's own band.
MaterialPtr Capelli(float fili, Color colore = Colors::white) {
    MaterialPtr materiale = Material::Lit({colore, 0.75f}, Shader::Lit("capelli.glsl"));
    materiale->Set("_Fili", fili);
    return materiale;
}

void Salone(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-2.4f, fondoArea, -1.2f}, {centroX + 5.1f, cimaArea, 4.8f}},
                        .pitch = 0,
                        .fill = {0.98f, 0.96f},
                        .backdrop = Backdrop::Wall,
                        .color = Color::Hex(0xF1DDD6)});
    stage.light.shadowStrength = 0.5f;
    // It casts only onto the wall, far below the head.
    Object& mantellina = NoShadow(
        AddPart(root, "Mantellina", Mantellina(), nullptr, centroTesta + Vec3(0, -5.5f, 0.8f)));
    mantellina.Get<Renderer>()->materials = {Materials::Cloth(), Materials::Paper()};
    AddPart(root, "Viso", Viso(), Materials::Silicone(Colors::white), centroTesta);
    Object& tratti =
        AddPart(root, "Tratti", Tratti(), Materials::Silicone(Colors::white), centroTesta);
    const MeshPtr occhio = Mesh::Create(Occhio());
    for (const float lato : {-1.0f, 1.0f}) {
        const Vec2 posto(lato * 1.5f, -0.45f);
        const float a = posto.x / raggiTesta.x, b = posto.y / raggiTesta.y;
        const float z = -raggiTesta.z * std::sqrt(1 - a * a - b * b) + 0.04f;
        AddPart(tratti, "Occhio", occhio, Material::Lit({Colors::white, 0.18f}), {posto, z});
    }
    AddPart(root, "Chioma", Chioma(), Capelli(9), centroTesta);
}

struct Materiali {
    MaterialPtr capello = Capelli(2.5f);
    MaterialPtr daTagliare = Capelli(2.5f, Color::Hex(0xFFF4EA));
    MaterialPtr trasparente = Material::Unlit(Colors::white.WithAlpha(0));
    MaterialPtr tagliato = Capelli(2.5f, Color::Hex(0xFFF8F0));
    /// The falling lock is slimmer, so its hairs are finer.
    MaterialPtr caduto = Capelli(6);
};

ParticleSystem& Ciuffi(Object& capello, MeshPtr ritaglio) {
    ParticleSystem& ciuffi = Effects::Crumbs(capello, 1, castano);
    ciuffi.Owner().SetLocalPosition({0, -0.15f, -0.1f});
    ciuffi.mesh = std::move(ritaglio);
    ciuffi.bursts.front().count = 7;
    ciuffi.source.size = Vec3(0.9f, 0.1f, 0.2f);
    ciuffi.source.form = ParticleSystem::Source::Form::Box;
    ciuffi.source.direction = Axis::down;
    ciuffi.source.spread = 40;
    ciuffi.speed = {0.6f, 1.8f};
    ciuffi.lifetime = {1.4f, 1.9f};
    ciuffi.size = {0.5f, 0.9f};
    ciuffi.spin = {40, 160};
    ciuffi.gravity = Axis::down * 9.0f;
    ciuffi.drag = 1.2f;
    ciuffi.otherStartColor = castanoChiaro;
    return ciuffi;
}

/// The lock below the cut, in bones finer than the strand's, so that it bends softly as it falls:
/// `fine` to each of the strand's. Slimmer than the fringe, as a cut lock gathers.
constexpr int fine = 4;
constexpr Ciuffo cadente{.ossa = fine * ciuffo.ossa,
                         .osso = ciuffo.osso / fine,
                         .raggio = 0.42f,
                         .punta = 0.2f,
                         .dettaglio = 0.3f};

Handle<CioccaCaduta> Caduta(Object& capello, const std::vector<MeshPtr>& ossa,
                            const MaterialPtr& materiale) {
    Object& caduta = capello.AddChild("Caduta");
    for (const MeshPtr& osso : ossa) AddPart(caduta, "Osso", osso, materiale);
    auto& ciocca = caduta.Add<CioccaCaduta>();
    ciocca.osso = cadente.osso;
    ciocca.fondo = fondoScena;
    caduta.SetActive(false);
    return ciocca;
}

/// How each bone of a lock hangs: combed forwards over the crown and falling straight from the
/// cut, the outer locks fanning out a little. The fifth bone's foot is on the strand's origin.
struct Posa {
    std::array<Quat, Ciuffo{}.ossa> rotazioni;
    Vec3 radice;
    /// 1 over the radius of the arc over the crown.
    float curva;
};

Posa PosaDi(int indice) {
    const float lato = (primoX + passoX * indice - centroX) / (centroX - primoX);
    Posa posa;
    posa.curva = 1 / (2.05f - 0.7f * lato * lato);
    const float passo = ciuffo.osso * posa.curva;
    const float ventaglio = 10 * lato;
    Vec3 piede(0);
    for (int i = ciuffo.ossa - 1; i >= 0; --i) {
        const float piega = i < ossaSopra ? Degrees(passo * (ossaSopra - 0.5f - i)) : 0;
        const float apre = ventaglio * (i < ossaSopra ? 1 : 1 - 0.12f * (i - ossaSopra + 1)) +
                           2.5f * std::sin(1.7f * i + 2.3f * indice);
        posa.rotazioni[i] = AngleAxis(apre, Axis::forward) * AngleAxis(piega, Axis::right);
        if (i < ossaSopra) piede -= posa.rotazioni[i] * Vec3(0, -ciuffo.osso, 0);
    }
    posa.radice = piede;
    return posa;
}

/// The bones of each lock; a lock and its mirror image across the parting share theirs.
struct Ossa {
    std::vector<MeshPtr> sotto;
    std::map<int, std::vector<MeshPtr>> sopra;
    /// The blunt end that the cut leaves, the same on every lock.
    MeshPtr punta = Mesh::Create(Punta(ciuffo, ossaSopra - 1));
    /// The clippings that each cut scatters.
    MeshPtr ritaglio = Mesh::Create(Ritaglio());
    /// The finer bones of the lock that falls.
    std::vector<MeshPtr> cadenti;

    const MeshPtr& Di(int capello, int osso, float curva) {
        if (osso >= ossaSopra) return sotto[osso];
        std::vector<MeshPtr>& arco = sopra[std::abs(2 * capello - (numeroCapelli - 1))];
        if (arco.empty()) {
            for (int i = 0; i < ossaSopra; ++i)
                arco.push_back(Mesh::Create(Osso(ciuffo, i, curva, i == 0 ? 1.6f : 0)));
        }
        return arco[osso];
    }
};

Capello& Ciocca(Object& contenitore, int indice, const Materiali& materiali,
                Handle<SpringBoneCollider> dito, Ossa& ossa) {
    const float x = primoX + passoX * indice;
    Object& radiceCapello = contenitore.AddChild("Capello", {x, 0, indice % 2 ? -0.12f : 0});
    radiceCapello.SetLayer(taglio).Add<BoxCollider>(Vec3(0.42f, 0.36f, 0.8f)).SetTrigger();
    auto& capello = radiceCapello.Add<Capello>();
    capello.materialeCapello = materiali.capello;
    capello.materialeCapelloDaTagliare = materiali.daTagliare;
    capello.materialeCapelloTrasparente = materiali.trasparente;
    capello.materialeCapelloTagliato = materiali.tagliato;

    const Posa posa = PosaDi(indice);
    Handle<Object> genitore = radiceCapello;
    Quat prima;
    for (int i = 0; i < ciuffo.ossa; ++i) {
        const bool sopra = i < ossaSopra;
        const MeshPtr& mesh = ossa.Di(indice, i, posa.curva);
        Object& parte =
            AddPart(*genitore, "Osso", mesh, sopra ? materiali.capello : materiali.daTagliare,
                    i == 0 ? posa.radice : Vec3(0, -ciuffo.osso, 0));
        parte.SetLocalRotation(Inverse(prima) * posa.rotazioni[i]);
        prima = posa.rotazioni[i];
        capello.parti[sopra ? 0 : 1].push_back(parte.Get<Renderer>());
        if (i == ossaSopra) capello.ricrescita = parte;
        if (i == ossaSopra - 1) {
            capello.parti[2].push_back(
                AddPart(parte, "Punta", ossa.punta, materiali.capello, {0, -ciuffo.osso, 0})
                    .Get<Renderer>());
        }
        genitore = parte;
    }

    auto& molle = radiceCapello.Add<SpringBones>();
    molle.root = radiceCapello.Child(0);
    molle.tip = {0, -ciuffo.osso, 0};
    molle.stiffness = 0.06f;
    molle.damping = 0.14f;
    molle.maxBend = 40;
    molle.radius = 0.2f;
    molle.colliders = {dito};
    molle.SetEnabled(false);
    capello.ossaElastiche = molle;
    capello.particellaCapelli = &Ciuffi(radiceCapello, ossa.ritaglio);
    capello.cioccaCaduta = Caduta(radiceCapello, ossa.cadenti, materiali.caduto);
    return capello;
}

/// A cut strand's materials, on no strand until the first cut. Unseen parts that wear them have the
/// driver ready for them at open, rather than at that cut.
void Ricambi(Object& contenitore, const Materiali& materiali, const MeshPtr& osso) {
    Object& ricambi = contenitore.AddChild("Ricambi").SetActive(false);
    for (const MaterialPtr& materiale : {materiali.trasparente, materiali.tagliato})
        AddPart(ricambi, "Ricambio", osso, materiale);
}

void Forbice(Object& root, ControllerForbici& gioco) {
    Object& forbici = root.AddChild("Forbici", {primoX - 3, 0, -0.75f});
    Object& perno =
        AddPart(forbici, "Perno", Perno(), Materials::Metal(Colors::white, 0.3f), {xPerno, 0, 0});
    const auto metallo = [] {
        return std::vector{Materials::Metal(Colors::white, 0.26f), Materials::Plastic()};
    };
    gioco.forbici = forbici;
    gioco.forbiceSu = AddPart(perno, "ForbiceSu", MetaForbice(1), nullptr, {0, 0, 0.05f});
    gioco.forbiceSu->Get<Renderer>()->materials = metallo();
    gioco.forbiceGiu = AddPart(perno, "ForbiceGiu", MetaForbice(-1), nullptr, {0, 0, 0.14f});
    gioco.forbiceGiu->Get<Renderer>()->materials = metallo();
    gioco.rotazioneForbiceSuAperta = perno.AddChild("SuAperta").SetLocalEuler({0, 0, aperta});
    gioco.rotazioneForbiceSuChiusa = perno.AddChild("SuChiusa").SetLocalEuler({0, 0, chiusa});
    gioco.rotazioneForbiceGiuAperta = perno.AddChild("GiuAperta").SetLocalEuler({0, 0, -aperta});
    gioco.rotazioneForbiceGiuChiusa = perno.AddChild("GiuChiusa").SetLocalEuler({0, 0, -chiusa});
    gioco.colliderForbice = gioco.forbiceSu->AddChild("Taglio", {portataTaglio, 0.02f, 0.7f});
    gioco.colliderForbice->SetLayer(taglio).Add<BoxCollider>(Vec3(0.28f, 0.24f, 1.6f));
    gioco.suoniForbiciChiuse = Sounds::Snip();
    gioco.suoniForbiciAperte = Sounds::Stroke(Sounds::Blade, 0.12f);
    gioco.curvaChiusura = CurvaAnimazione::Esponenziale();
    gioco.curvaApertura = CurvaAnimazione::Smooth();
}

void Costruisci(Object& root) {
    Salone(root);
    auto& gioco = root.AddChild("Gioco").Add<ControllerForbici>();

    gioco.dito = root.AddChild("Dito", {0, 2, 0});
    gioco.ditoCollider = gioco.dito->Add<SpringBoneCollider>(0.4f);
    // Reaching into the hair, which lies deeper as it curves back over the crown.
    gioco.ditoCollider->from = {0, 0, -0.4f};
    gioco.ditoCollider->to = {0, 0, 2.4f};
    gioco.ditoCollider->SetEnabled(false);
    // The hair rustles under the combing finger.
    ToyKit::AggiungiFruscio(*gioco.dito, Sounds::Rubbing(Sounds::Brush), 0.2f, 0.45f);

    const Materiali materiali;
    Ossa ossa;
    for (int i = 0; i < ciuffo.ossa; ++i) ossa.sotto.push_back(Mesh::Create(Osso(ciuffo, i)));
    for (int i = fine * ossaSopra; i < cadente.ossa; ++i)
        ossa.cadenti.push_back(Mesh::Create(OssoSciolto(cadente, i)));
    gioco.contenitoreCapelli = root.AddChild("Capelli");
    for (int i = 0; i < numeroCapelli; ++i) {
        Ciocca(*gioco.contenitoreCapelli, i, materiali, gioco.ditoCollider, ossa);
    }
    gioco.PrendiCapelli();
    Ricambi(*gioco.contenitoreCapelli, materiali, ossa.sotto.back());
    Forbice(root, gioco);

    // Below the cut the finger works the scissors; above it, it combs the hair.
    constexpr float confine = 0.9f;
    Object& leva = root.AddChild("Leva", {centroX - 1.5f, -4, 0});
    leva.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(40, 2 * (4 + confine), 0.2f));
    Touchable& forbice = RendiToccabile(leva);
    forbice.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    forbice.eventiTocco.onPress.Bind(gioco, &ControllerForbici::OnPress);
    forbice.eventiTocco.onRelease.Bind(gioco, &ControllerForbici::OnRelease);

    Object& pettine = root.AddChild("Pettine", {centroX, confine + 10, 0});
    pettine.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(40, 20, 0.2f));
    Touchable& chioma = RendiToccabile(pettine);
    chioma.eventiTocco.onPress.Bind(gioco, &ControllerForbici::OnPressDito);
    chioma.eventiTocco.onKeep.Bind(gioco, &ControllerForbici::OnKeepDito);
    chioma.eventiTocco.onRelease.Bind(gioco, &ControllerForbici::OnReleaseDito);
}

const Giocattolo giocattolo(
    {.nome = "Forbici", .titolo = "Scissors", .titoloItaliano = "Forbici", .ordine = 430},
    Costruisci);

}  // namespace
}  // namespace Toys::Forbici
