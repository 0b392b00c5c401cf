/*
 * Turns touches on the board into pushed bubbles, and the button into a flip. OnStart makes the
 * record for each bubble that OnKeep later searches by distance; a sound plays just when Premi
 * reports a push. A flip drops the touches in progress, so a held finger pushes nothing on the new
 * face.
 */
#include "Scripts/toys/physics/popit/ControllerPopIt.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::PopIt {

using Shell::Controller;

void ControllerPopIt::OnStart() {
    for (const Handle<Object>& bolla : bolleObj) bolle.push_back({bolla->Get<MeshRenderer>()});
    // The remainder needs a non-empty colori: with eight colours, seed 10 takes index 2.
    if (Controller::IsCreato())
        materiale->SetColor(colori[Controller::Instance()->seedRandom % colori.size()]);
    // A flip still running at this moment keeps taps off.
    After(Seconds(0.5f), [this] { canTap = !isGirando; });
}

void ControllerPopIt::OnKeep(Tocco& tocco) {
    // A finger off the board has no world point of its own.
    if (!canTap || !tocco.isOnGameObject) return;
    BollaPopIt* bolla = PrendiBolla(tocco.posizioneWorld);
    if (bolla && bolla->Premi(VersoPremuta(), durataAnimazioneBolla, curvaPremuta))
        Play(suonoBolla, 1, 0.1f);
}

void ControllerPopIt::Gira() {
    if (!GiraPlancia(container)) return;
    touchable->CancellaTuttiTocchi();
    Play(suonoGirata, 0.7f);
    MirvoTween::Punch(ombra, Vec3(0.3f, 1, 1), 0.3f);
}

ControllerPopIt::BollaPopIt* ControllerPopIt::PrendiBolla(Vec3 punto) {
    for (BollaPopIt& bolla : bolle) {
        // The pointer leads into `bolle`, which must not grow while it is in use.
        if (Distance(bolla.skinnedMesh->Owner().Position(), punto) < raggioTocco) return &bolla;
    }
    return nullptr;
}

}  // namespace Toys::PopIt
