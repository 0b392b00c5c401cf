/*
 * Loads, adds and unloads two small scenes built from code, and checks which objects survive. A
 * Placed singleton must be found in a scene, whereas SelfMade creates itself on first request.
 * Scene changes are followed by a frame before their result is read, except unloading, which is
 * expected to take effect at once.
 */
#include "MirvoFramework/core/CaricatoreSceneAsync.h"
#include "MirvoFramework/core/Singleton.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace MirvoFramework;

struct Placed : Singleton<Placed> {};
struct SelfMade : SingletonIstanziabile<SelfMade> {};

class Caricamento : public Testing::EngineTest {
    const Resource home{"Home", [](Object& root) {
                            root.AddChild("Managers").AddChild("Placed").Add<Placed>();
                            root.AddChild("Table");
                        }};
    const Resource extra{"Extra", [](Object& root) { root.AddChild("Lamp"); }};
};

TEST_F(Caricamento, FirstSingletonOutlivesScenesAndDuplicates) {
    EXPECT_FALSE(Placed::IsCreato());
    EXPECT_FALSE(Placed::Instance());
    EXPECT_EQ(log.Count("Singleton non trovato!"), 1);

    CaricaScena("Home");
    Step();
    const Handle<Placed> first = Placed::Instance();
    const Handle<SelfMade> made = SelfMade::Instance();
    // Loading Home again builds a second Placed. Only the first may remain, even counting inactive
    // objects, and it must keep its parent, Managers.
    CaricaScena("Home");
    Step();
    EXPECT_EQ(Scene::FindAll<Placed>(Search::All), std::vector{first});
    EXPECT_EQ(first->Owner().Parent()->name, "Managers");
    EXPECT_EQ(SelfMade::Instance(), made);
    EXPECT_EQ(log.Count("SINGLETON: SelfMade creato!"), 1);
}

TEST_F(Caricamento, AddedSceneComesAndGoesAlone) {
    CaricaScena("Home");
    CaricaScena("Extra", true);
    Step();
    EXPECT_TRUE(Scene::Find("Lamp"));
    UnloadScena("Extra");
    // The second unload finds no such scene and must log that once, without touching Home.
    UnloadScena("Extra");
    EXPECT_EQ(log.Count("scena non caricata"), 1);
    EXPECT_FALSE(Scene::Find("Lamp"));
    EXPECT_TRUE(Scene::Find("Table"));
}

TEST_F(Caricamento, BackgroundLoadWaitsToBeActivated) {
    // The load runs on a singleton, which outlives scene changes, instead of on an object of the
    // scene.
    const auto loader = CaricaScenaAsync("Extra", *SelfMade::Instance());
    std::string outcomes;
    const auto activate = [&] {
        loader->AttivaScena([&] { outcomes += '+'; }, [&] { outcomes += '-'; });
    };
    // Asked too early, activation calls the failure callback and is not remembered: ten frames
    // later the scene is loaded but still absent, until activate is called again. Hence the
    // outcome "-+".
    activate();
    Step(10);
    EXPECT_TRUE(loader->ScenaCaricata());
    EXPECT_FALSE(Scene::Find("Lamp"));
    activate();
    Step();
    EXPECT_EQ(outcomes, "-+");
    EXPECT_TRUE(Scene::Find("Lamp"));
}

}  // namespace
