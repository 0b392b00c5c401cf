/*
 * Builds the toothpaste scene and hands the builder, with the toy's names and order, to a static
 * Giocattolo. One Toothpaste on the root holds the state of the play, and the builder gives it the
 * tube's mesh, the strip's two materials and the sounds. Along the tube lie eight touch areas,
 * each with a SettoreTubo that passes touches on to that one component by section number.
 */
#include "Scripts/toys/Scena.h"

#include <fmt/format.h>

#include "Scripts/toys/surface/dentifricio/Modelli.h"
#include "Scripts/toys/surface/dentifricio/Toothpaste.h"

namespace Toys::Dentifricio {
namespace {

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-0.85f, 0, -2.05f}, {0.85f, 0.8f, 2.1f}},
                                        .pitch = 55,
                                        .fieldOfView = 26,
                                        .fill = {0.9f, 0.9f},
                                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.4f;
    stage.light.shadowStrength = 0.55f;

    auto& gioco = root.Add<Toothpaste>();
    // The stage's camera stands in its own rig, which the refill swings aside and back.
    gioco.telecamera = stage.camera.Owner().Parent();

    const MaterialPtr plastica = Material::Lit({.roughness = 0.35f});
    Object& tubo = AddPart(root, "Tubo", ModelloTubo(), plastica);
    gioco.mesh = tubo.Get<MeshRenderer>();
    AddPart(root, "Testa", ModelloTesta(), plastica);
    AddPart(root, "Tappo", ModelloTappo(), Material::Lit({.roughness = 0.4f}))
        .SetLocalPosition({0.62f, 0.21f, -0.7f})
        .SetLocalRotation(Euler(0, 0, 90) * Euler(0, 30, 0));
    AddPart(root, "Spazzolino", ModelloSpazzolino(), Material::Lit({.roughness = 0.3f}));

    gioco.materialeDentifricio = Material::Lit({.roughness = 0.3f}, Shader::Lit("pasta.glsl"));
    gioco.materialeOmbra = Material::Create(Shader::Unlit("ombra.glsl"), Blend::Multiply);
    Object& striscia = root.AddChild("Dentifricio");
    gioco.gruppoDentifricio = striscia;
    AddPart(striscia, "Pasta", ModelloDentifricio(), gioco.materialeDentifricio);
    AddPart(striscia, "Ombra", ModelloOmbra(), gioco.materialeOmbra);

    // Eight sections at 100 make the 800 that Toothpaste::OnStart takes as a full tube, so they
    // must be set before it runs. At 150 a second a held section is flat after about 0.67 seconds.
    gioco.settori.assign(numeroSettori, 100);
    gioco.velocitaSgonfio = 150;
    for (int i = 0; i < numeroSettori; ++i) {
        const float da = InizioSettore(i), a = FineSettore(i);
        // A slab along the full tube's top, so that a finger takes the section that it sees.
        const Vec3 inizio(0, AltezzaTubo(da), da), fine(0, AltezzaTubo(a), a);
        // The area's z axis points from the section's start to its end, so the box, whose length
        // is its z size, tilts with the slope of the tube's top.
        Object& area = root.AddChild(fmt::format("Settore{}", i), (inizio + fine) / 2.0f)
                           .SetLayer(Layers::touch)
                           .SetLocalRotation(LookRotation(Normalized(fine - inizio)));
        area.Add<BoxCollider>(Vec3(1.3f, 0.04f, Distance(inizio, fine))).SetTrigger();
        auto& settore = area.Add<SettoreTubo>();
        settore.tubo = gioco;
        // The same number picks the entry in settori and the blend shape, so the areas must be
        // numbered from the crimp as the mesh is.
        settore.indice = i;
        Touchable& tocco = RendiToccabile(area);
        // A finger drawn along the tube squeezes each section that it reaches.
        tocco.onEnterContaComePremuto = true;
        tocco.eventiTocco.onKeep.Bind(settore, &SettoreTubo::OnKeep);
        tocco.eventiTocco.onPress.Bind(settore, &SettoreTubo::OnPress);
    }
    gioco.suoni = Sounds::Squish(0.25f);
    gioco.suoniCambio = Sounds::Whoosh(0.3f);
}

const Giocattolo giocattolo(
    {.nome = "Dentifricio", .titolo = "Toothpaste", .titoloItaliano = "Dentifricio", .ordine = 1070},
    Costruisci);

}  // namespace
}  // namespace Toys::Dentifricio
