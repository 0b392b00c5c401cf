#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/scene/Handle.h"

namespace Engine {

/// Names a run-time handler so that it can be removed; 0 names none.
using ListenerId = uint32_t;

/// A list of handlers: first those that the scene bound, then those added at run time, each in the
/// order given. Handlers whose target is gone are skipped, and any may change the list. A copy of
/// the event keeps the scene's bindings only.
///
///     touchable.eventiTocco.onPress.Bind(toy, &Toy::OnPress);
///     button.onClick.Bind(toy, &Toy::ChooseColour, 3);
///     button.onClick.Bind([lid = Handle(lid)] { lid->SetActive(false); });
///
/// A handler may take the event's arguments or leave them all out. Lambdas capture handles, never
/// references or `this`, unless they are bound with a target that guards them.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        bindings.clear();
        for (const auto& handler : other.bindings)
            bindings.push_back(std::make_shared<Handler>(*handler));
        return *this;
    }

    /// Binds `(function)` or `(target, method or function, fixed leading arguments...)`.
    template <class... What>
    void Bind(What&&... what) {
        bindings.push_back(std::make_shared<Handler>(Wrap(std::forward<What>(what)...)));
    }

    /// Like `Bind`, for code that subscribes while the app runs.
    template <class... What>
    ListenerId Listen(What&&... what) {
        listeners.push_back(std::make_shared<Handler>(Wrap(std::forward<What>(what)...)));
        return listeners.back()->id = ++lastId;
    }

    /// False when there is no such listener.
    bool Unlisten(ListenerId id) {
        return std::erase_if(listeners, [id](const auto& handler) { return handler->id == id; }) >
               0;
    }
    void ClearListeners() { listeners.clear(); }

    bool HasBindings() const { return !bindings.empty(); }
    int BindingCount() const { return static_cast<int>(bindings.size()); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void operator()(Args... args) const {
        if (bindings.empty() && listeners.empty()) return;
        // Weak, so that a handler removed by an earlier one is not called.
        std::vector<std::weak_ptr<Handler>> due(bindings.begin(), bindings.end());
        due.insert(due.end(), listeners.begin(), listeners.end());
        for (const auto& entry : due) {
            if (const auto handler = entry.lock()) handler->call(args...);
        }
    }

private:
    struct Handler {
        std::function<void(Args...)> call;
        ListenerId id = 0;
    };

    template <class Function>
    static Handler Wrap(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return {std::move(function)};
        } else {
            return {[function](Args...) mutable { function(); }};
        }
    }

    template <std::derived_from<Entity> T, class Function, class... Fixed>
    static Handler Wrap(T& target, Function function, Fixed... fixed) {
        return {[handle = Handle<T>(target), function,
                 fixed...]([[maybe_unused]] Args... args) mutable {
            T* self = handle.Get();
            if (!self) return;
            if constexpr (std::is_invocable_v<Function&, T&, Fixed&..., Args...>) {
                std::invoke(function, *self, fixed..., args...);
            } else if constexpr (std::is_invocable_v<Function&, T&, Fixed&...>) {
                std::invoke(function, *self, fixed...);
            } else if constexpr (std::is_invocable_v<Function&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }};
    }

    template <class T, class Function, class... Fixed>
    static Handler Wrap(const Handle<T>& target, Function function, Fixed... fixed) {
        return Wrap(*target, std::move(function), std::move(fixed)...);
    }

    std::vector<std::shared_ptr<Handler>> bindings;
    std::vector<std::shared_ptr<Handler>> listeners;
    ListenerId lastId = 0;
};

}  // namespace Engine
