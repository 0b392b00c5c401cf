#pragma once

#include "tests/support/EngineTest.h"
#include "tools/play/Player.h"

namespace Testing {

using Headless::Spot;

/// A base of its own, so that the log is recorded from before the engine starts until it has ended.
struct WithLog {
    LogRecorder log;
};

/// Plays a toy by fingers, with every call of `Headless::Player`. Afterwards it returns to the hub,
/// and the test fails if the toy leaves anything behind or has logged an error.
///
///     using BowlingTest = Testing::ToyTest;
///
///     TEST_F(BowlingTest, AStraightThrowKnocksPinsDown) {
///         Open("Bowling");
///         const auto game = Find<ControllerBowling>();
///         Flick(game->palla, {0.5f, 0.7f});
///         EXPECT_TRUE(WaitUntil([&] { return game->birilliCaduti > 0; }));
///         EXPECT_GT(Sounds(), 0);
///     }
class ToyTest : public testing::Test, protected WithLog, protected Headless::Player {
protected:
    /// The first active component of the type in the open toy (in the hub: anywhere). If there is
    /// none, the test ends there.
    template <class T>
    Handle<T> Find(Search search = Search::Active) const {
        const std::vector<Handle<T>> all = FindAll<T>(search);
        if (all.empty()) throw std::runtime_error(std::string("found no ") + typeid(T).name());
        return all.front();
    }
    template <class T>
    std::vector<Handle<T>> FindAll(Search search = Search::Active) const {
        return Toy() ? Toy()->GetAllInChildren<T>(search) : Scene::FindAll<T>(search);
    }
    /// The same for an object, active or not, by its name.
    Handle<Object> Find(const std::string& name) const;

    /// Draws the screen. To look at it, set CALMORA_SHOTS to a folder, and it is saved there.
    Image Shot(const std::string& name = "shot") const;

    /// Where an object and all below it show, in pixels from the bottom left: a control by its
    /// rectangle, a thing in the scene by its renderers' bounds as the main camera sees them.
    Rect OnScreen(const Object& object) const;
    /// The screen's rectangle.
    static Rect Whole();
    static bool Overlap(const Rect& a, const Rect& b);
    static bool Within(const Rect& inner, const Rect& outer);
    /// The frames of the toy's controls, and the shell's options button, that are shown.
    std::vector<Handle<Object>> ShownControls() const;
    Handle<Object> OptionsButton() const;
    /// Shapes from 9:21 to 2:1, by width and height; 540 by 960 comes first.
    static const std::vector<Int2>& Shapes();

    void TearDown() override { ReturnToHub(); }
};

}  // namespace Testing
