#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/forbici/ControllerForbici.h"
#include "Scripts/toys/surface/forbici/Modelli.h"

namespace Toys::Forbici {
namespace {

/// The layer of the strands' trigger volumes and of the blade that cuts them.
constexpr int taglio = Layers::firstFree;
constexpr int numeroCapelli = 7;
constexpr float primoX = 2, passoX = 1.05f;
constexpr float ultimoX = primoX + passoX * (numeroCapelli - 1);
/// The strands hang from y = `radice`, in bones of `osso`, and the cut falls at y = 0.
constexpr float radice = 4, osso = 0.8f;
constexpr int ossa = 10, ossaSopra = 5;
/// How far from its pivot the blade cuts, and the angle of each blade when open and closed.
constexpr float xPerno = 1.1f, portataTaglio = 3 - xPerno;
constexpr float aperta = 20, chiusa = -1.5f;

void Salone(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.8f, -5.4f, -1}, {ultimoX + 1.8f, 6.6f, 1}},
                                        .pitch = 0,
                                        .fill = {0.98f, 0.96f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0xCFE3DA)});
    stage.light.shadowStrength = 0.45f;
    constexpr float centro = (primoX + ultimoX) / 2, larghezza = ultimoX - primoX + 2.6f;
    AddPart(root, "Mantellina", Mantellina(larghezza), Materials::Cloth(), {centro, -4.6f, 0.9f});
    AddPart(root, "Viso", Viso(larghezza), Materials::Silicone(Colors::white), {centro, 0.4f, 1.9f});
    AddPart(root, "Chioma", Chioma(larghezza + 0.5f), Material::Lit({Colors::white, 0.36f}),
            {centro, radice - 0.4f, 1.5f});
}

struct Materiali {
    MaterialPtr capello = Material::Lit({Colors::white, 0.3f});
    MaterialPtr daTagliare = Material::Lit({Color::Hex(0xFFF3E6), 0.3f});
    MaterialPtr trasparente = Material::Unlit(Colors::white.WithAlpha(0));
    MaterialPtr tagliato = Material::Lit({Colors::white, 0.5f});
};

ParticleSystem& Ciuffi(Object& capello) {
    ParticleSystem& ciuffi = Effects::Crumbs(capello, 1, castano);
    ciuffi.Owner().SetLocalPosition({0, -0.25f, -0.1f});
    ciuffi.mesh = Mesh::Create(Shapes::Painted(Shapes::Capsule(0.05f, 1, 0.3f), Colors::white));
    ciuffi.bursts.front().count = 16;
    ciuffi.source.direction = Axis::down;
    ciuffi.source.spread = 50;
    ciuffi.speed = {0.4f, 1.6f};
    ciuffi.lifetime = {1.1f, 1.6f};
    ciuffi.size = {0.35f, 0.8f};
    ciuffi.spin = {60, 260};
    ciuffi.gravity = Axis::down * 7.0f;
    ciuffi.drag = 1.5f;
    ciuffi.otherStartColor = castanoChiaro;
    return ciuffi;
}

/// The lock below the cut, as one particle that tumbles down.
ParticleSystem& Caduta(Object& capello, MeshPtr ciocca) {
    ParticleSystem& caduta = Effects::Crumbs(capello, 1, Colors::white);
    caduta.Owner().SetLocalPosition({0, -2, 0.05f});
    caduta.mesh = std::move(ciocca);
    caduta.bursts.front().count = 1;
    caduta.source.direction = Axis::down;
    caduta.source.spread = 10;
    caduta.speed = {0.2f, 0.5f};
    caduta.lifetime = {1.3f, 1.5f};
    caduta.size = {1, 1};
    caduta.spin = {-50, 50};
    caduta.gravity = Axis::down * 9.0f;
    caduta.otherStartColor.reset();
    return caduta;
}

