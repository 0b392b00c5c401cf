/*
 * Assembles the dice toy: the visible tray, an invisible box of colliders that keeps the dice in,
 * two dice with their sensors, the hidden sum, and the `Dadi` component that ties them together.
 * The tray and the colliders are both sized by `interno`, so the dice meet the walls where they
 * are seen. `Costruisci` adds the game before the parts that it refers to, fills its handles as it
 * builds them, and then binds the shake trigger to the throw and to the reading.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/ui/TextRenderer.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toys/physics/dadi/Dadi.h"
#include "Scripts/toys/physics/dadi/Modelli.h"

namespace Toys::Dadi {
namespace {

constexpr float inclinazione = 58;
/// The unseen lid: high enough for a good tumble, low enough that no die stands on its edge.
constexpr float quotaCoperchio = 3.4f;

void Tavolo(Object& root) {
    const Vec2 esterno = interno + Vec2(2 * spessoreBordo);
    const Stage stage = AddStage(root, {.area = {{-esterno.x / 2, -0.2f, -esterno.y / 2},
                                                 {esterno.x / 2, altezzaBordo, esterno.y / 2}},
                                        .pitch = inclinazione,
                                        .fill = {0.9f, 0.8f},
                                        .color = Palette::rose});
    stage.backdrop->materials = {Materials::Cloth(Palette::linen, 1.5f)};

    AddPart(root, "Vassoio", ModelloVassoio(),
            Materials::Wood({.color = Materials::cherry, .along = Axis::forward, .grain = 0.8f}));
    // Lifted by 0.002, because the top of the tray's base lies at y = 0 too and the two surfaces
    // would flicker.
    AddPart(root, "Feltro", ModelloFeltro(), Materials::Cloth(Color::Hex(0x2F6B57), 2.5f),
            {0, 0.002f, 0})
        .Get<Renderer>()
        ->castsShadow = false;
}

/// The felt, the walls and the lid: a closed box, so that every throw comes to rest inside.
void Scatola(Object& root) {
    constexpr float spessore = 2;
    Object& scatola = root.AddChild("Scatola");
    const auto lastra = [&](Vec3 misure, Vec3 centro) -> ColliderBase& {
        return scatola.Add<BoxCollider>(misure, centro).SetFriction(0.5f).SetBounce(0.25f);
    };
    // The floor and lid reach 2 beyond the felt on every side, so they extend across the walls and
    // leave no slit at the edges.
    const Vec3 largo(interno.x + 2 * spessore, spessore, interno.y + 2 * spessore);
    lastra(largo, {0, -spessore / 2, 0}).SetFriction(0.7f);
    lastra(largo, {0, quotaCoperchio + spessore / 2, 0});
    for (const float verso : {-1.0f, 1.0f}) {
        // A side wall's centre is at (4.4 + 2) / 2 = 3.2; less half its thickness, its inner face
        // stands at 2.2, the felt's edge.
        lastra({spessore, quotaCoperchio, largo.z},
               {verso * (interno.x + spessore) / 2, quotaCoperchio / 2, 0});
        lastra({largo.x, quotaCoperchio, spessore},
               {0, quotaCoperchio / 2, verso * (interno.y + spessore) / 2});
    }
}

Dado& UnDado(Object& root, Vec3 posto, Vec3 giro, Color colore, Color punti) {
    const MaterialPtr avorio =
        Material::Lit({.color = colore, .roughness = 0.22f}, Shader::Lit("dado.glsl"));
    Object& oggetto = AddPart(root, "Dado", ModelloDado(), avorio, posto);
    oggetto.SetLocalEuler(giro);
    oggetto.Get<MeshRenderer>()->custom = Vec4(punti.r, punti.g, punti.b, latoDado / 2);
    oggetto.Add<BoxCollider>(Vec3(latoDado)).SetFriction(0.45f).SetBounce(0.3f);
    Body& corpo = oggetto.Add<Body>(1);
    corpo.angularDrag = 0.4f;
    corpo.drag = 0.1f;
    corpo.continuous = true;

    // `Dado::OnCreate` looks up the body on this object, so the `Body` is added first.
    Dado& dado = oggetto.Add<Dado>();
    // In pip order: 1 on top, 2 towards the back, 3 to the right, and each opposite adding to 7.
    constexpr float h = latoDado / 2;
    // `GetNumero` returns the index plus one, so this order is the numbering. As children, the
    // markers turn with the die.
    for (const Vec3& faccia : {Vec3(0, h, 0), Vec3(0, 0, h), Vec3(h, 0, 0), Vec3(-h, 0, 0),
                               Vec3(0, 0, -h), Vec3(0, -h, 0)})
        dado.numeri.push_back(oggetto.AddChild("Numero", faccia));
    dado.audioSource = oggetto.Add<SoundSource>();
    dado.audioSource->volume = 0.7f;
    dado.suoni = Sounds::Impact(Sounds::Wood, 0.12f);

    Object& sensore = oggetto.AddChild("Sensore");
    // An edge of 1.064 stands out 0.057 from each face, so the overlap begins just before the die
    // itself touches.
    sensore.Add<BoxCollider>(Vec3(latoDado * 1.12f)).SetTrigger();
    auto& urti = sensore.Add<ColliderDado>();
    urti.dado = dado;
    urti.sogliaSuono = 0.3f;
    return dado;
}

Object& Punti(Object& root) {
    Object& punti = root.AddChild("Punti", {0, 1.8f, 0});
    // Leaned by the stage's pitch to face the player, and kept at scale 0 until `MostraPunti`
    // enlarges it.
    punti.SetLocalEuler({inclinazione, 0, 0}).SetLocalScale(0.0f);
    TextRenderer& testo = punti.Add<TextRenderer>("7", 2.8f, Palette::white);
    testo.castsShadow = false;
    // A soft shadow just behind, so that the number reads on the felt and on the dice alike.
    TextRenderer& ombra = punti.AddChild("Ombra", {0.05f, -0.06f, 0.02f})
                              .Add<TextRenderer>("7", 2.8f, Palette::ink.WithAlpha(0.45f));
    ombra.castsShadow = false;
    return punti;
}

void Costruisci(Object& root) {
    Tavolo(root);
    Scatola(root);

    auto& gioco = root.Add<Dadi>();
    // Both rest on the felt at half their edge. The first shows 1; the second, rolled 90 degrees
    // about z, shows 3.
    gioco.dadi = {
        UnDado(root, {-0.8f, latoDado / 2, 0.9f}, {0, 90, 0}, Palette::white, Palette::ink),
        UnDado(root, {0.75f, latoDado / 2, -0.7f}, {0, 0, 90}, Palette::coral, Palette::white)};
    gioco.potenzaShake = 3;
    gioco.potenzaShakeY = 5;
    gioco.torquePotenza = 60;
    gioco.scrittaPunti = Punti(root);
    gioco.colorePunti = Palette::white;
    gioco.colorePuntiVincenti = Palette::butter;
    gioco.scrittaLoss = AddCounter(root, "", ControlSpot::Top());
    gioco.scrittaWins = AddCounter(root, "", ControlSpot::Top().Moved({0, -58}));
    gioco.suonoApplauso = Sounds::Applause();
    gioco.festa = Effects::Confetti(root, 3);
    gioco.festa->Owner().SetLocalPosition({0, altezzaBordo, 0});
    gioco.suonoPunti = Sounds::Appear();

    auto& scossa = root.AddChild("Scossa").Add<ShakeTrigger>();
    scossa.callbackShake.Bind(gioco, &Dadi::Agita);
    scossa.callbackFineShake.Bind(gioco, &Dadi::FineShake);
    gioco.shakeTrigger = scossa;
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);
}

// Nothing above calls `Costruisci`: it is handed over here with the toy's names, and `DadiTest`
// opens the toy as "Dadi".
const Giocattolo giocattolo(
    {.nome = "Dadi", .titolo = "Dice", .titoloItaliano = "Dadi", .ordine = 480}, Costruisci);

}  // namespace
}  // namespace Toys::Dadi
