#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Art/sounds/Workshop.h"
#include "Engine/math/Random.h"
#include "Scripts/toys/physics/plasmaball/ControllerPlasmaBall.h"

namespace Toys::PlasmaBall {
namespace {

constexpr float raggioGlobo = 2.2f;
/// Where the glass sits in the base's collar, and where the base stands.
constexpr float yColletto = -raggioGlobo * 0.8f;
constexpr float yTavolo = -raggioGlobo - 1.45f;
constexpr int puntiRaggio = 20;
/// The camera looks down by so many degrees.
constexpr float pitch = 7;
/// The ray's last point is one step short of its length: at full length it touches the glass.
constexpr float lunghezzaPiena = raggioGlobo * 0.97f * puntiRaggio / (puntiRaggio - 1);

constexpr Color rosa = Color::Hex(0xFFB8EE);
constexpr Color viola = Color::Hex(0x9B5CFF);

/// The hum of the electrode under a hiss of sparks that crackle against the glass.
ClipPtr Scosse() {
    using namespace Sounds;
    return Loop("scosse", [](Dice& dice) {
        Signal ronzio = Pulses(dice, loopSeconds, 120, 0.02f);
        ronzio.Resonate({{240, 0.03f}, {720, 0.02f, 0.5f}, {1900, 0.01f, 0.25f}}).UnitRms();
        const Signal fruscio = Hiss(dice, loopSeconds)
                                   .BandPass(Wander(dice, 3500, 6500, 3), 0.8f)
                                   .Gain(Wander(dice, 0.4f, 1, 9))
                                   .UnitRms();
        const Signal scintille =
            Crackle(dice, loopSeconds, Wander(dice, 25, 180, 5)).BandPass(2800, 0.7f).UnitRms();
        return ronzio.Gain(0.5f).Add(fruscio, 0.35f).Add(scintille, 0.6f).Soften(6);
    });
}

void Stanza(Object& root) {
    constexpr Color buio = Color::Hex(0x16131D);
    const Stage stage = AddStage(
        root, {.area = {{-raggioGlobo - 0.1f, yTavolo, -raggioGlobo},
                        {raggioGlobo + 0.1f, raggioGlobo + 0.1f, raggioGlobo}},
               .pitch = pitch,
               .fill = {0.86f, 0.8f},
               .backdrop = Backdrop::None,
               .color = buio});
    // A dark room: the globe is the lamp.
    stage.light.key *= 0.4f;
    stage.light.ambientBelow *= 0.35f;
    stage.light.ambientAbove *= 0.35f;
    stage.light.shadowBounds = {{-2.5f, yTavolo, -2.5f}, {2.5f, yColletto, 2.5f}};

    // A desk that ends just behind the base, and beyond it the dark: the rays are redrawn many
    // times a second, and what lies behind them should cost nothing to draw again.
    constexpr float zParete = 2.6f;
    constexpr Vec2 scrivania{40, 14};
    AddPart(root, "Scrivania", Shapes::Plane(scrivania),
            Materials::Wood({.color = Color::Hex(0x3A2A26), .grain = 0.6f, .roughness = 0.4f}),
            {0, yTavolo, zParete - scrivania.y / 2});

    // The globe's violet light on the desk around the base.
    Object& riverbero = root.AddChild("Riverbero", {0, yTavolo + 0.01f, 0});
    riverbero.SetLocalEuler({90, 0, 0});
    riverbero.Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 9), viola.WithAlpha(0.22f),
                                  Material::Unlit({}, {}, Blend::Additive));
}

void Base(Object& root) {
    AddPart(root, "Base",
            Shapes::Revolve({{1.8f, yTavolo},
                     {1.86f, yTavolo + 0.1f},
                     {1.76f, yTavolo + 0.3f},
                     {1.22f, yColletto - 0.36f},
                     {1.36f, yColletto - 0.3f},
                     {1.36f, yColletto},
                     {1.1f, yColletto}},
                    0.08f, 1.3f),
            Materials::Plastic(Color::Hex(0x141218)));
    AddPart(root, "Anello",
            Shapes::Revolve({{1.2f, yColletto - 0.42f},
                     {1.27f, yColletto - 0.42f},
                     {1.27f, yColletto - 0.34f},
                     {1.2f, yColletto - 0.34f}},
                    0.03f, 1.2f),
            Materials::Chrome());
}

