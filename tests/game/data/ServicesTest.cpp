/*
 * Checks the services behind the game that keep state between calls: properties, timers, the debug
 * clock and the memory tracker. They are reached through static functions or shared instances, so
 * the fixture resets Config and Debug before each test. Time passes only when the host is told to
 * let it pass, which makes ticks exact and lets a test stop just before or after one. Callbacks
 * count into a member of the fixture.
 */
#include "game/data/Config.h"
#include "game/data/Debug.h"
#include "game/data/DebugClock.h"
#include "game/data/MemoryTracker.h"
#include "game/data/MorTimer.h"
#include "game/data/Properties.h"
#include "platform/logger/Log.h"
#include "support/BareHost.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vuzido {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DataServices : public testing::Test {
protected:
    DataServices() {
        Config::reset();
        Debug::reset();
    }

    // Reads the real document again at every call, so the prices follow the promotion that is set
    // at that moment.
    static std::vector<int> pricesOfShippedDocument() {
        std::ostringstream text;
        text << std::ifstream(VUZIDO_PROPERTIES_FILE).rdbuf();
        EXPECT_TRUE(Properties::getInstance().init(text.str()));
        std::vector<int> prices;
        for (const ShopItemVO& item : Properties::getInstance().shopItems())
            prices.push_back(item.price);
        return prices;
    }

    // Declared first, so the host is destroyed last, after the owner that the timers and listeners
    // are tied to.
    BareHost host;
    Owner owner;
    int ticks = 0;
};

TEST_F(DataServices, PropertiesHoldDiscountedPricesAndAnIslandForEveryWorld) {
    EXPECT_THAT(pricesOfShippedDocument(), ElementsAre(3, 4, 5, 3, 5, 15, 4, 8, 6));
    Config::SHOP_PROMO = -10;
    EXPECT_THAT(pricesOfShippedDocument(), ElementsAre(5, 7, 9, 5, 9, 25, 7, 13, 10));

    Properties& properties = Properties::getInstance();
    // Broken text is refused and leaves the earlier data in place, as the next line shows.
    EXPECT_FALSE(properties.init("<data><shop>"));
    EXPECT_EQ(properties.getCharacter(3)->bubble, "Freeze Bubble");
    EXPECT_EQ(properties.getCharacter(4), nullptr);
    EXPECT_EQ(properties.aMapScenes().size(), Config::WORLDS_NAME.size());
    for (const std::string_view world : Config::WORLDS_NAME) {
        const MapSceneVO* island = properties.getMapSceneVO(world);
        ASSERT_NE(island, nullptr) << world;
        const Rect area{island->x, island->y, island->areaWidth, island->areaHeight};
        EXPECT_FALSE(area.empty()) << world;
        // Cutting the area to the 768 by 1024 map must not change it, so each island lies wholly
        // inside.
        EXPECT_EQ(area.intersected({0, 0, 768, 1024}), area) << world;
    }
}

TEST_F(DataServices, APausedTimerKeepsItsCountButBeginsItsIntervalAgain) {
    MorTimer& timer = MorTimer::getInstance("bird");
    timer.start(
        owner, 1500, [&] { ++ticks; }, 2);
    // The first tick comes at 1500, and the pause falls 1000 into the second interval. Had that
    // part been kept, a tick would follow 500 after resuming, but after 1450 there is still none.
    host.pass(2500);
    timer.pause();
    host.pass(5000);
    timer.resume();
    host.pass(1450);
    EXPECT_EQ(ticks, 1);

    // Resuming a timer that already runs does not restart it, so the tick comes 1500 after the
    // first resume.
    timer.resume();
    host.pass(100);
    EXPECT_EQ(ticks, 2);

    // Both repeats are used up, and neither resuming nor stopping and resuming may bring a third
    // tick.
    timer.resume();
    host.pass(5000);
    timer.stop();
    timer.resume();
    host.pass(5000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(DataServices, ATimerCanBeRetimedAndKilledFromItsOwnTick) {
    MorTimer::getInstance().start(owner, 1000, [&] {
        // Ticks come at 1000, 1200 and 1400. The third removes the timer while its own callback is
        // still running.
        if (++ticks == 3)
            MorTimer::killInstance();
        else
            MorTimer::getInstance().delay(200);
    });
    host.pass(1450);
    EXPECT_EQ(ticks, 3);

    // Asking for the timer again after the removal must not bring the old callback back.
    MorTimer::getInstance().resume();
    host.pass(5000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(DataServices, TheDebugClockCountsOnFromItsLastStart) {
    DebugClock& clock = DebugClock::getInstance();
    clock.addEventListener(DebugClock::SECOND, owner, [&] { ++ticks; });
    clock.init(0);
    // The second start replaces the first: 4100 ms bring four ticks, not eight.
    clock.init(6230, 5000);
    host.pass(4100);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(clock.elapsedTimeFormated(), "2 days\ntime : 00:34");
}

TEST_F(DataServices, TheMemoryTrackerReportsOnlySurvivors) {
    const auto leaked = make<Owner>();
    MemoryTracker::setStage(owner);
    MemoryTracker::track(*leaked, "leaked");
    // The temporary dies at the end of this statement, so tracking must not keep it alive.
    MemoryTracker::track(*make<Owner>(), "let go");
    MemoryTracker::track(std::make_shared<int>(), "let go");
    Debug::init();
    // Between Debug::init and Debug::reset tracking does nothing, so the owner does not appear in
    // the report although it is still alive.
    MemoryTracker::track(owner, "in a release");
    Debug::reset();
    host.pass(50);
    // Releasing does not destroy the object. The local pointer still holds it, so it is reported
    // as a survivor.
    leaked->release();
    enableLogger(false);

    MemoryTracker::gcAndCheck();
    host.pass(100);
    // Four lines in all, and just one place for a survivor; a second one would make the list too
    // long.
    EXPECT_THAT(host.traced, ElementsAre(testing::_, testing::_, EndsWith(", label:'leaked'"), testing::_));
}

} // namespace
} // namespace vuzido
