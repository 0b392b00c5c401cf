/*
 * Small helpers of the framework are checked one family at a time: rounding, counters, ranges,
 * vectors, random choice, lists, delayed calls, events and versions. Most tests work on plain
 * values and aim at the edges, such as reversed bounds, ties, empty lists and overflow. Scene
 * objects appear where a helper takes them or waits for frames. Where a helper complains, the test
 * also counts the message in the fixture's log.
 */
#include <climits>
#include <set>

#include "MirvoFramework/core/MirvoFramework.h"
#include "MirvoFramework/core/Versione.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace MirvoFramework;
using Testing::Near;
using Helpers = Testing::EngineTest;

TEST_F(Helpers, SnapRoundsHalfUpOnBothSidesOfZero) {
    using enum TipoSnap;
    // Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. The sign of the grid
    // is dropped: 7 on a grid of -2 is 3.5 cells of 2, rounded to 4 cells, hence 8.
    const struct {
        float value, grid;
        TipoSnap kind;
        float expected;
    } cases[] = {{2.5f, 1, Snap, 3},   {-2.5f, 1, Snap, -2}, {-2.3f, 1, Floor, -3},
                 {-2.3f, 1, Ceil, -2}, {3, 1, Ceil, 3},      {7, -2, Snap, 8}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MirvoFramework::Snap(c.value, c.grid, c.kind), c.expected) << c.value;
    }
    // Each axis has its own grid: 1.2 on 1 gives 1, 7 on 5 gives 5, and a grid of zero leaves the
    // 5 as it is.
    EXPECT_TRUE(Near(MirvoFramework::Snap(Vec3(1.2f, 5, 7), 1, 0, 5), {1, 5, 5}));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Helpers, CountersWrapOrStayAtTheirBounds) {
    int n = 9;
    // The counter is passed by reference and carries over between calls: 9 is held below the
    // exclusive bound 10, wraps to the lower bound 2, is held there, then wraps back to 9.
    EXPECT_EQ(Incrementa(n, 10, TipoIncremento::Clamp), 9);
    EXPECT_EQ(Incrementa(n, 10, TipoIncremento::Loop, 2), 2);
    EXPECT_EQ(Decrementa(n, 10, TipoIncremento::Clamp, 2), 2);
    EXPECT_EQ(Decrementa(n, 10, TipoIncremento::Loop, 2), 9);
    EXPECT_EQ(n, 9);
}

TEST_F(Helpers, RangesMayBeReversedAndSignsDropped) {
    // Values outside the source range are extrapolated, not clamped.
    EXPECT_FLOAT_EQ(Remap(15, 0, 10, 0, 100), 150);
    // With the source range reversed, 2 lies eight tenths of the way from 10 to 0.
    EXPECT_FLOAT_EQ(Remappa(2, 10, 0, 0, 1), 0.8f);
    EXPECT_TRUE(IsCompreso(10, 10, 0));
    EXPECT_FALSE(IsCompreso(10, 0, 10, false));
    EXPECT_TRUE(IsUgualeApprossivamente(1.05f, 1, -0.1f));
    // The sign is dropped and 7 leaves 1; the built-in remainder would give -1 and a floored one
    // 2.
    EXPECT_FLOAT_EQ(Modulo(-7, 3), 1);
    EXPECT_TRUE(HaSegnoOpposto(0, 3));
}

TEST_F(Helpers, VectorsChangeOneAxisAtATime) {
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(ModificaY({1, 2, 3}, 9), Vec3(1, 9, 3));
    EXPECT_EQ(AggiungiZ(v, 1), Vec3(1, 2, 4));
    EXPECT_EQ(ClampaY(v), Vec3(1, 1, 3));
    // An axis value outside the enumeration leaves the vector unchanged.
    EXPECT_EQ(Aggiungi(v, Asse(7), 1), v);
    EXPECT_EQ(InvertiY(Vec2(v)), Vec2(1, -2));
    EXPECT_EQ(InvertiComponente(Vec2(v), Asse::Z), Vec2(v));
    EXPECT_EQ(log.Count("Non posso invertire la Z"), 1);
    // Dropping y leaves (1, 3); putting it back with x as the missing axis gives (0, 1, 3).
    EXPECT_EQ(ToVector3(ToVector2(v, Asse::Y), Asse::X), Vec3(0, 1, 3));
    EXPECT_EQ(PrendiPosizioneConCoordinataMinoreX(v, {1, 0, 0}), Vec3(1, 0, 0));
    EXPECT_TRUE(IsUgualeApprossivamente(v, v + 0.09f));
    // Each axis differs by 0.09, under the tolerance, but the whole offset is about 0.156 long, so
    // the vectors count as different.
    EXPECT_FALSE(IsUgualeApprossivamente(v, v + 0.09f, 0.1f));
    EXPECT_NEAR(Angle360(Axis::right, Axis::up, Axis::forward), 270, 1e-3);
    // Equal directions give a full turn, not zero.
    EXPECT_NEAR(Angle360(Axis::up, Axis::up, Axis::forward), 360, 1e-3);
    // The curve falls from 2 to 0, so at 0.25 it reads 1.5. That would lead to 25, and the result
    // is held at the end of the range, 20.
    EXPECT_FLOAT_EQ(Lerpa({10, 20}, 0.25f, Curve::Linear({{0, 2}, {1, 0}})), 20);
}