/// The electrode at the centre, and the glow round it that brightens under a finger.
SpriteRenderer& Nucleo(Object& root) {
    AddPart(root, "Nucleo", Shapes::Sphere(0.2f, 0.8f),
            Material::Lit({.color = Color::Hex(0x8A6A9A),
                           .roughness = 0.25f,
                           .emission = Color::Hex(0xE8B8F0)}))
        .Get<Renderer>()
        ->castsShadow = false;
    Object& luce = root.AddChild("Luce");
    return luce.Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 2.6f), rosa.WithAlpha(0.4f),
                                    Material::Unlit({}, {}, Blend::Additive));
}

std::vector<Curve> Onde() {
    // Zigzags that repeat every unit: lightning kinks where a smooth wave would only sway.
    Dice dadi(11);
    std::vector<Curve> onde;
    for (int k = 0; k < 4; ++k) {
        std::vector<Vec2> punti;
        constexpr int pieghe = 9;
        for (int i = 0; i < pieghe; ++i)
            punti.push_back({static_cast<float>(i) / pieghe, dadi.Range(-1.0f, 1.0f)});
        punti.push_back({1, punti.front().y});
        Curve onda = Curve::Linear(punti);
        onda.before = onda.after = Curve::Wrap::Loop;
        onde.push_back(onda);
    }
    return onde;
}

/// Fills in a ray on `oggetto`, whose up axis is where it points.
RaggioPlasma& Raggio(Object& oggetto, const std::vector<Curve>& onde, const MaterialPtr& scarica,
                     const MaterialPtr& bagliore) {
    auto& linea = oggetto.Add<LineRenderer>(0.05f, scarica);
    linea.inWorldSpace = false;
    linea.widthAlong = Curve::Linear({{0, 1}, {0.8f, 0.6f}, {1, 0.3f}});
    linea.startColor = Color::Hex(0xFFDDF7);
    linea.endColor = Color::Hex(0xB060FF);
    linea.castsShadow = false;

    Object& alone = oggetto.AddChild("Alone");
    auto& sprite = alone.Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 1), Color::Hex(0xFF86DC, 0.8f),
                                             bagliore);
    sprite.facesCamera = true;

    auto& raggio = oggetto.Add<RaggioPlasma>();
    raggio.linea = linea;
    raggio.alone = sprite;
    raggio.curveDisponibili = onde;
    raggio.curvaLunghezza = Curve::Smooth({{0, 0}, {0.5f, 0.88f}, {1, 1}});
    raggio.curvaModificatoreDeformazione = Curve::Smooth({{0, 0}, {0.35f, 0.5f}, {1, 1}});
    raggio.risoluzioneLinea = puntiRaggio;
    raggio.intervalloLunghezzaLinea = {raggioGlobo * 0.5f, lunghezzaPiena};
    raggio.intervalloGrandezzaAlone = {0.1f, 0.75f};
    raggio.intervalloWidth = {0.02f, 0.13f};
    raggio.intervalloAmpiezza = {0.1f, 0.26f};
    raggio.intervalloVelocita = {0.35f, 1.1f};
    return raggio;
}

