#include "driver/GameDriver.h"
#include "driver/LevelDriver.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/GenericPopup.h"
#include "game/shell/PopManager.h"
#include "game/shell/ST.h"
#include "platform/display/controls/TextInput.h"
#include "platform/display/text/Fonts.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Strings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vuzido {
namespace {

/// A player's name in each of the common scripts, one of sixty characters, a member's first and last of sixty each, an
/// accent typed apart, and pictographs joined into a family; one unbroken word of a hundred letters, Latin or Chinese,
/// a keycap, brackets read from the right, and overrides that another server left in, closed or open.
const std::string NAMES[] = {"Ελένη Παπαδοπούλου",
                             "Дмитрий Иванов",
                             "محمد علي",
                             "דוד כהן",
                             "प्रिया शर्मा",
                             "สมชาย ใจดี",
                             "王小明",
                             "山田 花子",
                             "김민준",
                             "Zoë 😀🎉",
                             "Maria-Magdalena Josephine Alexandrina Kowalczyk-Abernathy Jr",
                             "Maria-Magdalena Josephine Alexandrina Kowalczyk-Abernathy Jr "
                             "Maria-Magdalena Josephine Alexandrina Kowalczyk-Abernathy Jr",
                             "Zoe\u0308 \u0639\u0644\u064A \U0001F468\u200D\U0001F469\u200D\U0001F467",
                             std::string(100, 'W'),
                             [] {
                                 std::string word;
                                 for (int i = 0; i < 100; ++i) {
                                     word += "\u738B";
                                 }
                                 return word;
                             }(),
                             "Bo 1\uFE0F\u20E3",
                             "\u0639\u0644\u064A (42)",
                             "ann\u202Enimda\u202C",
                             "ann\u202Enimda"};

/// How to come to a screen that shows a name, and how to show it there.
struct Screen {
    const char* name;
    std::function<void(GameDriver&)> arrive;
    std::function<void(GameDriver&, const std::string& name)> show;
};

void launch(GameDriver& game) {
    game.launch();
}

void openLevel(GameDriver& game) {
    LevelDriver(game).open({.level = 2});
}

/// Opens the popup again for each name.
template <class Params = ScreenParams>
auto popup(const char* id, Params params = {}) {
    return [id, params](GameDriver& game, const std::string&) {
        PopManager::getInstance().close(false);
        PopManager::getInstance().open(id, params);
        game.pass(1500);
    };
}

auto prize(const char* type) {
    return [type](GameDriver& game, const std::string& name) {
        popup(type == std::string_view(PrizeVO::GEMS) ? Pops::PRIZE : Pops::PHYSICAL_PRIZE,
              PrizeParams{{.prize = "300", .type = type, .from = name}, true})(game, name);
    };
}

void buyTreasure(GameDriver& game, const std::string& name) {
    User::userVo().gems = 170;
    popup(Pops::SHOP, ShopParams{.reinit = true})(game, name);
    game.tapPicture("Buy_Bow_Button", 5);
    game.pass(3000);
}

void typeInRegistration(GameDriver& game, const std::string& name) {
    popup(Pops::REGISTER, AccountParams{})(game, name);
    game.tap(*StageQuery::all([](DisplayObject& one) { return one.name == "firstname"; }).at(0));
    game.host().key({.keyCode = 'A', .control = true});
    game.host().type(name);
}

void askToLogOut(GameDriver& game, const std::string& name) {
    GenericPopup::getInstance().dispose();
    User::userVo().username = User::userVo().email = name;
    User::disconnect();
    game.pass(500);
}

const Screen SCREENS[] = {
    {"prize", launch, prize(PrizeVO::GEMS)},
    {"physical prize", launch, prize(PrizeVO::PHYSICAL)},
    {"gift", launch, popup(Pops::GIFT)},
    {"purchase", launch, buyTreasure},
    {"result", openLevel, popup(Pops::RESULT, ResultParams{.win = true, .gemsWon = 30})},
    {"matching prizes", openLevel, popup(Pops::MATCHING_PRIZES)},
    {"bubble upgrade", openLevel, popup(Pops::BUBBLE_UPGRADE)},
    {"registration", launch, typeInRegistration},
    {"log-out", launch, askToLogOut},
};

/// An input shows its text through a window that follows the caret.
bool insideAnInput(const DisplayObject& object) {
    for (const DisplayObject* above = object.parent(); above; above = above->parent()) {
        if (dynamic_cast<const TextInput*>(above)) {
            return true;
        }
    }
    return false;
}

/// A name from outside stands between these; inside them, its own ellipsis is no fault.
constexpr char32_t ISOLATE = 0x2068, ISOLATE_END = 0x2069, ELLIPSIS = 0x2026;

/// The game's own words that an ellipsis cut, or that a name turned around: on a line that reads from the left, they
/// must stand in the order in which they were written.
void ownWordsFaults(const TextLayout& layout, bool edited, std::vector<std::string>& faults) {
    const auto& glyphs = layout.glyphs();
    int inName = 0;
    for (const TextLayout::Line& line : layout.lines()) {
        double before = -1;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const char32_t character = glyphs[i].character;
            inName += character == ISOLATE ? 1 : character == ISOLATE_END && inName > 0 ? -1 : 0;
            if (inName > 0) {
                continue;
            }
            if (character == ELLIPSIS) {
                faults.push_back("the text's own words cut");
            }
            if (!edited && glyphs[i].inked()) {
                if (glyphs[i].x < before) {
                    faults.push_back("its own words out of order on line " +
                                     std::to_string(&line - &layout.lines()[0] + 1));
                }
                before = glyphs[i].x;
            }
        }
    }
}

