/*
 * Sets its object's active state from whether the controller's build type is listed, at creation
 * or on request.
 */
#include "Scripts/shell/BuildDependentVisibility.h"

namespace Shell {

void BuildDependentVisibility::OnReset() {
    if (!controller) controller = Scene::FindFirst<Controller>(Search::All);
}

void BuildDependentVisibility::OnCreate() {
    if (!controller && Controller::IsCreato()) controller = Controller::Instance();
    if (IsRuntime()) Aziona();
}

void BuildDependentVisibility::Aziona() {
    // With NascondiSe the comparison turns round: a listed build gives true == false and hides the
    // object.
    if (controller) Owner().SetActive(BuildCorrisponde() == (azione == TipoAzione::MostraSe));
}

bool BuildDependentVisibility::BuildCorrisponde() const {
    return controller && std::ranges::count(tipoBuild, controller->impostazioniBuild.tipoBuild) > 0;
}

}  // namespace Shell