TEST_F(Helpers, NearestObjectIsTheFirstOnATie) {
    std::vector<Handle<Object>> objects;
    EXPECT_FALSE(TrovaPiuVicino({}, objects));
    EXPECT_EQ(log.Count("TROVA PIU VICINO"), 1);
    for (const float x : {3, -1, 1})
        objects.emplace_back(Object::Create("").SetPosition({x, 0, 0}));
    // The objects at -1 and 1 are equally near, and the earlier one in the list wins.
    EXPECT_EQ(TrovaPiuVicino({}, objects), objects[1]);
    EXPECT_TRUE(Near(Centroide(ConvertiInVector3(objects)), {1, 0, 0}));
}

TEST_F(Helpers, BoxesAndCurvesFollowTheirMarkers) {
    Object& a = Object::Create("a").SetPosition({2, 0, 5});
    Object& b = Object::Create("b").SetPosition({-2, 4, 1});
    Box box(a, b);
    CurvaBezier curve(a, a, b, b);
    EXPECT_EQ(box.Clampa({5, -7, 3}), Vec3(2, 0, 3));
    EXPECT_TRUE(box.IsPositionInside({2, 4, 1}));

    // A box keeps the bounds it last computed, so a moved marker counts after Aggiorna. The curve
    // needs no such call: with doubled end points its middle is the midpoint of the markers, which
    // equals the refreshed centre.
    a.Move({2, 0, 0});
    EXPECT_TRUE(box.IsPositionOutside({3, 1, 2}));
    box.Aggiorna();
    EXPECT_TRUE(box.IsPositionInside({3, 1, 2}));
    EXPECT_TRUE(Near(curve.GetPosizione(0.5f), box.GetCentro()));

    Box flat(0, 2, 0, 4);
    EXPECT_EQ(flat.GetCentro(), Vec3(0));
    flat.Aggiorna();
    EXPECT_EQ(flat.GetCentro(), Vec3(1, 2, 0));
}

TEST_F(Helpers, WeightedPickNormalisesAndFollowsItsWeights) {
    const std::vector<int> values{0, 1, 2};
    std::vector<float> weights{60, 0, 20};
    int counts[3] = {};
    for (int i = 0; i < 2000; ++i) ++counts[ValoreCasuale(values, weights)];
    // The caller's weights are normalised in place: 60 of 80 becomes 0.75. That predicts 1500 of
    // 2000 draws, with a standard deviation near 19, so a margin of 80 is about four deviations.
    EXPECT_FLOAT_EQ(weights[0], 0.75f);
    EXPECT_NEAR(counts[0], 1500, 80);
    EXPECT_EQ(counts[1], 0);

    weights.pop_back();
    EXPECT_EQ(ValoreCasuale(values, weights), 0);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Helpers, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> items{1, 2, 3};
        Mischia(items);
        orders.insert(items);
    }
    // Three items have six orders; with an even shuffle, the chance that 200 tries miss one of
    // them is negligible.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Helpers, ScatteredPointsKeepApartOrGiveUp) {
    const Box box(0, 10, 0, 10);
    const auto points = RandomInsideBox(12, 2, box);
    ASSERT_EQ(points.size(), 12u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(IsInside(points[i], box));
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(points[i], points[j]), 2);
    }
    // Two points on a sphere of radius 1 are at most 2 apart, so a spacing of 5 leaves room for
    // the first point alone.
    EXPECT_EQ(RandomOnSphere(10, 5, Sfera{{}, 1}).size(), 1u);
    EXPECT_EQ(log.Count("spazio esaurito"), 1);

    // From the centre of the box the corners are about 7.07 away, so just the areas near them
    // qualify. The next call asks for 20, more than the diagonal, and falls back to zero.
    EXPECT_GT(Distance(RandomInsideBox(Vec3(5, 5, 0), 5, box), {5, 5, 0}), 5);
    EXPECT_EQ(RandomInsideBox(points, 20, box), Vec3(0));
    EXPECT_EQ(log.Count("non trovo punti"), 1);
}

