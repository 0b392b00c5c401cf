#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Engine/render/Mesh.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toys/physics/telefono/ControllerTelefono.h"
#include "Scripts/toys/physics/telefono/Modelli.h"

namespace Toys::Telefono {
namespace {

/// Where the cord leaves the body, on its left side.
constexpr Vec3 attaccoCavo{-1.66f, 0.4f, -0.9f};
/// Where it enters the handset, under the mouthpiece, in the handset's space.
constexpr Vec3 attaccoCornetta{-1.3f, -0.3f, 0};

/// Hangs a coiled cord between the body and the handset, and remakes it only when the handset
/// moves.
class Cavo : public Component {
public:
    Handle<Object> cornetta;

private:
    void OnFrame() override {
        const Mat4 posa = cornetta->Matrix();
        if (posa == ultima) return;
        ultima = posa;
        const Vec3 da = attaccoCavo, a = cornetta->PointToWorld(attaccoCornetta);
        // It sags towards the table between its ends.
        const Vec3 mezzo = Mix(da, a, 0.5f) + Vec3(-0.5f, -1.2f, -0.3f);
        const Vec3 basso{mezzo.x, std::max(mezzo.y, 0.1f), mezzo.z};
        std::vector<Vec3> percorso;
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.0f;
            percorso.push_back(Mix(Mix(da, basso, t), Mix(basso, a, t), t));
        }
        Owner().Get<MeshRenderer>()->mesh->Edit() = ModelloCavo(percorso);
    }

    Mat4 ultima{0};
};

ColliderBase& Blocco(Object& genitore, std::string nome, Vec3 centro, Vec3 misure,
                     Vec3 gradi = {}) {
    Object& blocco = genitore.AddChild(std::move(nome), centro).SetLocalEuler(gradi);
    return blocco.Add<BoxCollider>(misure);
}

void Corpo(Object& root, const MaterialPtr& lacca) {
    Object& corpo = AddPart(root, "Corpo", ModelloCorpo(), lacca);
    corpo.Add<ConvexCollider>(ModelloGuscio()).SetFriction(0.6f);
    // Each fork's notch is two sloping faces, which lead the handle to its middle.
    for (const float x : {-xForcella, xForcella}) {
        for (const float lato : {-1.0f, 1.0f}) {
            Blocco(corpo, "Forcella", {x, quotaPiano + 0.27f, postoCornetta.z + lato * 0.2f},
                   {0.36f, 0.1f, 0.3f}, {-lato * 40, 0, 0})
                .SetFriction(0.8f);
        }
    }
    Blocco(corpo, "Tavolo", {0, -0.5f, 0}, {40, 1, 40}).SetFriction(0.7f);
    // Low unseen kerbs, so that a handset let fall stays in sight.
    for (const Vec3& lato : {Axis::left, Axis::right, Axis::forward, Axis::back}) {
        const Vec3 misure = lato.x != 0 ? Vec3(0.4f, 0.6f, 8) : Vec3(8, 0.6f, 0.4f);
        Blocco(corpo, "Sponda", lato * 3.2f + Vec3(0, 0.3f, 0), misure);
    }
}

void Dial(Object& root, ControllerTelefono& gioco, const MaterialPtr& lacca) {
    const Vec3 su = Cross(Axis::right, normaleDial);
    Object& frame = root.AddChild("ContainerDial", centroDial + normaleDial * 0.2f)
                        .SetLocalRotation(LookRotation(-normaleDial, su));
    AddPart(frame, "Piatto", ModelloPiatto(), Materials::Plastic());
    AddPart(frame, "Fermo", ModelloFermo(), Materials::Chrome());
    // The wheel's frame looks back at the player, so that it turns clockwise as its angle grows.
    Object& rovescio = frame.AddChild("Rovescio").SetLocalEuler({0, 180, 0});
    gioco.containerDial = frame;
    gioco.dial = AddPart(rovescio, "Ruota", ModelloRuota(), lacca);

    Object& area = frame.AddChild("AreaDial", {0, 0, 0.05f});
    area.Add<BoxCollider>(Vec3(2 * raggioDial, 2 * raggioDial, 0.1f));
    EventiTocco& eventi = RendiToccabile(area).eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerTelefono::OnPress);
    eventi.onKeep.Bind(gioco, &ControllerTelefono::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerTelefono::OnRelease);
}

