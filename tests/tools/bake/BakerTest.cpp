/*
 * Bakes drawings from end to end, and tries the expressions, the packer and the PNG codec on their
 * own. A BakerTest puts SVG files into a temporary project with draw, runs bake, and reads the
 * result back: texture and numbers search the XML that the last bake loaded, and page gives the
 * bytes of the picture. So draw has to come before bake, and bake before a look at the atlas.
 */
#include "bake/Baker.h"

#include "bake/atlas/Packer.h"
#include "bake/image/Codec.h"
#include "bake/svg/Expression.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <random>

// Fontconfig keeps its tables for good, behind offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace vuzido::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakerTest : public testing::Test {
protected:
    // Links the real packages into the project; removing the folder later takes away the link and
    // not what it points to.
    BakerTest() { fs::create_directory_symlink(VUZIDO_PACKAGES, _root / "node_modules"); }

    void draw(const std::string& file, const std::string& content) {
        _root.write("assets/art/" + file, "<svg>\n" + content + "</svg>");
    }

    // Each call builds a new library, so nothing read for an earlier bake is left in memory. The
    // output folder stays the same, while another cache name starts with nothing stored.
    void bake(const std::string& cache = "cache") {
        Library library(Project{_root.path()});
        Baker baker(library, Cache(_root / cache), _root / "out");
        baker.bakeResources();
        baker.bakeFiles();
        _atlas.load_file((_root / "out/atlas/game/HD/game.xml").c_str());
    }

    pugi::xml_node texture(const std::string& name) const {
        return _atlas.child("atlas").find_child_by_attribute("name", name.c_str());
    }

    // Gives -1 for an attribute, or a whole texture, that is not there: pugixml answers a failed
    // search with a null node, whose attributes take the default.
    std::vector<double> numbers(const std::string& name, std::initializer_list<const char*> attributes) const {
        std::vector<double> values;
        for (const char* attribute : attributes)
            values.push_back(texture(name).attribute(attribute).as_double(-1));
        return values;
    }

    std::string page() const { return readFile(_root / "out/atlas/game/HD/game.png"); }

    TemporaryFolder _root;
    pugi::xml_document _atlas;
};

TEST(Expression, Calculates) {
    // size is given as the text "4" and still calculates: 2 * -4 / 8 is -1, and 1 more gives 0.
    // Subtraction goes from the left, -1 % 4 wraps up to 3, and the branch not taken is not
    // evaluated. pick counts from 0 and wraps, so 4 among three values is 'b'.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * -size / 8} and {10 - 4 - 3}", "0 and 3"},
        {"{-1 % 4}", "3"},
        {"{size > 3 and name == 'cub' ? 'yes' : missing / 0}", "yes"},
        {"{pick(4, 'a', 'b', 'c')}{pad(7, 3)}", "b007"},
        {"{mix(#000, white, 0.5)} {alpha(#f00, 0)}", "#808080 #ff000000"},
        {"{wave(0.5)}", "0"},
    };
    const Scope scope = Scope().with("size", std::string("4")).with("name", std::string("cub"));
    Definitions definitions;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(interpolate(text, scope, definitions), expected) << text;
}

TEST(Packer, KeepsBoxesApartAndOnThePage) {
    std::mt19937 random(1);
    std::vector<Box> boxes(300);
    for (Box& box : boxes)
        box = {0, 0, static_cast<int>(4 + random() % 90), static_cast<int>(4 + random() % 90)};
    // The sides average about 48 pixels, so 300 boxes need some 700,000 pixels: a page of 1024 has
    // 1,048,576, and one of 512 just 262,144.
    const auto packing = pack(boxes, 1024);
    ASSERT_TRUE(packing);
    ASSERT_LE(std::max(packing->width, packing->height), 1024);
    std::vector<bool> taken(1024 * 1024);
    for (const Box& box : packing->boxes) {
        ASSERT_TRUE(box.x + box.width <= packing->width && box.y + box.height <= packing->height);
        for (int pixel = 0; pixel < box.width * box.height; ++pixel) {
            const int index = (box.y + pixel / box.width) * 1024 + box.x + pixel % box.width;
            ASSERT_FALSE(taken[index]);
            taken[index] = true;
        }
    }
    EXPECT_FALSE(pack(boxes, 512));
}

