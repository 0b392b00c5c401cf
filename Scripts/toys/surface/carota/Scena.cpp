#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/physics/Body.h"
#include "Scripts/toys/surface/carota/Carota.h"
#include "Scripts/toys/surface/carota/Modelli.h"

namespace Toys::Carota {
namespace {

/// The carrot lies tipped down towards its point, so that it rests on the board along its length.
const float inclinazione =
    Degrees(std::asin((RaggioCarota(lunghezzaCarota) - RaggioCarota(0)) / lunghezzaCarota));
/// Along the tipped axis, so that the cuts come `lunghezzaFetta` apart along z.
const float passoAsse = lunghezzaFetta / std::cos(Radians(inclinazione));
/// Where the edge rests above the board, in reach of the thickest slice.
constexpr float yColtello = 1.45f;
/// The knife's plane, which the first cut meets; the view keeps it there.
constexpr float zTaglio = 0;

Object& Cucina(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.1f, 0, -2.4f}, {3.9f, 1.6f, 7.4f}},
                                        .pitch = 56,
                                        .fill = {1.0f, 0.9f},
                                        .color = Palette::mint});
    stage.light.shadowBounds = {{-6, -1, -4}, {6, 3, 14}};
    const float yTavolo = -misureTagliere.y;
    stage.backdrop->Owner().SetLocalPosition({0, yTavolo, 4});
    root.AddChild("Tavolo", {0, yTavolo - 2, 0}).Add<BoxCollider>(Vec3(80, 4, 80));

    Object& tagliere = AddPart(root, "Tagliere", ModelloTagliere(),
                               Materials::Wood({.along = Axis::forward, .scale = 1.6f}),
                               {0, yTavolo, misureTagliere.z / 2 - 3.4f});
    tagliere.Add<BoxCollider>(misureTagliere, Vec3(0, misureTagliere.y / 2, 0)).SetFriction(0.6f);
    return *stage.camera.Owner().Parent();
}

/// Adds a piece to the carrot: its body lies still until the knife frees it.
Body& Pezzo(Object& asse, std::string nome, MeshData forma, const MaterialPtr& polpa, float dove,
            float raggio, bool tagliataDietro) {
    const MeshPtr mesh = Mesh::Create(forma);
    Object& pezzo = AddPart(asse, std::move(nome), mesh, polpa, {0, 0, dove});
    pezzo.Get<MeshRenderer>()->custom = Vec4(raggio, dove, 0, tagliataDietro);
    pezzo.Add<ConvexCollider>(mesh).SetFriction(0.7f).SetBounce(0.15f);
    Body& corpo = pezzo.Add<Body>();
    corpo.SetKinematic(true);
    corpo.drag = 0.3f;
    corpo.angularDrag = 0.6f;
    return corpo;
}

Object& Prefab(Object& root) {
    Object& modelli = root.AddChild("Modelli").SetActive(false);
    Object& carota = modelli.AddChild("Carota");
    auto& pezzi = carota.Add<CarotaPezzi>();
    // Made to be turned about y as it comes in, like every new carrot.
    Object& asse = carota.AddChild("Asse", {0, RaggioCarota(0), -zTaglio + lunghezzaFetta});
    asse.SetLocalRotation(Euler(0, 180, 0) * Euler(-inclinazione, 0, 0));

    const MaterialPtr polpa =
        Material::Lit({Color::Hex(0xEF7420), 0.45f}, Shader::Lit("carota.glsl"));
    for (int i = 0; i < fetteTagliate; ++i) {
        const float da = i * passoAsse, a = da + passoAsse;
        pezzi.pezziCarota.push_back(Pezzo(asse, "Fetta", ModelloFetta(da, a), polpa, (da + a) / 2,
                                          RaggioCarota((da + a) / 2), true));
    }
    const float inizioCima = fetteTagliate * passoAsse;
    Body& cima = Pezzo(asse, "Cima", ModelloCima(), polpa, inizioCima + lunghezzaCima / 2,
                       RaggioCarota(inizioCima), false);
    AddPart(cima.Owner(), "Foglie", ModelloFoglie(), Materials::Food(Color::Hex(0x5E9B35), 1, 0.6f),
            {0, 0, lunghezzaCima / 2 - 0.06f});
    pezzi.pezziCarota.push_back(cima);
    return carota;
}

ColpoColtello& Coltello(Object& rig) {
    Object& coltello = rig.AddChild("Coltello", {1.25f, yColtello, zTaglio});
    AddPart(coltello, "Lama", ModelloLama(), Materials::Metal(Color::Hex(0xF2F5F7), 0.3f));
    AddPart(coltello, "Manico", ModelloManico(),
            Materials::Wood({.color = Materials::walnut, .roughness = 0.35f}));
    auto& colpo = coltello.Add<ColpoColtello>();
    colpo.altezza = yColtello;
    return colpo;
}

void Costruisci(Object& root) {
    auto& toy = root.Add<Carota>();
    toy.telecamera = Cucina(root);
    toy.animazione = Coltello(*toy.telecamera);
    toy.prefabCarota = Prefab(root);
    toy.posizioneCarotaSeduta = root.AddChild("Seduta");
    toy.posizioneCarotaEntra = root.AddChild("Entra", {13, 0, 0});
    toy.posizioneCarotaEsce = root.AddChild("Esce", {-11, 0, 2});
    toy.carota =
        toy.prefabCarota->Clone(toy.posizioneCarotaSeduta->Position(), Euler(0, 180, 0), root);
    toy.scriptCarota = toy.carota->Get<CarotaPezzi>();
    toy.scrittaPunti = AddCounter(root, "0");
    toy.suonoTaglio = Sounds::Chop();
    toy.suonoCambio = Sounds::Whoosh(0.45f);

    Touchable& tocco = PianoDiTocco(root, {0, 0, 0}, Axis::up);
    tocco.eventiTocco.onTap.Bind(toy, &Carota::Affetta);
}

const Giocattolo giocattolo(
    {.nome = "Carota", .titolo = "Carrot", .titoloItaliano = "Carota", .ordine = 130}, Costruisci);

}  // namespace
}  // namespace Toys::Carota