Capello& Ciocca(Object& contenitore, int indice, const Materiali& materiali,
                Handle<SpringBoneCollider> dito, const MeshPtr& cioccaTagliata) {
    const float x = primoX + passoX * indice;
    Object& radiceCapello = contenitore.AddChild("Capello", {x, 0, indice % 2 ? -0.12f : 0});
    radiceCapello.SetLayer(taglio).Add<BoxCollider>(Vec3(0.42f, 0.36f, 0.8f)).SetTrigger();
    auto& capello = radiceCapello.Add<Capello>();
    capello.materialeCapello = materiali.capello;
    capello.materialeCapelloDaTagliare = materiali.daTagliare;
    capello.materialeCapelloTrasparente = materiali.trasparente;
    capello.materialeCapelloTagliato = materiali.tagliato;

    Handle<Object> genitore = radiceCapello;
    Vec3 posto(0, radice, 0);
    for (int i = 0; i < ossa; ++i) {
        const float raggio = Mix(0.46f, 0.08f, std::pow(float(i) / ossa, 1.6f));
        const float punta = Mix(0.46f, 0.08f, std::pow(float(i + 1) / ossa, 1.6f));
        Object& parte = AddPart(*genitore, "Osso", Forbici::Ciocca(osso + 0.08f, raggio, punta),
                                i < ossaSopra ? materiali.capello : materiali.daTagliare, posto);
        // A gentle wave, different in each strand.
        parte.SetLocalEuler({0, 0, 2.5f * std::sin(1.7f * i + 2.3f * indice)});
        capello.parti[i < ossaSopra ? 0 : 1].push_back(parte.Get<Renderer>());
        if (i == ossaSopra) capello.ricrescita = parte;
        if (i == ossaSopra - 1) {
            capello.parti[2].push_back(AddPart(parte, "Punta", Punta(punta), materiali.capello,
                                               {0, -osso, 0})
                                           .Get<Renderer>());
        }
        genitore = parte;
        posto = {0, -osso, 0};
    }

    auto& molle = radiceCapello.Add<SpringBones>();
    molle.root = radiceCapello.Child(0);
    molle.tip = {0, -osso, 0};
    molle.stiffness = 0.06f;
    molle.damping = 0.14f;
    molle.maxBend = 40;
    molle.radius = 0.2f;
    molle.colliders = {dito};
    molle.SetEnabled(false);
    capello.ossaElastiche = molle;
    capello.particellaCapelli = &Ciuffi(radiceCapello);
    capello.cioccaCaduta = &Caduta(radiceCapello, cioccaTagliata);
    return capello;
}

/// A cut strand's materials, on no strand until the first cut. Unseen parts that wear them have the
/// driver ready for them at open, rather than at that cut.
void Ricambi(Object& contenitore, const Materiali& materiali) {
    Object& ricambi = contenitore.AddChild("Ricambi").SetActive(false);
    const MeshPtr osso = Mesh::Create(Forbici::Ciocca(0.5f, 0.2f, 0.1f));
    for (const MaterialPtr& materiale : {materiali.trasparente, materiali.tagliato})
        AddPart(ricambi, "Ricambio", osso, materiale);
}

void Forbice(Object& root, ControllerForbici& gioco) {
    Object& forbici = root.AddChild("Forbici", {primoX - 3, 0, -0.75f});
    Object& perno = AddPart(forbici, "Perno", Perno(), Materials::Brass(), {xPerno, 0, 0});
    const auto metallo = [] {
        return std::vector{Materials::Metal(Colors::white, 0.2f), Materials::Plastic()};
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
    gioco.ditoCollider->SetEnabled(false);
    // The hair rustles under the combing finger.
    ToyKit::AggiungiFruscio(*gioco.dito, Sounds::Rubbing(Sounds::Brush), 0.2f, 0.45f);

    const Materiali materiali;
    const MeshPtr cioccaTagliata = Mesh::Create(Shapes::Moved(
        Forbici::Ciocca(osso * (ossa - ossaSopra), 0.23f, 0.08f), {0, osso * (ossa - ossaSopra) / 2, 0}));
    gioco.contenitoreCapelli = root.AddChild("Capelli");
    for (int i = 0; i < numeroCapelli; ++i) {
        Ciocca(*gioco.contenitoreCapelli, i, materiali, gioco.ditoCollider, cioccaTagliata);
    }
    gioco.PrendiCapelli();
    Ricambi(*gioco.contenitoreCapelli, materiali);
    Forbice(root, gioco);

    // Below the cut the finger works the scissors; above it, it combs the hair.
    constexpr float confine = 0.9f;
    Object& leva = root.AddChild("Leva", {(primoX + ultimoX) / 2 - 1.5f, -4, 0});
    leva.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(40, 2 * (4 + confine), 0.2f));
    Touchable& forbice = RendiToccabile(leva);
    forbice.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    forbice.eventiTocco.onPress.Bind(gioco, &ControllerForbici::OnPress);
    forbice.eventiTocco.onRelease.Bind(gioco, &ControllerForbici::OnRelease);

    Object& pettine = root.AddChild("Pettine", {(primoX + ultimoX) / 2, confine + 10, 0});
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