TEST(Codec, KeepsATrueColourPictureCloseAndItsClearAndSolidPixelsSo) {
    std::mt19937 random(2);
    Image image(64, 64);
    for (Pixel& pixel : image.pixels)
        pixel = {std::uint8_t(random()), std::uint8_t(random()), 255, std::uint8_t(random() % 2 * 255)};
    // The exact encoding keeps even the colour of clear pixels. With encode, red may be off by 2
    // where a pixel is solid, while alpha must match.
    EXPECT_EQ(decodePng(encodeExactPng(image)), image);
    const Image decoded = decodePng(encode(image, Format::Png));
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        ASSERT_EQ(decoded.pixels[index].alpha, image.pixels[index].alpha);
        if (image.pixels[index].alpha) {
            ASSERT_NEAR(decoded.pixels[index].red, image.pixels[index].red, 2);
        }
    }
}

TEST_F(BakerTest, TrimsATextureAndTellsWhereItLiesInItsFrame) {
    draw("game/words/sheet.svg", R"(
        <template id="tile" color=""><rect width="10" height="5" fill="{color}"/></template>
        <texture name="red" width="40" height="30"><tile x="20" y="10" color="#f00"/></texture>
        <texture name="../full" width="10" height="5" density="3"><tile color="#00f"/></texture>)");
    bake();

    // At a density of 2 the tile covers 20 by 10 pixels at (40, 20) in a frame of 80 by 60. One
    // clear pixel stays on each side, which gives 22 by 12 at (39, 19).
    EXPECT_THAT(numbers("words/red", {"width", "height", "offsetX", "offsetY", "frameWidth", "frameHeight", "density"}),
                testing::ElementsAre(22, 12, 39, 19, 80, 60, 2));
    // The leading ../ lifts the name out of words. This tile fills its frame, so it stays 10 * 3
    // by 5 * 3 pixels without a margin, and -1 means that no offset is written.
    EXPECT_THAT(numbers("full", {"width", "height", "offsetX", "density"}), testing::ElementsAre(30, 15, -1, 3));

    const Image picture = decodePng(page());
    const auto pixel = [&](const char* name, int x, int y) {
        return picture.at(texture(name).attribute("x").as_int() + x, texture(name).attribute("y").as_int() + y);
    };
    EXPECT_EQ(pixel("words/red", 1, 1).alpha, 255);
    EXPECT_EQ(pixel("words/red", 0, 0).alpha, 0);
    EXPECT_GT(pixel("words/red", 0, 0).red, 230) << "no dark fringe";
    EXPECT_GT(pixel("full", -3, -3).blue, 250) << "a solid edge goes on into the padding";
}

TEST_F(BakerTest, PosesARigIntoNumberedFramesAndStoresEqualOnesOnce) {
    draw("game/clip.svg", R"(
        <pose id="away" box="move 20 0; show wide"/>
        <texture name="slide" width="50" height="10" frames="4" density="1">
          <part name="box">
            <option name="narrow"><rect x="5" width="4" height="10"/></option>
            <option name="wide"><rect x="5" width="8" height="10"/></option>
          </part>
          <key at="0" ease="linear" box="rest"/>
          <key at="0.5" ease="linear" pose="away"/>
        </texture>)");
    bake();

    // The frames stand at 0, 0.25, 0.5 and 0.75 of the clip, so the box has moved 0, 10, 20 and,
    // on its way back to the first key, 10. Its rect starts at 5, less one clear pixel, which
    // makes 4, 14, 24 and 14. The option switches at its key and is not blended: 4 + 2 wide before
    // it, 8 + 2 from there on.
    const std::vector<double> expected[] = {{4, 6}, {14, 6}, {24, 10}, {14, 10}};
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(numbers("slide000" + std::to_string(frame), {"offsetX", "width"}), expected[frame]) << frame;
    // Frames 0 and 1 show the same picture at different offsets, so they share one place on the
    // page.
    EXPECT_EQ(numbers("slide0000", {"x", "y"}), numbers("slide0001", {"x", "y"}));
    EXPECT_NE(numbers("slide0001", {"x", "y"}), numbers("slide0002", {"x", "y"}));
}