void Cornetta(Object& root, ControllerTelefono& gioco, const MaterialPtr& lacca) {
    Object& cornetta = AddPart(root, "Cornetta", ModelloCornetta(), lacca, postoCornetta);
    cornetta.Add<CapsuleCollider>(0.2f, 3.0f, Axis::right).SetFriction(0.6f);
    for (const float x : {-1.3f, 1.3f})
        cornetta.AddChild("Coppa", {x, -0.04f, 0}).Add<SphereCollider>(0.3f).SetFriction(0.6f);
    Body& corpo = cornetta.Add<Body>(1.0f);
    corpo.angularDrag = 2;
    Draggable& presa = RendiTrascinabile(cornetta);
    presa.potenza = 220;
    presa.forzaMassimaPerVincolo = 400;
    presa.opzioniRigidbodyPreso = {12, 12};
    // The finger holds it by its middle, so that it hangs level and the box keeps all of it in
    // sight, however narrow the screen.
    presa.centerOfMass = true;
    gioco.cornetta = cornetta;
    gioco.draggable = presa;
    gioco.boxDraggable = Box(Vec3(-0.4f, 0.3f, -1.8f), Vec3(0.4f, 3.2f, 1.4f));

    Object& cavo = AddPart(root, "Cavo", Mesh::Create(), lacca);
    cavo.Add<Cavo>().cornetta = cornetta;
}

SoundSource& Anello(Object& oggetto, const ClipPtr& suono, float guadagno = 1) {
    std::vector<float> campioni(suono->Samples().begin(), suono->Samples().end());
    for (float& campione : campioni) campione *= guadagno;
    return oggetto.Add<SoundSource>(SoundSource::Looping(SoundClip::Create(std::move(campioni))));
}

/// A second of clicks from a ratchet, one after another, to loop while the dial is wound.
ClipPtr Cricchetto() {
    const Clips scatti = Sounds::Ratchet(0.22f);
    std::vector<float> campioni(sampleRate, 0.0f);
    constexpr int colpi = 14;
    for (int i = 0; i < colpi; ++i) {
        const auto scatto = scatti[i % scatti.size()]->Samples();
        const size_t inizio = static_cast<size_t>(i) * sampleRate / colpi;
        for (size_t k = 0; k < scatto.size() && inizio + k < campioni.size(); ++k)
            campioni[inizio + k] += scatto[k];
    }
    return SoundClip::Create(std::move(campioni));
}

/// The line's tone: two notes together, as the exchange sends them, a little rough.
ClipPtr TonoDiLinea() {
    std::vector<float> campioni(sampleRate);
    for (size_t i = 0; i < campioni.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float tono = std::sin(2 * pi * 350 * t) + std::sin(2 * pi * 440 * t);
        campioni[i] = 0.22f * std::tanh(1.4f * tono);
    }
    return SoundClip::Create(std::move(campioni));
}

void Suoni(Object& root, ControllerTelefono& gioco) {
    Object& casse = root.AddChild("Suoni", centroDial);
    // The whirr's volume is the dial's movement in degrees a frame, some four as it runs back, so
    // the loop is made quieter.
    gioco.audioSourceRitorno = Anello(casse, Sounds::Whirr(), 0.6f);
    gioco.audioSourceAndata = Anello(casse, Cricchetto());
    gioco.audioSourceTuTuu = casse.Add<SoundSource>(TonoDiLinea());
    gioco.audioSourceTuTuu->loop = true;
    gioco.suonoPirulino = Sounds::Click(0.2f);
    gioco.suonoCornettaUp = Sounds::Impact(Sounds::Plastic, 0.45f);
}

void Inclinazione(Object& root, ControllerTelefono& gioco, const Stage& stage) {
    gioco.pernoCamera = stage.camera.Owner().Parent();
    gioco.inclinazioneMinima = root.AddChild("InclinazioneMinima").SetLocalEuler({4, 0, 0});
    gioco.inclinazioneMassima = root.AddChild("InclinazioneMassima").SetLocalEuler({-14, 0, 0});
    root.Add<AccelerometroEventi>().onUpdate.Bind(gioco, &ControllerTelefono::Accelera);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.1f, 0, -2.1f}, {2.1f, 2.5f, 1.9f}},
                                        .pitch = 46,
                                        .fill = {0.92f, 0.8f},
                                        .color = Palette::teal});
    auto& gioco = root.Add<ControllerTelefono>();
    gioco.velocitaRitorno = 260;
    const MaterialPtr lacca = Materials::Plastic(Color::Hex(0xC8463D));
    Corpo(root, lacca);
    Dial(root, gioco, lacca);
    Cornetta(root, gioco, lacca);
    Suoni(root, gioco);
    Inclinazione(root, gioco, stage);
}

const Giocattolo giocattolo(
    {.nome = "Telefono", .titolo = "Rotary phone", .titoloItaliano = "Telefono", .ordine = 50},
    Costruisci);

}  // namespace
}  // namespace Toys::Telefono