TEST_F(Helpers, RandomizerDealsWholeCyclesWithoutARepeat) {
    RandomizerNonRipete randomizer(5, 8);
    int last = 0;
    for (int cycle = 0; cycle < 30; ++cycle) {
        std::set<int> drawn;
        for (int i = 0; i < 3; ++i) {
            const int value = randomizer.Estrai();
            // The exchange stores the new value and hands back the previous one, so the comparison
            // also spans the border between two cycles. The initial 0 lies outside the range 5 to
            // 7 and cannot collide.
            EXPECT_NE(value, std::exchange(last, value));
            drawn.insert(value);
        }
        EXPECT_EQ(drawn, (std::set{5, 6, 7}));
    }
    // Only the last value is left.
    for (int i = 0; i < 3; ++i) {
        // Numbers are marked by their offset from the lower bound, not by value, hence the
        // subtraction of 5.
        if (i != last - 5) randomizer.SetNumeroComeGiaEstratto(i);
    }
    EXPECT_EQ(randomizer.Estrai(), last);
}

TEST_F(Helpers, ListsShiftSumAndSkipWhatIsAbsent) {
    const auto shifted = [](bool loop, bool back) {
        std::vector<int> items{1, 2, 3};
        Shift(items, loop, back);
        return items;
    };
    EXPECT_EQ(shifted(true, false), (std::vector{3, 1, 2}));
    EXPECT_EQ(shifted(false, false), (std::vector{0, 1, 2}));
    EXPECT_EQ(shifted(true, true), (std::vector{2, 3, 1}));
    EXPECT_EQ(shifted(false, true), (std::vector{2, 3, 0}));
    // The sum wraps round on overflow.
    EXPECT_EQ(Somma(std::vector{INT_MAX, 1}), INT_MIN);

    const std::vector<Handle<Object>> objects{{}, Object::Create("a")};
    // An empty handle is not found even though the list holds one, whereas a plain 0 is an
    // ordinary value.
    EXPECT_FALSE(Contains(objects, {}));
    EXPECT_EQ(EliminaValoriNullDaArray(objects).size(), 1u);
    EXPECT_TRUE(Contains(std::vector{0, 1}, 0));
}

TEST_F(Helpers, DelayedCallCountsFramesAndEndsWithItsOwner) {
    struct Host : Component {};
    Host& host = Object::Create("host").Add<Host>();
    std::vector<int> calls;
    for (const int frames : {0, 2, 3})
        InvokeNextFrame(
            host, [&, frames] { calls.push_back(frames); }, frames);
    Step();
    EXPECT_EQ(calls, std::vector{0});
    Step();
    // The calls for 0 and 2 frames have run by now; the one for 3 is still waiting and is dropped
    // with its inactive host.
    host.Owner().SetActive(false);
    Step(3);
    EXPECT_EQ(calls, (std::vector{0, 2}));
}

TEST_F(Helpers, WrappedEventCountsOnlyRealRemovals) {
    EventoWrapped event;
    int calls = 0;
    event.Bind([&] { ++calls; });
    const ListenerId id = event.AddRuntimeListener([&] { calls += 10; });
    event.AddRuntimeListener([&] { calls += 100; });
    event.RemoveRuntimeListener(id);
    // Removing the same listener again must not lower the count, which stays at 2: the bound
    // handler and the one adding 100.
    event.RemoveRuntimeListener(id);
    event.Invoke();
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(event.GetEventCount(), 2);
}

TEST_F(Helpers, VersionsCompareAsNumbers) {
    EXPECT_EQ(Versione(" 1.2 ").ToString(), "1.2.0");
    // A part that is no number becomes 0 with a warning, and a fourth part is dropped.
    EXPECT_EQ(Versione("1.x.3.9").ToString(), "1.0.3");
    EXPECT_EQ(log.Count("VERSIONE"), 1);
    EXPECT_GT(Versione("1.10.0"), Versione("1.9.5"));
}

}  // namespace
