// Toys for testing the player itself: a sound one, and one for each kind of fault that it must
// find. Most do their deed when a finger lands, and Hoard on every visit.
#include "Art/sounds/Sounds.h"
#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Catalogo.h"
#include "Scripts/shell/Controller.h"

namespace {

using namespace Shell;

/// Does its deed whenever a finger lands.
class Trap : public Component {
public:
    explicit Trap(void (*deed)(Object&)) : deed(deed) {}

private:
    void OnFrame() override {
        // A finger is read here as the left mouse button.
        if (Input::Mouse(MouseButton::Left).pressed) deed(Owner());
    }

    // A plain function pointer, so a deed cannot capture anything. What it needs it gets from the
    // square, from a static or from Outside().
    void (*deed)(Object&);
};

// Makes a toy of a camera and a square that carries the deed. The camera stands 10 units back so
// that the square is in view.
Giocattolo Planted(const char* name, void (*deed)(Object& square)) {
    // The deed is captured by value because the toy is built after this function has returned.
    return {{name, name}, [deed](Object& toy) {
                toy.AddChild("Camera", {0, 0, -10}).Add<Camera>();
                Object& square = toy.AddChild("Square");
                square.Add<MeshRenderer>(Mesh::UnitQuad(), Material::Unlit());
                square.Add<Trap>(deed);
            }};
}

/// Something that outlives the toy.
Object& Outside() {
    // What is added here is not a child of the toy, so it stays when the toy is destroyed.
    return Controller::Instance()->Owner();
}

// PlayTest.cpp asks for these toys by name, so a new name here needs the same change there.
const Giocattolo toys[] = {
    Planted("Sound",
            [](Object& square) {
                // The random place makes the picture depend on the seed.
                square.SetPosition(Vec3(Random().InsideCircle(), 0));
                Play(Art::Sounds::Pop());
                VibrationManager::Instance()->VibraLight();
            }),
    Planted("Crash", [](Object&) { std::abort(); }),
    Planted("Error", [](Object&) { Handle<Object>()->Destroy(); }),
    Planted("Pose", [](Object& square) { square.SetLocalScale(infinity); }),
    Planted("Blocked", [](Object&) { Controller::Instance()->isCambiandoScena = true; }),
    Planted("Objects", [](Object&) { Outside().AddChild("Stray"); }),
    Planted("Bodies", [](Object&) { Outside().GetOrAdd<Body2D>().gravityScale = 0; }),
    Planted("Tweens",
            [](Object&) {
                // A million seconds is over eleven days, so the tween is still waiting when the
                // leftovers are counted.
                MirvoTween::DelayedCall(
                    Outside(), [] {}, 1e6f);
            }),
    Planted("Routines", [](Object&) { Controller::Instance()->After(Seconds(1e6f), [] {}); }),
    Planted("Sounds",
            [](Object&) {
                // A looping sound does not end by itself.
                Outside().Add<SoundSource>(SoundSource::Looping(Art::Sounds::Pop()[0], 1));
            }),
    Planted("Textures",
            [](Object&) {
                // The static list keeps each texture alive after the toy has gone.
                static std::vector<RenderTexturePtr> hoard;
                hoard.emplace_back(RenderTexture::Create({4, 4}))->Clear();
            }),
    {{"Hoard", "Hoard"},
     [](Object& toy) {
         toy.AddChild("Camera", {0, 0, -10}).Add<Camera>();
         static std::vector<std::vector<char>> hoard;
         // 24 << 20 is 25,165,824 bytes. Filling them writes to the pages, so that they count as
         // resident memory.
         hoard.emplace_back(24 << 20, 'x');
     }},
};

}  // namespace