TEST_F(BakerTest, FitsLetteringAndKeepsTheIdsOfTemplateCallsApart) {
    // The drawing holds a bracket followed by a quote, after url(#c, which would end a plain raw
    // string, so this one has a delimiter of its own.
    draw("game/sheet.svg", R"svg(
        <template id="cut" w=""><clipPath id="c"><rect width="{w}" height="5"/></clipPath>
          <rect width="99" height="5" clip-path="url(#c)"/></template>
        <texture name="two" width="99" height="10" density="1"><cut w="10"/><cut w="30" y="5"/></texture>
        <texture name="words" width="400" height="60" density="1">
          <lettering text="A VERY LONG LABEL" x="200" y="30" size="40" fit="100"/></texture>)svg");
    bake();
    // Both calls define a clip with the id c. Kept apart, the wider one shows 30 pixels and a
    // clear one to the right; if both used the first clip, the width would be 11.
    EXPECT_EQ(texture("two").attribute("width").as_int(), 31);
    EXPECT_NEAR(texture("words").attribute("width").as_int(), 100, 4);
}

TEST_F(BakerTest, GivesTheSameBytesAndFollowsAChangedInclude) {
    draw("game/_colors.svg", R"(<let paint="#f00"/>)");
    draw("game/sheet.svg", R"(<include href="_colors.svg"/><texture name="dot" width="32" height="32">
        <circle r="{random(1, 9, 20)}" fill="{radial(paint, #000)}"/>
        <use href="noto:palm-tree" x="16" width="16" height="16"/></texture>)");
    bake();
    const std::string first = page();
    const auto written = fs::last_write_time(_root / "out/embed/Resources.cpp");

    // Nothing is stored in this cache, so equal bytes show that even random() gives the same
    // result each time.
    bake("another cache");
    EXPECT_EQ(page(), first);

    draw("game/_colors.svg", R"(<let paint="#0f0"/>)");
    // The first cache still holds the red picture, and sheet.svg itself has not changed, so a new
    // page shows that the include counts too.
    bake();
    EXPECT_NE(page(), first);
    EXPECT_EQ(fs::last_write_time(_root / "out/embed/Resources.cpp"), written) << "nothing needs to be linked again";
}

TEST_F(BakerTest, TakesNamesThatMerelyBeginAsAClipsName) {
    draw("game/sheet.svg", R"(<texture name="Shooter" width="9" height="9"/>
        <texture name="Shooter body" width="9" height="9"/><texture name="lion_victory12" width="9" height="9"/>
        <texture name="Spin" width="9" height="9" frames="2"/><texture name="Spin_glow" width="9" height="9" frames="2"/>
        <texture name="Spinner" width="9" height="9"/>)");
    bake();
    // A frame's name is the clip's name and four digits. Digits after a clip's name would clash,
    // as b12 does beside b in the fault cases; other endings, as in Spin_glow and Spinner, do not.
    for (const char* name : {"Shooter", "Shooter body", "lion_victory12", "Spin0001", "Spin_glow0001", "Spinner"})
        EXPECT_TRUE(texture(name)) << name;
}

TEST_F(BakerTest, NamesTheFileTheLineAndTheReasonOfAFault) {
    const std::pair<std::string, const char*> cases[] = {
        {"<g>", "mismatch"},
        {R"(<circle r="{radius}"/>)", "no variable \"radius\""},
        {R"(<circle r="{1 / 0}"/>)", "no finite result"},
        {"<buton/>", "<buton> is neither"},
        {R"(<loop colour="#fff"/>)", "without end"},
        {R"(<dot colour="#fff"/>)", "no parameter \"colour\""},
        {R"(<use href="#lost"/>)", "nothing has the id \"lost\""},
        {R"(<use href="noto:no-such-prop"/>)", "no prop"},
        {R"(<key tail="rotate 5"/>)", "no such part"},
        {R"(</texture><texture name="a" width="9" height="9">)", "also drawn at"},
        {R"(</texture><texture name="b" width="3000" height="9">)", "more than 4096 pixels"},
        {R"(</texture><texture name="a01" width="9" height="9">)",
         "\"a\" would play among the frames of the clip \"a\""},
        {R"(</texture><texture name="b" width="9" height="9" frames="2"/><texture name="b12" width="9" height="9">)",
         "\"b12\" would play among the frames of the clip \"b\""},
    };
    for (const auto& [content, reason] : cases) {
        draw("game/bad.svg", R"(<template id="loop"><loop/></template><template id="dot"/>)"
                             R"(<texture name="a" width="9" height="9">)" +
                                 content + "</texture>");
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(AllOf(HasSubstr("bad.svg:2: "), HasSubstr(reason))));
    }
}

} // namespace
} // namespace vuzido::bake
