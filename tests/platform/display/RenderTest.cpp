/*
 * Checks the way from the display tree to the screen: what gets batched, when a frame is drawn,
 * and which colours come out. The fixture looks in at two depths, either at the draw list that
 * Painter makes of the stage or at the pixels of a frame rendered by the host. Later tests cut
 * textures from an atlas, and load one through AssetManager with a scripted reply to find the
 * frames of a clip. The names test stands apart with a larger host of its own, and compares whole
 * rows of drawn text by their ink.
 */
#include "StageFixture.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

struct RenderTest : StageFixture {
    // Renders a new frame on each call, so a change made to the stage just before is included.
    // Pixels lie row by row in four bytes each: at width 200, (5, 1) starts at byte (200 + 5) * 4
    // = 820. The fourth byte is left out of the result, and at() throws for a place beyond the end
    // of the pixels.
    Rgb colorAt(int x, int y) {
        const Bitmap bitmap = host.render();
        const std::uint8_t* pixel = &bitmap.pixels.at(static_cast<std::size_t>(y * bitmap.width + x) * 4);
        return static_cast<Rgb>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    // The list is returned by reference from the shared Painter, so keep nothing from it across
    // another paint unless it is copied out.
    const DrawList& paint(int side = 200) { return Painter::getInstance().paint(stage, side, side); }
    // Takes a shared_ptr by value, so the picture outlives the next paint and its address can be
    // compared with a later one. std::get throws if the first command is not a Batch.
    std::shared_ptr<Picture> firstPicture(int side = 200) {
        return std::get<Batch>(paint(side).commands[0]).pictures[0];
    }
};

TEST_F(RenderTest, MixedPicturesShareABatchAndKeepTheirOwnPixels) {
    const Texture textures[] = {solid(10, 255, 0, 0), solid(10, 0, 255, 0), solid(10, 0, 0, 255)};
    // Image i covers x from 10i to 10i + 10 in colour i % 3, with a yellow quad below its left
    // half. So x = 45 falls on image 4, which is green (4 % 3 = 1), x = 55 on image 5, which is
    // blue, and (52, 22) on the quad that starts at (50, 20).
    for (int i = 0; i < 12; ++i) {
        stage.add<Image>(textures[i % 3])->x = i * 10;
        stage.add<Quad>(5, 5, 0xFFFF00)->setPosition(i * 10, 20);
    }
    // The 24 pictures alternate between images and quads, and between three textures, yet take one
    // command.
    EXPECT_EQ(paint().commands.size(), 1U);
    EXPECT_EQ(colorAt(45, 5), 0x00FF00U);
    EXPECT_EQ(colorAt(55, 5), 0x0000FFU);
    EXPECT_EQ(colorAt(52, 22), 0xFFFF00U);

    // Once the graphics are dropped, the same pixel must come back without any change to the
    // stage.
    host.engine().dropGraphics();
    EXPECT_EQ(colorAt(45, 5), 0x00FF00U);
}

TEST_F(RenderTest, OnceTheUserAsksToQuitNoPictureIsSentAndNoFrameShown) {
    stage.add<Image>(solid(10, 255, 0, 0));
    host.window().quitting = true;
    EXPECT_NE(colorAt(5, 5), 0xFF0000U) << "the picture waits";
    EXPECT_FALSE(Renderer::getInstance().refresh(paint(), false));
}

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenTheScreenWouldChange) {
    // Stands for a picture whose pixels arrive later: upload() reports failure until the test sets
    // `decoded`.
    struct LatePicture final : Picture {
        int width() const override { return 1; }
        int height() const override { return 1; }
        bool upload() override { return decoded; }
        bool decoded = false;
    };
    // Uses up the first frame, so the checks below see just the changes they make themselves.
    host.render();
    Engine& engine = host.engine();
    // True if the next call draws and the one after it does not. The && keeps the second call from
    // running when the first drew nothing.
    const auto drawsOnce = [&] { return engine.render() && !engine.render(); };

    const auto quad = stage.add<Quad>(5, 5, WHITE);
    EXPECT_TRUE(drawsOnce());
    quad->alpha = 0.5;
    EXPECT_TRUE(drawsOnce());
    engine.resize(200, 200);
    EXPECT_TRUE(drawsOnce());
    engine.dropGraphics();
    EXPECT_TRUE(drawsOnce());

    const auto late = std::make_shared<LatePicture>();
    stage.add<Image>(Texture(late));
    // While its upload fails, the picture must not count as shown: a frame drawn without it may
    // not settle the screen. When it is decoded, one more frame is due although nothing on the
    // stage has changed.
    EXPECT_FALSE(drawsOnce());
    late->decoded = true;
    EXPECT_TRUE(drawsOnce());
}

