#include "StageFixture.h"

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/Tween.h"

#include <numbers>

namespace vuzido {
namespace {

using TreeTest = StageFixture;

TEST_F(TreeTest, BoundsAndTouchesFollowPivotScaleAndRotation) {
    const auto group = stage.add<Sprite>();
    group->setPosition(100, 100);
    group->setScale(2);
    const auto bar = group->add<Quad>(40, 10, WHITE, 0);
    bar->centerPivot();
    bar->rotation = std::numbers::pi / 2;

    // The bar is 40 by 10, a quarter turn makes it 10 by 40, and the group's scale doubles that to
    // 20 by 80. Centred on (100, 100) it spans y from 60 to 140 and x from 90 to 110, which is why
    // (100, 135) hits it and (135, 100) falls through to the stage.
    EXPECT_NEAR(group->width(), 20, 1e-9);
    EXPECT_NEAR(group->bounds().y, 60, 1e-9);
    EXPECT_EQ(stage.hitTest({100, 135}), bar.get());
    EXPECT_EQ(stage.hitTest({135, 100}), &stage);
    // The clip is in the group's own units, so on the stage it leaves 90 to 110 both ways and cuts
    // off y = 135.
    group->clipRect = Rect{-5, -5, 10, 10};
    EXPECT_EQ(stage.hitTest({100, 135}), &stage);
}

TEST_F(TreeTest, AnObjectCanDropItsParentFromInsideItsOwnCallbacks) {
    const std::function<void(Quad&, Callback)> ways[] = {
        [this](Quad& quad, Callback drop) {
            quad.onTouchEnded(quad, std::move(drop));
            host.tap({5, 5});
        },
        [](Quad& quad, Callback drop) { setInterval(quad, 1, std::move(drop)); },
        [](Quad& quad, Callback drop) { tween(quad, 1).to(quad.x, 9).onUpdate(quad, std::move(drop)); },
        [](Quad& quad, Callback drop) { everyFrame(quad, std::move(drop)); },
    };
    for (const auto& callBack : ways) {
        int calls = 0;
        Quad& quad = *stage.add<Sprite>()->add<Quad>(10, 10);
        const std::weak_ptr<Quad> watched = share(quad);
        callBack(quad, [&] {
            // The tree held the last references, so whoever runs this callback must keep the quad
            // alive until it returns. The next line writes to the quad to prove that.
            quad.parent()->removeFromParent();
            quad.name = "still safe to touch, although nothing holds it";
            ++calls;
        });
        host.pass(100);
        // The interval of 1 ms and the frame callback would fire many times in 100 ms if the
        // quad's end did not end them.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(TreeTest, AButtonTriggersOnlyWhenReleasedNearIt) {
    int triggered = 0;
    stage.add<Button>(solid(20, 0, 0, 0));
    stage.addEventListener(Event::TRIGGERED, owner, [&] { ++triggered; });

    host.hover({10, 10});
    EXPECT_EQ(host.window().cursor, Cursor::Hand);
    host.drag({10, 10}, {150, 150});
    host.drag({150, 150}, {10, 10});
    host.press({10, 10});
    host.engine().cancelPointer(0);
    host.lift({10, 10});
    EXPECT_EQ(triggered, 0);
    // Released 10 units past the corner of a button of 20, this still triggers, while the release
    // at 150 did not.
    host.drag({10, 10}, {30, 30});
    EXPECT_EQ(triggered, 1);
}

TEST_F(TreeTest, AFrameComesBetweenTheTwoHalvesOfAQuickTap) {
    std::string heard;
    stage.onTouch(owner, [&](const TouchEvent& event) { heard += event.touch.phase == TouchPhase::Began ? 'B' : 'E'; });
    everyFrame(owner, [&] { heard += '.'; });
    host.engine().pointer(1, TouchPhase::Began, {5, 5});
    host.engine().pointer(1, TouchPhase::Ended, {5, 5});
    host.step(2);
    // Both halves arrive before the first step, yet the end is held back until a frame has run.
    EXPECT_EQ(heard, "B.E.");
}

TEST_F(TreeTest, TouchesOnALetterBoxedSurfaceLandInStageUnits) {
    Point touched;
    stage.onTouch(owner, [&](const TouchEvent& event) { touched = event.touch.global; });
    host.engine().resize(1000, 400);
    host.engine().pointer(0, TouchPhase::Began, {320, 100});
    host.step();
    // The surface is 1000 by 400 and the square stage fills its height at scale 2, leaving 300 on
    // either side: (320 - 300) / 2 = 10 and 100 / 2 = 50.
    EXPECT_EQ(touched, (Point{10, 50}));
}

TEST_F(TreeTest, AClipKeepsItsRateAndCanStopAtItsEnd) {
    const auto clip = make<MovieClip>(std::vector<Texture>(4, solid(1, 0, 0, 0)), 25);
    clip->play();
    host.pass(1000);
    EXPECT_EQ(clip->currentFrame(), 25 % 4);
    clip->loop = false;
    host.pass(1000);
    // Frame 3 is the last of four; without the loop the clip stays there and no longer plays.
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

} // namespace
} // namespace vuzido
