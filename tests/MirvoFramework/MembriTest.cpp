/*
 * Members are reached by name: types are registered with their fields, methods and bases, and text
 * paths are then resolved against a scene object or a given instance. The same paths serve
 * SendMessage, which reads or calls a member, an event trigger that calls one, and conditions that
 * compare them. The fixture creates a single Lamp, so a path starting with that name has one
 * object to find.
 */
#include "MirvoFramework/core/Condizioni.h"
#include "MirvoFramework/core/EventoTrigger.h"
#include "MirvoFramework/core/Testo.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace MirvoFramework;

enum class Hue { Warm, Cold };
struct Bulb {
    float watts = 2.5f;
    Hue hue = Hue::Cold;
};
struct Furniture : Component {
    int legs = 3;
};
struct Lamp : Furniture {
    Bulb bulb;
    bool lit = false;
    std::string label = "desk";
    Handle<Lamp> twin;
    void Light() { lit = true; }
};

// Constants in one file are initialised from top to bottom, so the types a Lamp refers to are
// already registered when its own registration runs.
const auto hues = Registra<Hue>().Valori({"Warm", "Cold"});
const auto bulbs = Registra<Bulb>().Campo("watts", &Bulb::watts).Campo("hue", &Bulb::hue);
const auto furniture =
    Registra<Furniture>().Campo("legs", &Furniture::legs).Metodo("Owner", &Furniture::Owner);
const auto lamps = Registra<Lamp>()
                       .DerivaDa<Furniture>()
                       .Campo("bulb", &Lamp::bulb)
                       .Campo("lit", &Lamp::lit)
                       .Campo("label", &Lamp::label)
                       .Campo("twin", &Lamp::twin)
                       .Metodo("Light", &Lamp::Light);

class Membri : public Testing::EngineTest {
protected:
    Lamp& lamp = Object::Create("Lamp").Add<Lamp>();
};

TEST_F(Membri, PathsReachFieldsMethodsAndBases) {
    EXPECT_EQ(SendMessage<float>("Lamp.bulb.watts"), 2.5f);
    EXPECT_EQ(SendMessage<int>("Lamp.bulb.watts"), 2);
    // The instance is passed as a Component, yet a field of Furniture is found, so the lookup
    // follows the real type of the object. The int is converted to text on the way out.
    EXPECT_EQ(SendMessage<std::string>("legs", Istanza::Di<Component>(lamp)), "3");
    EXPECT_EQ(SendMessage<Handle<Object>>("Lamp.Owner"), Handle(lamp.Owner()));

    auto& trigger = Object::Create("Switch").Add<EventoTrigger>();
    trigger.usaSendMessage = true;
    trigger.sendMessage = "Lamp.Light";
    // This listener fails the test if it runs: with usaSendMessage set, the trigger must call the
    // path and leave its event alone.
    trigger.evento.Listen([] { ADD_FAILURE() << "nothing is bound"; });
    Step();
    EXPECT_TRUE(lamp.lit);
}

TEST_F(Membri, BadPathsWarnAndGiveNothing) {
    // Each path breaks off at a different point. For instance, Lamp.twin.lit stops at twin, a
    // handle that is empty by default. The result is 0 and the matching message appears once.
    const std::pair<const char*, const char*> cases[] = {
        {"", "inserisci un nome"},
        {"lit", "campo non trovato! lit"},
        {"bulb.watts", "senza aver passato un object bulb.watts"},
        {"Bulb.watts", "non trovo istanze di  Bulb"},
        {"Lamp.shade", "chiamate :shade in Lamp"},
        {"Lamp.bulb", "valore di ritorno errato! bulb"},
        {"Lamp.twin.lit", "il campo twin"},
        {"Lamp.Owner", "gameObject non convertito! Owner"},
        {"Lamp.label", "errato! label"}};
    for (const auto& [path, warning] : cases) {
        EXPECT_EQ(SendMessage<int>(path), 0) << path;
        EXPECT_EQ(log.Count(warning), 1) << path;
    }
}

TEST_F(Membri, ConditionsFoldFromLeftToRight) {
    // Operators have no precedence: "legs || lit && lit" is read as (true || false) && false,
    // which is false. The order of the last two cases matters, since Light() is called although
    // its left side is already true, and the final case sees the lamp lit. The earlier case with
    // !lit needs it dark.
    const std::pair<const char*, bool> cases[] = {{"legs <= 3", true},
                                                  {"legs < 3", false},
                                                  {"bulb.watts == 2.5f", true},
                                                  {"bulb.watts >= 3", false},
                                                  {"bulb.hue == Cold", true},
                                                  {"bulb.hue != \"Cold\"", false},
                                                  {"label == \"desk\" && !lit", true},
                                                  {"legs || lit && lit", false},
                                                  {"legs == Lamp.legs ||", true},
                                                  {"legs == bulb.watts", false},
                                                  {"label > label", false},
                                                  {"", false},
                                                  {"legs || Light()", true},
                                                  {"lit", true}};
    for (const auto& [condition, expected] : cases) {
        EXPECT_EQ(ControllaCondizione(condition, Istanza::Di(lamp)), expected) << condition;
    }
    EXPECT_EQ(log.Count("legs e bulb.watts sono tipo diverso!"), 1);
    EXPECT_EQ(log.Count("valori non supportati"), 1);
}

TEST_F(Membri, TextHelpers) {
    // Each character of the second argument is a separator; runs of them become one dash and those
    // at the ends vanish.
    EXPECT_EQ(Replace(",a,;b,", ",;", "-"), "a-b");
    // Ignoring case must also cover accented letters, which take two bytes in UTF-8.
    EXPECT_TRUE(Contains("PERCHÉ no", "ché", TipoComparazione::IgnoraMaiuscole));
    EXPECT_FALSE(Contains("PERCHÉ no", "ché"));
}

}  // namespace