TEST_F(RenderTest, ClipsMasksAndFiltersChangeWhatShows) {
    const auto group = stage.add<Sprite>();
    group->add<Quad>(100, 100, 0xFF0000);

    // The clip ends at y = 50, so the red at 40 stays and the red at 60 is gone.
    group->clipRect = Rect{0, 0, 100, 50};
    EXPECT_EQ(colorAt(10, 40), 0xFF0000U);
    EXPECT_EQ(colorAt(10, 60), BLACK);
    group->clipRect.reset();

    group->filter = GreyFilter{};
    // Pure red, 255, becomes 76 (0x4C) in all three channels, about 0.3 of its strength, rather
    // than an even third.
    EXPECT_EQ(colorAt(10, 10), 0x4C4C4CU);

    const auto circle = make<Shape>();
    // The circle's lower edge is at y = 50 + 40 = 90. Blue at (50, 91) therefore shows that the
    // glow follows the masked outline and not the square, which would still be red there. The
    // corner (5, 5) is about 64 from the centre, beyond the 40 + 12 that circle and blur reach.
    circle->drawCircle({50, 50}, 40, {.fill = Color{}});
    group->mask = circle;
    group->filter = GlowFilter{.color = 0x0000FF, .blur = 12, .strength = 50};
    EXPECT_EQ(colorAt(50, 50), 0xFF0000U);
    EXPECT_EQ(colorAt(50, 91), 0x0000FFU);
    EXPECT_EQ(colorAt(5, 5), BLACK);
}

TEST_F(RenderTest, AFlattenedSpriteFollowsItsOwnMovesAndNewChildren) {
    const auto group = stage.add<Sprite>();
    group->add<Quad>(10, 10, 0xFF0000);
    group->flatten();
    EXPECT_EQ(colorAt(5, 5), 0xFF0000U);
    // Flattening must not freeze the place of the sprite, nor hide a child added afterwards: the
    // green quad covers the red one at the moved position.
    group->x = 50;
    EXPECT_EQ(colorAt(55, 5), 0xFF0000U);
    group->add<Quad>(10, 10, 0x00FF00);
    EXPECT_EQ(colorAt(55, 5), 0x00FF00U);
}

TEST_F(RenderTest, TextIsRasterisedAtTheSurfacesDensityAndOnlyWhenItChanges) {
    const auto field = stage.add<TextField>(100, 30, "Score", TextFormat{.size = 20});
    const auto first = firstPicture();
    // The same text and a new position leave the letters as they were, so the very same picture
    // object must come back, not merely an equal one.
    field->setText("Score");
    field->x = 7;
    EXPECT_EQ(firstPicture(), first);

    paint(600);
    // A surface of 600 for a stage of 200 has three times the density, and so has the picture. The
    // tolerance of 12 leaves room for rounding and margins.
    EXPECT_NEAR(firstPicture(600)->width(), first->width() * 3, 12);
}