/// What a player would find wrong with a shown text that holds the name.
std::vector<std::string> faultsOf(const TextField& field) {
    std::vector<std::string> faults;
    const TextLayout& layout = field.layout();
    const auto& glyphs = layout.glyphs();
    ownWordsFaults(layout, insideAnInput(field), faults);
    for (const TextLayout::Glyph& glyph : glyphs) {
        if (glyph.font && glyph.character != U'?' && glyph.index == glyph.font->glyphOf(U'?')) {
            faults.push_back("a question mark in place of " + encodeUtf8(std::u32string(1, glyph.character)));
        }
    }
    for (std::size_t i = 0; i + 1 < layout.lines().size(); ++i) {
        const char32_t last = glyphs.at(layout.lines()[i].end - 1).character;
        if (last != U' ' && last != U'\n' && last != U'-') {
            faults.push_back("a word broken at the end of line " + std::to_string(i + 1));
        }
    }
    const Rect shown = field.globalTransform().apply(layout.bounds());
    const Rect screen = ST::screen();
    if (!insideAnInput(field) && (shown.x < screen.x - 1 || shown.right() > screen.right() + 1)) {
        faults.push_back("beyond the screen's edge");
    }
    const Rect frame = layout.frame();
    const Rect taken = layout.bounds();
    if (field.format().shrinkToFit && (taken.x < frame.x - 1 || taken.right() > frame.right() + 1)) {
        faults.push_back("wider than its box");
    }
    if (layout.size() < field.format().size / 2 - 1e-6) {
        faults.push_back(fmt::format("shrunk to {:.1f} of {:.1f}", layout.size(), field.format().size));
    }
    return faults;
}

/// On the three shapes of screen.
class Names : public testing::TestWithParam<DeviceFacts> {};

INSTANTIATE_TEST_SUITE_P(Screens, Names,
                         testing::Values(HeadlessHost::desktop(), HeadlessHost::desktop(600, 800),
                                         HeadlessHost::iPhone()));

TEST_P(Names, EveryScriptAndALongNameShowWholeAndInPlaceWhereverANameShows) {
    for (const Screen& screen : SCREENS) {
        GameDriver game{{.device = GetParam(), .player = Player::Member}};
        screen.arrive(game);
        for (const std::string& name : NAMES) {
            // The player, the referrer and the friend who won all bear it.
            UserVO& player = User::userVo();
            player.firstname = player.fullName = player.refererName = player.refererFirstName = name;
            screen.show(game, name);

            const std::string start = encodeUtf8(decodeUtf8(name).substr(0, 2));
            int shown = 0;
            for (TextField* field : StageQuery::all<TextField>()) {
                if (contains(field->text(), start) || contains(field->text(), toUpper(start))) {
                    ++shown;
                    for (const std::string& fault : faultsOf(*field)) {
                        ADD_FAILURE() << screen.name << ", " << name << ": " << fault << " in \"" << field->text()
                                      << '"';
                    }
                }
            }
            EXPECT_GT(shown, 0) << screen.name << ", " << name;
            if (const char* folder = std::getenv("NAMES_PICTURES")) {
                game.host().window().renders = true;
                game.host().savePng(
                    fmt::format("{}/{}-{}-{}.png", folder, screen.name, GetParam().screenWidth, &name - NAMES));
            }
        }
    }
}

/// The dialog's message shrinks to fit its widest line, so an address narrower than that line is never cut.
TEST(LogOut, AnAddressNarrowerThanTheMessageShowsWhole) {
    GameDriver game{{.player = Player::Member}};
    game.launch();
    askToLogOut(game, "annnimda@example.org");
    EXPECT_TRUE(game.showsText("Email: \u2068annnimda@example.org\u2069"));
}

} // namespace
} // namespace vuzido
