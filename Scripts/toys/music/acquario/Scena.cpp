/*
 * Builds the tank as flat pieces stacked by sortingOrder and gives the Acquario component the
 * handles it works with. Costruisci adds the camera first, whose aspect places the walls, and the
 * component before the builders that fill it. Pesci fills three parallel lists, one entry a fish
 * in each, and the layers given to the glass and the food box are the ones Colpo casts its ray
 * against. The water's surface and the fish carry one blend shape apiece, whose weight Acquario
 * drives in OnFrame.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Art/meshes/Primitives.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/toys/music/acquario/Acquario.h"

namespace Toys::Acquario {
namespace {

using namespace Shapes;

/// Half the height of the view; the walls follow the screen's width.
constexpr float mezzaVista = 8;
// The water is 10.8 units deep; with the view ending at 8 above, 2.8 are left over it for the air
// and the food box.
constexpr float superficie = 5.2f, fondale = -5.6f;
constexpr int layerVetro = Layers::firstFree, layerCibo = Layers::firstFree + 1;
constexpr Color acquaAlta = Color::Hex(0x7FE3E8), acquaBassa = Color::Hex(0x1F8FB8);

/// From back to front.
enum Strato {
    Fondo,
    StratoPiante,
    Sabbia,
    Sassi,
    StratoPesci,
    StratoBolle,
    Cibo,
    Superficie,
    Scatola
};

Camera& Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = mezzaVista;
    camera.background = Color::Hex(0xE9F4F2);
    camera.vignette = 0.2f;
    return camera;
}

MeshRenderer& Parte(Object& padre, std::string nome, MeshData mesh, MaterialPtr materiale,
                    Strato strato, Vec3 posto = {}) {
    MeshRenderer& parte =
        *AddPart(padre, std::move(nome), std::move(mesh), std::move(materiale), posto)
             .Get<MeshRenderer>();
    parte.sortingOrder = strato;
    return parte;
}

/// The water behind the fish, light at the top and deep below, with the surface wobbling on it.
MeshRenderer& Acqua(Object& root) {
    const float larghezza = 8 * mezzaVista;
    Parte(root, "Acqua",
          Painted(MeshData::Quad({larghezza, superficie - fondale + 2}),
                  [](Vec3 p) {
                      // The quad is 12.8 tall about its centre, so p.y from -6.4 to 6.4 becomes 0
                      // to 1. The 2 extra units reach down behind the sand.
                      const float t =
                          std::clamp(p.y / (superficie - fondale + 2) + 0.5f, 0.0f, 1.0f);
                      return acquaBassa + (acquaAlta - acquaBassa) * t;
                  }),
          Material::Unlit({}, {}, Blend::Opaque), Fondo, {0, (superficie + fondale - 2) / 2, 3});
    Parte(root, "Aria", Painted(MeshData::Quad({larghezza, 6}), Color::Hex(0xF4FBFA)),
          Material::Unlit({}, {}, Blend::Opaque), Fondo, {0, superficie + 3, 3});

    // A band of light along the surface; its blend shape lifts every other crest.
    MeshData onda = Painted(Grid({larghezza, 0.7f}, {64, 1}), Color::Hex(0xD9FBFF, 0.85f));
    Mesh::BlendShape alzata{"Onda", onda.vertices};
    for (std::size_t i = 0; i < alzata.vertices.size(); ++i) {
        const float x = alzata.vertices[i].position.x;
        // 64 cells make 65 vertices a row, so indices above 64 are the second row, which moves up
        // to 0.18; the first moves 0.4 of that, 0.072, and the band thickens and thins as it
        // waves.
        alzata.vertices[i].position.y += 0.18f * std::sin(x * 1.7f) * (i > 64 ? 1.0f : 0.4f);
    }
    // The tank's rim, and a sheen down the glass.
    Parte(root, "Bordo", Painted(RoundedBox({larghezza, 0.32f, 0.1f}, 0.05f), Color::Hex(0x2E4A57)),
          Material::Unlit(), Superficie, {0, superficie + 0.95f, -0.6f});
    for (const float x : {-2.6f, -1.9f}) {
        MeshData riflesso = Turned(MeshData::Quad({x < -2 ? 0.5f : 0.2f, 10.4f}), {0, 0, -18});
        Parte(root, "Riflesso", std::move(riflesso),
              Material::Additive(Color::Hex(0xFFFFFF, 0.05f)), Superficie,
              {x, (superficie + fondale) / 2, -0.7f});
    }
    // onda is given away here; alzata took its copy of the vertices earlier. The shape is the
    // first one pushed, hence the index 0 in Acquario.
    MeshPtr mesh = Mesh::Create(std::move(onda));
    mesh->blendShapes.push_back(std::move(alzata));
    MeshRenderer& pelo =
        *AddPart(root, "Superficie", mesh, Material::Unlit(), {0, superficie, -0.5f})
             .Get<MeshRenderer>();
    pelo.sortingOrder = Superficie;
    return pelo;
}

void Fondale(Object& root) {
    // With one cell in height there are just two rows of vertices, so p.y > 0 picks the top edge:
    // it alone is light and wavy, and the colour fades to the darker foot.
    Parte(root, "Sabbia",
          Deformed(
              Painted(Grid({8 * mezzaVista, 4}, {64, 1}),
                      [](Vec3 p) { return p.y > 0 ? Color::Hex(0xF3D9A4) : Color::Hex(0xD9B27A); }),
              [](Vec3 p) { return p.y > 0 ? p + Vec3(0, 0.25f * std::sin(p.x * 0.8f), 0) : p; }),
          Material::Unlit({}, {}, Blend::Opaque), Sabbia, {0, fondale - 1.6f, 1});
    struct Sasso {
        Vec2 dove, raggi;
        uint32_t colore;
    };
    constexpr Sasso sassi[] = {{{-2.6f, -5.2f}, {0.9f, 0.55f}, 0x8C97A3},
                               {{-1.7f, -5.45f}, {0.55f, 0.35f}, 0xB3A79A},
                               {{2.9f, -5.1f}, {1.1f, 0.7f}, 0x7E8C8F},
                               {{4.1f, -5.5f}, {0.6f, 0.35f}, 0xA89A8C},
                               {{0.6f, -5.7f}, {0.4f, 0.25f}, 0x9AA6AE}};
    for (const Sasso& sasso : sassi) {
        const Color colore = Color::Hex(sasso.colore);
        Parte(root, "Sasso",
              Painted(Ellipsoid({sasso.raggi, 0.1f}),
                      [colore](Vec3 p) { return p.y > 0.15f ? colore * 1.15f : colore; }),
              Material::Unlit(), Sassi, {sasso.dove, 0.5f});
    }
}

/// Ribbons of weed that sway in the current, one draw for them all.
void Piante(Object& root) {
    const MaterialPtr alga = Material::Create(Shader::Unlit("alga.glsl"), Blend::Alpha);
    struct Pianta {
        float x, altezza;
        uint32_t colore;
    };
    // The outer weeds are for wide screens: at an aspect of 0.5 the view ends 4 units from the
    // centre, and those at 5.6, -6.2 and 7.4 lie beyond it.
    constexpr Pianta piante[] = {{-3.4f, 6.5f, 0x3FAE6A}, {-3.0f, 4.8f, 0x5CC97E},
                                 {-0.9f, 3.6f, 0x2F9A5E}, {1.8f, 5.8f, 0x48B874},
                                 {2.3f, 4.2f, 0x6FD38A},  {5.6f, 6.0f, 0x3FAE6A},
                                 {-6.2f, 5.2f, 0x5CC97E}, {7.4f, 4.4f, 0x2F9A5E}};
    for (const Pianta& pianta : piante) {
        const Color colore = Color::Hex(pianta.colore);
        // Raised by half its height, so y counts from 0 at the root to altezza at the tip, which
        // the shading below relies on: 0.8 of the colour at the root, 1.1 at the tip.
        MeshData nastro = Moved(Grid({0.55f, pianta.altezza}, {1, 10}), {0, pianta.altezza / 2, 0});
        nastro = Painted(std::move(nastro),
                         [&](Vec3 p) { return colore * (0.8f + 0.3f * p.y / pianta.altezza); });
        Parte(root, "Alga", std::move(nastro), alga, StratoPiante, {pianta.x, fondale - 0.2f, 2});
    }
}

ParticleSystem& Bolle(Object& root) {
    auto& bolle =
        root.AddChild("Bolle", {-2.6f, fondale + 0.4f, 0.5f})
            .Add<ParticleSystem>(Material::Create(Shader::Unlit("bolla.glsl"), Blend::Alpha));
    bolle.sortingOrder = StratoBolle;
    bolle.loops = true;
    bolle.playsWhenEnabled = true;
    bolle.ratePerSecond = 1.6f;
    bolle.maxParticles = 16;
    bolle.lifetime = {5.5f, 6.5f};
    bolle.speed = {1.6f, 2};
    bolle.size = {0.18f, 0.38f};
    bolle.source.direction = Axis::up;
    bolle.source.spread = 6;
    bolle.source.flat = true;
    bolle.turbulence = 0.3f;
    bolle.startColor = Color::Hex(0xFFFFFF, 0.9f);
    return bolle;
}

/// A fish drawn facing left on a strip whose blend shape bends its tail.
MeshPtr Sagoma(Vec2 misura) {
    MeshData corpo = Grid(misura, {8, 1});
    Mesh::BlendShape coda{"Coda", corpo.vertices};
    for (Vertex& vertice : coda.vertices) {
        // Zero over the left half, so the head keeps still, then up to 1 at the tail's end.
        // Squared, it bends rather than tilts: on a fish 1.3 high the end lifts 0.39, halfway
        // along the tail about 0.1.
        const float t = std::max(0.0f, vertice.position.x / (misura.x / 2));
        vertice.position.y += 0.3f * misura.y * t * t;
    }
    MeshPtr mesh = Mesh::Create(std::move(corpo));
    mesh->blendShapes.push_back(std::move(coda));
    return mesh;
}

struct Specie {
    float forma;
    Vec2 misura;
    float traversata;
};

void Pesci(Object& root, Acquario& acquario) {
    // Filled before the fish, which take the first skin until OnStart deals each a random one.
    for (const uint32_t colore :
         {0xFF8A3D, 0xFFD23F, 0x4FB3FF, 0xFF5E8A, 0x9B6BFF, 0x3FE0B5, 0xFF6F4F}) {
        MaterialPtr pelle = Material::Create(Shader::Unlit("pesce.glsl"), Blend::Alpha);
        pelle->SetColor(Color::Hex(colore));
        acquario.materiali.push_back(std::move(pelle));
    }
    // Striped, round and long-finned, at their own depths and speeds.
    constexpr Specie specie[] = {
        {0, {2.4f, 1.3f}, 9},  {1, {2.0f, 1.9f}, 12}, {2, {2.8f, 2.0f}, 14},  {0, {1.8f, 1.0f}, 7},
        {1, {1.6f, 1.5f}, 10}, {2, {2.2f, 1.6f}, 11}, {0, {2.0f, 1.1f}, 8.5f}};
    constexpr float quote[] = {2.8f, 0.6f, -1.6f, -3.6f, 3.9f, -0.4f, 1.7f};
    // quote is read by the same index, so it needs a height for each entry in specie.
    for (int i = 0; i < std::ssize(specie); ++i) {
        const float x = Random().Range(-3.0f, 3.0f);
        // The fish share one sortingOrder, so 0.1 of depth apiece, from 0 to -0.6, keeps them
        // apart where they cross.
        Object& pesce = root.AddChild("Pesce", {x, quote[i], -0.1f * i});
        auto& pelle = pesce.AddChild("Corpo").Add<MeshRenderer>(Sagoma(specie[i].misura),
                                                                acquario.materiali.front());
        pelle.sortingOrder = StratoPesci;
        pelle.custom.x = specie[i].forma;
        acquario.pesci.push_back(pesce);
        acquario.pesciSkin.push_back(pelle);
        acquario.velocitaPesci.push_back(specie[i].traversata);
    }
}

/// The flakes' spout at depth 0, and on it the food box over the water: a red tub with a yellow
/// label and a white lid, which goes where the food is poured.
void Mangime(Object& root, Acquario& acquario) {
    Object& bocca = root.AddChild("Cibo", {1.5f, superficie - 0.1f, 0});
    // 0.87 is also the height OnFrame swings the box about, from 0.37 to 1.37, so a change here
    // needs the same change there.
    Object& scatola = bocca.AddChild("Scatola", {0, 0.87f, 0});
    const MeshData barattolo = Combine({
        Painted(RoundedBox({1.4f, 1.5f, 0.3f}, 0.2f), Color::Hex(0xE84A5F)),
        Painted(Moved(RoundedBox({1.5f, 0.45f, 0.32f}, 0.12f), {0, 0.85f, 0}),
                Color::Hex(0xFFFFFF)),
        Painted(Moved(MeshData::Quad({1.4f, 0.6f}), {0, -0.05f, -0.17f}), Color::Hex(0xFFD23F)),
        Painted(Moved(Ellipsoid({0.32f, 0.17f, 0.02f}), {-0.05f, -0.05f, -0.19f}),
                Color::Hex(0xFF8A3D)),
        Painted(Moved(Turned(MeshData::Quad({0.22f, 0.26f}), {0, 0, 45}), {0.3f, -0.05f, -0.19f}),
                Color::Hex(0xFF8A3D)),
    });
    Parte(scatola, "Barattolo", barattolo, Material::Unlit(), Scatola);
    // Larger than the tub and lid, 1.9 by 2.4 against about 1.5 by 1.8, so a finger just beside
    // them still takes hold. As a child it bobs and travels with the box.
    scatola.AddChild("Presa").Add<BoxCollider>(Vec3(1.9f, 2.4f, 1)).Owner().SetLayer(layerCibo);
    acquario.ciboScatola = scatola;

    auto& fiocchi = bocca.Add<ParticleSystem>(Material::Unlit({}, Pictures::Disc()));
    fiocchi.sortingOrder = Cibo;
    fiocchi.loops = true;
    fiocchi.ratePerSecond = 26;
    fiocchi.maxParticles = 160;
    fiocchi.lifetime = {3.2f, 4};
    fiocchi.speed = {0.2f, 0.6f};
    fiocchi.size = {0.1f, 0.2f};
    fiocchi.source.direction = -Axis::up;
    fiocchi.source.spread = 25;
    fiocchi.source.flat = true;
    fiocchi.gravity = {0, -1.2f, 0};
    fiocchi.drag = 0.9f;
    fiocchi.turbulence = 0.4f;
    fiocchi.palette = {Color::Hex(0xC9732F), Color::Hex(0xE8A040), Color::Hex(0x9C4F2A),
                       Color::Hex(0x7DAA3A)};
    // With no bounce the flakes come to rest on the bottom for what is left of their life.
    fiocchi.floorHeight = fondale;
    fiocchi.bounce = 0;
    acquario.ciboTrans = bocca;
}

void Costruisci(Object& root) {
    Camera& camera = Telecamera(root);
    auto& acquario = root.Add<Acquario>();
    acquario.acquarioOndoso = Acqua(root);
    acquario.velocitaOnde = 1.3f;
    Fondale(root);
    Piante(root);
    Bolle(root);
    Pesci(root, acquario);
    Mangime(root, acquario);

    // The glass fills the tank below the surface; the walls stand just inside its sides.
    root.AddChild("Vetro", {0, (superficie + fondale) / 2, -1})
        .SetLayer(layerVetro)
        .Add<BoxCollider>(Vec3(8 * mezzaVista, superficie - fondale, 0.2f));
    // At an aspect of 0.5 the walls are at 2.9; below about 0.39 they stay at 2, so the fish keep
    // room to swim. Worked out once, as the toy is built.
    const float parete = std::max(2.0f, mezzaVista * camera.Aspect() - 1.1f);
    acquario.limiteDx = root.AddChild("Destra", {parete, 0, 0});
    // Must mirror limiteDx: Cammina works out both ends of a crossing from the right wall alone.
    acquario.limiteSx = root.AddChild("Sinistra", {-parete, 0, 0});
    acquario.layerMaskVetro = LayerBit(layerVetro);
    acquario.layerMaskCibo = LayerBit(layerCibo);

    acquario.suonoTap = Sounds::Impact(Sounds::Glass, 0.35f);
    acquario.suonoCibo = Sounds::Rattle(Sounds::Cardboard, 0.2f).front();
    root.AddChild("Musica").Add<SoundSource>(SoundSource::Looping(Sounds::Music(), 0.35f));
}

// Nothing here refers to this constant: constructing it at start-up is what hands Costruisci to
// the catalogue. The test opens the toy by the text in nome.
const Giocattolo giocattolo(
    {.nome = "QAcquario", .titolo = "Aquarium", .titoloItaliano = "Acquario", .ordine = 1180},
    Costruisci);

}  // namespace
}  // namespace Toys::Acquario