TEST_F(RenderTest, AnAtlasGivesUntrimmedSizesInUnitsAndRefusesWhatLiesOutsideItsPicture) {
    const Texture page = solid(16, 0, 0, 0);
    // With density 2 each measure is halved: the frame 20 wide gives a width of 10, the offsets 6
    // and 2 give 3 and 1, and the region of 8 by 4 gives 4 by 2.
    const auto textures = cutAtlas(page, R"(<atlas><texture name="a" x="2" y="2" width="8" height="4" density="2"
                                              offsetX="6" offsetY="2" frameWidth="20" frameHeight="10"/></atlas>)");
    const Texture& cut = textures.value().at("a");
    EXPECT_EQ(cut.width(), 10);
    EXPECT_EQ(cut.content(), (Rect{3, 1, 4, 2}));

    // In turn: a tag cut short, a wrong root, a region that reaches 9 + 8 = 17 on a page 16 wide,
    // and a density that cannot be divided by.
    for (const char* damaged : {"<atlas><texture", "<html/>", R"(<atlas><texture x="9" width="8" height="4"/></atlas>)",
                                R"(<atlas><texture width="8" height="4" density="0"/></atlas>)"}) {
        EXPECT_FALSE(cutAtlas(page, damaged)) << damaged;
    }
}

TEST_F(RenderTest, AClipPlaysTheTextureOfItsNameAndThoseOfItsNameAndDigitsAlone) {
    const std::vector<std::string> names{"Spin",          "Spin0000", "Spin0001", "Spin0001b",
                                         "Spin_glow0000", "Spinner",  "Spi0"};
    // Answers just the request for the description; for any other, such as the picture's, it
    // returns nullopt.
    host.http().intercept = [&](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        if (request.url != "clips.xml") {
            return std::nullopt;
        }
        std::string description = "<atlas>";
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Name i gets the two columns from x = 2i, so no two regions overlap and the seven end
            // at x = 14.
            description += fmt::format(R"(<texture name="{}" x="{}" y="0" width="2" height="2"/>)", names[i], 2 * i);
        }
        return ScriptedHttp::Reply{{.status = 200, .body = description + "</atlas>"}};
    };
    const auto atlas = make<AssetManager>();
    bool loaded = false;
    atlas->loaded.connect(owner, [&] { loaded = true; });
    atlas->enqueueAtlas("clips", "site/icon.png", "clips.xml");
    atlas->loadQueue();
    // The limit of 100 steps turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    for (int step = 0; step < 100 && !loaded; ++step) {
        host.step();
    }
    ASSERT_TRUE(loaded);

    // A clip takes the exact name first, then the names that add digits and nothing else. "Spin"
    // thus passes over "Spin0001b", "Spin_glow0000" and "Spinner", and "Sp" finds nothing although
    // every name starts with it.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"Spin", {"Spin", "Spin0000", "Spin0001"}},
        {"Spin_glow", {"Spin_glow0000"}},
        {"Spinner", {"Spinner"}},
        {"Spi", {"Spi0"}},
        {"Sp", {}},
    };
    for (const auto& [clip, frames] : cases) {
        std::vector<Texture> expected;
        for (const std::string& frame : frames) {
            expected.push_back(atlas->getTexture(frame));
        }
        EXPECT_EQ(atlas->getTextures(clip), expected) << clip;
    }
}

/// The share of the ink of either picture, in an area, that the other lacks: 0 for the same letters in the same
/// places. Ink is the white of the letters, whatever their glow and shadow.
double inkApart(const Bitmap& one, const Bitmap& other, Rect area) {
    int both = 0, either = 0;
    for (auto y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (auto x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const auto at = static_cast<std::size_t>(y * one.width + x) * 4;
            // Looks at the red byte alone. That tells white letters from their glow, whose colour
            // 0x003E8A has no red.
            const bool a = one.pixels.at(at) > 128, b = other.pixels.at(at) > 128;
            both += a && b ? 1 : 0;
            either += a || b ? 1 : 0;
        }
    }
    // With 30 pixels inked in both and 100 in either, the result is 1 - 0.3 = 0.7. Two blank areas
    // give 0, so a name that draws nothing fails the check rather than passing it.
    return either == 0 ? 0 : 1 - static_cast<double>(both) / either;
}

