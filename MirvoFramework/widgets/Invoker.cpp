/*
 * Keeps functions with the real time at which each falls due, calls the due ones once per frame in
 * the order in which they were added, and then drops them. A call requested from inside a running
 * one joins the list on the next frame at the earliest.
 */
#include "MirvoFramework/widgets/Invoker.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

Invoker& Invoker::Instance() {
    static Handle<Invoker> instance;
    if (!instance || !instance->IsLive()) instance = Object::Create("Invoker").Add<Invoker>();
    return *instance;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
    const double adesso = Time::Now() == 0 ? 0 : Time::RealNow();
    Instance().invokeListPendingAddition.push_back({std::move(func), adesso + delaySeconds});
}

void Invoker::OnFrame() {
    const double adesso = Time::RealNow();
    fRealDeltaTime = static_cast<float>(adesso - std::exchange(fRealTimeLastFrame, adesso));
    std::ranges::move(invokeListPendingAddition, std::back_inserter(invokeList));
    invokeListPendingAddition.clear();

    const auto isScaduto = [&](const InvokableItem& item) {
        return adesso + Time::tolerance >= item.executeAtTime;
    };
    // This pass and the erase share one `adesso`, so the items called are exactly the items
    // removed.
    for (const InvokableItem& item : invokeList) {
        if (isScaduto(item)) Log::Guard("a delayed call", item.func);
    }
    std::erase_if(invokeList, isScaduto);
}

}  // namespace MirvoFramework
