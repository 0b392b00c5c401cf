// What arranges the hub's shelves.
#pragma once

#include <vector>

#include "Engine/ui/UiRect.h"

namespace Shell {

using namespace Engine;

class Controller;

/// Makes room for the shelf of promoted apps, above the title, and sets where the hub is scrolled.
class GestoreMenu : public Component {
public:
    enum class TipoScaffale { FREE, QUIET };

    /// From one shelf to the next, in canvas units.
    float gapTraScaffali = 130;
    Handle<Controller> controller;
    /// What is scrolled, and within it the title and the toys' shelves.
    Handle<UiRect> rect;
    Handle<UiRect> containerScaffali;

    /// Both leave the same shelves in view, and do nothing in the Storvia build.
    void AttivaScaffaleCrossPromotion();
    void DisattivaScaffaleCrossPromotion();
    void FissaScrollRect();

private:
    void Sposta(float allungamento, float yScaffali, float yScorrimento);
};

/// Keeps active only the entries between two heights, so that a long hub costs as much as a short.
class PoolingMenu : public Component {
public:
    std::vector<Handle<Object>> obj;
    /// The upper and the lower limit.
    Handle<Object> su;
    Handle<Object> giu;

    void Pooling();

private:
    void OnStart() override { Pooling(); }
    void OnFrame() override;

    int frame = 0;
};

/// A shelf with room for two buttons, which are its only children. The one called `bottoneDestra`
/// is the first, and stands on the left.
class Scaffale : public Component {
public:
    Handle<UiRect> bottoneDestra;
    Handle<UiRect> bottoneSinistra;

    void UnBottone();
    void DueBottoni();

private:
    void OnReset() override;
};

}  // namespace Shell
