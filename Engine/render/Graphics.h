// Draws the scene.
#pragma once

#include "Engine/render/Image.h"

namespace Engine {
class Object;
}

namespace Engine::Graphics {

struct Statistics {
    /// In the last frame, shadows and texture cameras included.
    int drawCalls = 0;
    int triangles = 0;
    /// Of the screen's area, the share drawn again in the last frame.
    float screenDrawn = 0;
    /// Textures, buffers and targets on the device now, but for the renderer's own.
    int deviceObjects = 0;
    /// Compiled shaders that are kept now, each a megabyte or more in a software renderer.
    int programs = 0;
    /// Since the process started.
    int shadersCompiled = 0;
};

Statistics CurrentStatistics();
/// Compiles and uploads all that a tree can draw, its inactive parts too, so that nothing stalls a
/// frame by appearing. It happens within the next few frames.
void Prepare(Object& root);
/// The screen as the scene would be drawn now.
Image CaptureScreen();
/// The screen as it was drawn last, drafts and all, without drawing it again.
Image ShownScreen();
/// Deletes every compiled program, a megabyte or more each in a software renderer. What is drawn
/// next is compiled again. Not while drawing.
void ReleasePrograms();
/// Lets go of the shaders that nothing uses any more.
void ReleaseUnused();
/// Waits until the device has done all that it was given.
void Finish();
/// Copies the screen that was drawn last into the window.
void Present();

/// For the frame loop.
namespace Loop {
/// Runs the texture cameras and notes which renderers are in view.
void DrawTextures();
/// With `onlyIfChanged` it draws just the part that differs from the last picture, and returns
/// false if none does.
bool DrawScreen(bool onlyIfChanged);
void Reset();
}  // namespace Loop

}  // namespace Engine::Graphics
