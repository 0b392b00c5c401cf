#pragma once

#include "Scripts/shell/Controller.h"

namespace Shell {

/// Shows or hides its object by the type of the build.
class BuildDependentVisibility : public Component {
public:
    /// `Editor` waits for the scene's builder to call `Aziona`; `Runtime` acts at creation.
    enum class TipoAttivazione { Editor, Runtime };
    enum class TipoAzione { NascondiSe, MostraSe };

    /// None means the one of the run. Without any, nothing happens.
    Handle<Controller> controller;
    TipoAttivazione attivazione = TipoAttivazione::Editor;
    TipoAzione azione = TipoAzione::NascondiSe;
    std::vector<TipoBuild> tipoBuild;

    void Aziona();
    bool BuildCorrisponde() const;
    bool IsEditor() const { return attivazione == TipoAttivazione::Editor; }
    bool IsRuntime() const { return attivazione == TipoAttivazione::Runtime; }

private:
    void OnReset() override;
    void OnCreate() override;
};

}  // namespace Shell