/// The name as a face that lacks its script would show it: the same mark for each of its characters, whatever
/// `mark` gives for the first of them; blanks stay.
template <class Mark>
std::string eachCharacter(const std::string& name, Mark mark) {
    const std::u32string characters = decodeUtf8(name);
    std::vector<std::u32string> letters;
    // Moves by whole characters as a reader sees them, so a combining mark stays with its letter
    // and is replaced along with it.
    for (std::size_t i = 0; i < characters.size(); i = characterAfter(characters, i)) {
        letters.push_back(characters.substr(i, characterAfter(characters, i) - i));
    }
    std::vector<std::u32string> others = letters;
    std::erase(others, U" ");
    std::u32string shown;
    std::size_t next = 0;
    for (const std::u32string& letter : letters) {
        // `next` advances at letters alone, since a blank never evaluates mark(). It therefore
        // counts places in `others`, which has no blanks.
        shown += letter == U" " ? letter : mark(others, next++);
    }
    return encodeUtf8(shown);
}

TEST(NamesTest, ANameInAnyScriptShowsInItsOwnLettersWithTheTextsFilters) {
    // Eleven rows of 48 take 528, which fits the height of 600, so every name is drawn whole and
    // in one picture.
    HeadlessHost host{{.device = HeadlessHost::desktop(420, 600)}};
    BuiltIn::registerFonts();
    host.window().renders = true;
    const std::string names[] = {"Zoë Ångström", "Ελένη Παπαδοπούλου", "Дмитрий Иванов", "محمد علي",      "דוד כהן",
                                 "प्रिया शर्मा",   "สมชาย ใจดี",          "王小明",         "やまだ はなこ", "김민준",
                                 "Sam 😀🎉"};
    const TextFormat look{.font = "JandaManatee",
                          .size = 26,
                          .color = WHITE,
                          .filters = {GlowFilter{.color = 0x003E8A, .blur = 4, .strength = 10}, BevelFilter{},
                                      DropShadowFilter{.alpha = 0.5}}};
    constexpr double ROW = 48;
    const auto draw = [&](const auto& shown) {
        // Each drawing starts from an empty stage and puts name i in row i, so the same area can
        // be compared between pictures.
        Stage::getInstance().removeChildren();
        for (std::size_t i = 0; i < std::size(names); ++i) {
            Stage::getInstance().add<TextField>(420, ROW, shown(names[i]), look)->y = ROW * static_cast<double>(i);
        }
        return host.render();
    };
    const Bitmap picture = draw([](const std::string& name) { return name; });
    // Saves the names to the path in KEEP_NAMES_PNG, if it is set, before the two comparison
    // drawings take their place on the stage.
    if (const char* keep = std::getenv("KEEP_NAMES_PNG")) {
        host.savePng(keep);
    }
    // Question marks of the name's own length, and its letters each one place on: drawn in a face that lacks them,
    // all boxes alike, either shows as the name does.
    const Bitmap marks = draw([](const std::string& name) {
        return eachCharacter(name, [](const auto&, std::size_t) { return std::u32string(U"?"); });
    });
    const Bitmap turned = draw([](const std::string& name) {
        // The remainder brings the first letter round to the last place. In the name with
        // pictographs, S, a, m turn into a, m and the first pictograph, while the blank stays
        // where it was.
        return eachCharacter(name,
                             [](const auto& letters, std::size_t i) { return letters[(i + 1) % letters.size()]; });
    });
    // More than 30 percent of the ink has to differ from either comparison drawing for a name to
    // count as drawn in its own letters.
    constexpr double OTHER_LETTERS = 0.3;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Rect row{0, ROW * static_cast<double>(i), 420, ROW};
        EXPECT_GT(inkApart(picture, marks, row), OTHER_LETTERS) << names[i] << " is drawn as question marks";
        EXPECT_GT(inkApart(picture, turned, row), OTHER_LETTERS) << names[i] << " is drawn in boxes alike";
    }
}

} // namespace
} // namespace vuzido
