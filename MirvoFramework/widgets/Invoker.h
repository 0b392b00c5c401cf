#pragma once

#include <functional>
#include <vector>

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

using Invokable = std::function<void()>;

/// Calls things later in real time, whatever becomes of the object that asked. It makes itself on
/// first use and goes with the scene.
class Invoker : public Component {
public:
    static Invoker& Instance();
    static void InvokeDelayed(Invokable func, float delaySeconds);

    /// Real seconds between the last two frames.
    float RealDeltaTime() const { return fRealDeltaTime; }

private:
    struct InvokableItem {
        Invokable func;
        double executeAtTime = 0;
    };

    void OnFrame() override;

    double fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
    /// Keeps `invokeList` still while it is walked.
    std::vector<InvokableItem> invokeListPendingAddition;
};

}  // namespace MirvoFramework
