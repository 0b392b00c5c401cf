/*
 * Holds the program's one picture size.
 */
#include "Engine/platform/Screen.h"

namespace Engine::Screen {
namespace {

Int2 currentSize{540, 960};

}  // namespace

Int2 Size() {
    return currentSize;
}
float Aspect() {
    return static_cast<float>(currentSize.x) / static_cast<float>(currentSize.y);
}
void SetSize(Int2 size) {
    // 0 by 720 becomes 1 by 720, so `Aspect` cannot divide by zero.
    currentSize = glm::max(size, 1);
}

}  // namespace Engine::Screen