void Raggi(Object& root, ControllerPlasmaBall& globo) {
    const std::vector<Curve> onde = Onde();
    const MaterialPtr scarica = Material::Unlit({}, Pictures::SoftStroke(), Blend::Additive);
    const MaterialPtr bagliore = Material::Unlit({}, {}, Blend::Additive);

    // Round the view, some leaning towards the eye, so that a finger anywhere on the glass has
    // a ray near it; none straight down into the base.
    constexpr std::array<Vec2, 7> direzioni{{{15, -0.5f}, {68, 0.2f}, {118, -0.6f}, {165, 0.1f},
                                             {212, -0.45f}, {325, -0.15f}, {275, -0.75f}}};
    for (const Vec2& direzione : direzioni) {
        const float angolo = Radians(direzione.x);
        const float piano = std::sqrt(1 - direzione.y * direzione.y);
        const Vec3 verso(std::cos(angolo) * piano, std::sin(angolo) * piano, direzione.y);
        Object& oggetto = root.AddChild("Raggio");
        oggetto.SetRotation(FromToRotation(Axis::up, verso));
        RaggioPlasma& raggio = Raggio(oggetto, onde, scarica, bagliore);
        raggio.controller = globo;
        globo.raggi.push_back(raggio);
    }

    // The fingers' own rays, one for each finger on the glass.
    Object& dita = root.AddChild("Dita");
    Object& dito = dita.AddChild("Dito");
    auto& tocco = dito.Add<ToccoPlasmaBall>();
    tocco.raggio = Raggio(dito, onde, scarica, bagliore);
    tocco.raggio->controller = globo;
    auto& pool = dita.Add<PoolSystem>();
    pool.prefab = dito;
    pool.numeroOggetti = 5;
    pool.callbackInizializzazione.Bind(globo, &ControllerPlasmaBall::PoolTocchiInizializzato);
    globo.poolTocchi = pool;
}

/// The glass as it is seen from the front: its rim and the window's reflection. Seen face on the
/// glass is clear, so the middle is left out, and the rays redrawn there do not draw it again.
MeshData ModelloVetro(float pitch) {
    const MeshData sfera = Shapes::Sphere(raggioGlobo, 1.5f);
    const Vec3 versoOcchio(0, std::sin(Radians(pitch)), -std::cos(Radians(pitch)));
    MeshData bordo = sfera;
    bordo.indices.clear();
    for (size_t i = 0; i + 2 < sfera.indices.size(); i += 3) {
        float minimo = 1;
        for (size_t k = 0; k < 3; ++k)
            minimo = std::min(minimo, Dot(sfera.vertices[sfera.indices[i + k]].normal, versoOcchio));
        // Where the glass is clear: within 0.7 of the radius, as seen.
        if (minimo > 0.7f) continue;
        bordo.AddTriangle(sfera.indices[i], sfera.indices[i + 1], sfera.indices[i + 2]);
    }
    return bordo;
}

void Vetro(Object& root, ControllerPlasmaBall& globo) {
    Object& vetro = AddPart(root, "Vetro", ModelloVetro(pitch), Material::Create(Shader::Unlit("vetro.glsl"), Blend::Alpha));
    vetro.Get<Renderer>()->castsShadow = false;
    vetro.Add<SphereCollider>(raggioGlobo);
    Touchable& touchable = RendiToccabile(vetro);
    touchable.tocchiMassimiConsentiti = 5;
    touchable.tocchiMassimiConsentitiSuQuestoTouchable = 5;
    EventiTocco& eventi = touchable.eventiTocco;
    eventi.onPress.Bind(globo, &ControllerPlasmaBall::OnPress);
    eventi.onKeep.Bind(globo, &ControllerPlasmaBall::OnKeep);
    eventi.onRelease.Bind(globo, &ControllerPlasmaBall::OnRelease);
    eventi.onCancel.Bind(globo, &ControllerPlasmaBall::OnRelease);
}

void Costruisci(Object& root) {
    Stanza(root);
    Base(root);
    auto& globo = root.Add<ControllerPlasmaBall>();
    globo.distanzaMassimaRaggi = 2;
    globo.intensitaDefault = 0.5f;
    globo.intensitaRaggiEvidenziati = 1;
    globo.intensitaRaggiNascosti = 0.15f;
    globo.luce = Nucleo(root);
    globo.coloreLuceFioca = rosa.WithAlpha(0.4f);
    globo.coloreLucePiena = Color::Hex(0xFFD2F4, 0.95f);
    globo.audioScosse = root.Add<SoundSource>(SoundSource::Looping(Scosse()));
    globo.volumeBasso = 0.18f;
    globo.volumeAlto = 0.7f;
    Raggi(root, globo);
    Vetro(root, globo);
}

const Giocattolo giocattolo({.nome = "PlasmaBall",
                             .titolo = "Plasma ball",
                             .titoloItaliano = "Palla al plasma",
                             .ordine = 850},
                            Costruisci);

}  // namespace
}  // namespace Toys::PlasmaBall
