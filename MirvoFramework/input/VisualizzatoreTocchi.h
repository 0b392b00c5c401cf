#pragma once

#include <vector>

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Shows where the screen is touched: a marker under one finger, a halo under each of several. Its
/// objects belong on an overlay canvas, where world units are pixels.
class VisualizzatoreTocchi : public Component {
public:
    int numeroDitaMassime = 10;
    /// The marker itself, and the model that the halos are copied from.
    Handle<Object> prefabDito;
    Handle<Object> prefabAlone;
    /// What the marker's up axis turns towards.
    Handle<Object> targetDito;
    Handle<Object> containerAloni;

private:
    void OnStart() override;
    void OnFrame() override;

    void PosizionaDito(Vec2 pixel);

    std::vector<Handle<Object>> listaAloni;
    size_t oldNumeroTocchi = 0;
};

}  // namespace MirvoFramework
