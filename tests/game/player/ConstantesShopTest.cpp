/*
 * Applies shop items by id and checks what they leave behind in User: the powerfiller factor, the
 * treasure box and the aim help. Stops of the ceiling are not stored there but sent as a signal,
 * which the fixture records. A treasure also returns the letter it drew, while the other items
 * return nothing.
 */
#include "game/player/ConstantesShop.h"

#include "game/data/BubbleType.h"
#include "game/player/User.h"
#include "support/BareHost.h"

#include <gtest/gtest.h>

#include <set>

namespace vuzido {
namespace {

using namespace ConstantesShop;

class ShopItems : public testing::Test {
protected:
    ShopItems() {
        ConstantesShop::slowDownApplied().connect(_owner, [this](int ms) { ceilingStops.push_back(ms); });
    }

    BareHost host;
    std::vector<int> ceilingStops;

private:
    // Declared last so that it is destroyed first, ending the connection before the vector it
    // fills is gone.
    Owner _owner;
};

TEST_F(ShopItems, EachPutsItsOwnEffectIntoTheLevel) {
    struct Case {
        int id;
        double factor = 1;
        std::string_view box = "";
        int ceilingStopMs = 0;
        bool longerAim = false;
    };
    // The defaults describe an item without effect, which is what GEMS_100 and the ids 10 and -1
    // must be here.
    const Case cases[] = {
        {SUPER_MAGIC_BOOST_ITEM, 1.5},
        {MEGA_MAGIC_BOOST_ITEM, 2},
        {ULTRA_MAGIC_BOOST_ITEM, 2.5},
        {LIGHTNING_ITEM, 1, "G"},
        {SLOW_BUBBLES_ITEM, 1, "", 20'000},
        {SUPER_SLOW_BUBBLES_ITEM, 1, "", 10'000},
        {BINOCULARS_ITEM, 1, "", 0, true},
        {GEMS_100},
        {10},
        {-1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.id);
        User::resetBonus();
        User::resetTreasureBox();
        ceilingStops.clear();

        EXPECT_EQ(applyItem(item.id), std::nullopt);
        EXPECT_EQ(User::powerfillerMultiplier(), item.factor);
        EXPECT_EQ(User::treasureBox(), item.box);
        EXPECT_EQ(ceilingStops, item.ceilingStopMs ? std::vector{item.ceilingStopMs} : std::vector<int>{});
        EXPECT_EQ(User::longerAimHelp(), item.longerAim);
    }
}

TEST_F(ShopItems, ATreasureHandsOverAndNamesABubbleOfItsOwnGroup) {
    for (const auto& [id, group] : {std::pair{RED_TREASURE_ITEM, BubbleType::ELITE},
                                    std::pair{BLUE_TREASURE_ITEM, BubbleType::REGULAR_SPECIAL}}) {
        SCOPED_TRACE(id);
        std::set<char> drawn;
        // A hundred random draws are enough to meet the whole group in practice.
        for (int draw = 0; draw < 100; ++draw) {
            User::resetTreasureBox();
            const std::optional<char> won = applyItem(id);
            // The assertion also guards the dereferences of won below.
            ASSERT_TRUE(won && BubbleType::isIn(group, *won));
            EXPECT_EQ(User::treasureBox(), std::string(1, *won));
            drawn.insert(*won);
        }
        EXPECT_EQ(drawn.size(), group.size());
    }
}

TEST_F(ShopItems, ABoostReplacesTheOneBefore) {
    applyItem(ULTRA_MAGIC_BOOST_ITEM);
    // The factor is overwritten: 2.5 followed by 1.5 gives 1.5, not a product or the larger one.
    applyItem(SUPER_MAGIC_BOOST_ITEM);
    EXPECT_EQ(User::powerfillerMultiplier(), 1.5);
}

} // namespace
} // namespace vuzido
