/*
 * Gives arbitrary bytes to the game's parsers, then lets the game go on with what they made of
 * them. READERS pairs the samples of each kind of input with the function that reads it. The
 * functions here begin with freshGame, which resets the store and the levels, so that one input
 * does not colour the next. Input that a parser turns down is a normal result, while a broken
 * rule, such as saved gems that do not load again, is thrown as a logic_error.
 */
#include "soak/fuzz/Readers.h"

#include "game/board/model/DiamondGrid.h"
#include "game/board/model/Levels.h"
#include "game/data/LevelsDocument.h"
#include "game/data/Properties.h"
#include "game/data/RandomManager.h"
#include "game/data/ServerCopy.h"
#include "game/player/Connection.h"
#include "game/player/Cookie.h"
#include "game/player/User.h"
#include "game/screens/shop/Payment.h"
#include "game/shell/NativeUtils.h"
#include "platform/display/AssetManager.h"
#include "soak/BareGame.h"
#include "support/LocalBackend.h"

#include <cmath>

namespace vuzido::soak {

namespace {

using Samples = std::vector<std::string>;

constexpr char STORE[] = "devuzoVadoduz";
// Two of the levels have nothing but an id, so the corpus covers absent attributes from the start.
constexpr char SMALL_LEVELS[] =
    R"(<data><tutorial><level id="0" speed="20" type="cleaner" downSpeed="0" star1="1" star2="2" star3="3" )"
    R"(special="0,0,0,0"><data>11223344X?8RSIMNOPQ0</data></level></tutorial><worlds><world id="0"><scene id="0">)"
    R"(<level id="0" speed="9.5" type="compressor" downSpeed="4" star1="10" special="5,5,5,5"><data>1234567ABCDEFGH)"
    R"(</data></level><level id="1"/></scene><scene id="1"><level id="0"/></scene></world></worlds></data>)";
constexpr char FORMAT_1[] =
    R"(<player><character id="0"><power_level>2</power_level><world><levels stars="9,1,2,3"/></world></character>)"
    R"(<tutorial><zone>false</zone><steps>1,2</steps><gems>true,,true</gems></tutorial><gems>70</gems></player>)";

/// A game with few levels, started on a store that holds this.
BareHost& freshGame(const std::optional<std::string>& store = {}) {
    static BareHost& host = *std::make_unique<BareHost>().release(); // Statics that it uses would die before it.
    // The host is shared by all inputs, so what the last one stored must go first.
    host.stored.clear();
    if (store) {
        host.stored[STORE] = *store;
    }
    // Installed anew each time, because readLevels replaces the levels with those of its input.
    LevelsDocument::read(SMALL_LEVELS)->install();
    BareGame::start(host);
    return host;
}

// Makes the game calculate with whatever an input left in the record, and then write it out.
void winAndSave() {
    User::registerProgression(2, 100);
    User::validTutorialStep(1);
    User::tutorialsLevelGems(0);
    User::userVo().addGems(30);
    User::save();
}

// After the small levels, those of the input are installed and the progress is loaded again on top
// of them. A document that was accepted must also be readable after its own write.
void readLevels(const std::string& input) {
    freshGame();
    const auto document = LevelsDocument::read(input);
    if (!document) {
        return;
    }
    // With a fixed seed the run follows from the input alone, so an input that fails will fail
    // again.
    RandomManager::setSeed(1);
    document->install();
    User::initData();
    winAndSave();
    for (const LevelVO& level : Config::TUTORIALS_ZONE) {
        DiamondGrid grid;
        grid.build(Levels::INIT_GRID(3, level.data));
        grid.fixSupports();
        grid.writeCurrentGridToConfig();
    }
    if (!LevelsDocument::read(document->write())) {
        throw std::logic_error("the editor would save a document that cannot be read");
    }
}

// Once the properties are accepted, each item's price is also used to look up a way to pay, so
// that odd prices are not merely parsed.
void readProperties(const std::string& input) {
    freshGame();
    if (Properties::getInstance().init(input)) {
        User::initData();
        for (const ShopItemVO& item : Properties::getInstance().shopItems()) {
            Payment::roadFor(item.price);
        }
    }
}

void readProgression(const std::string& input) {
    freshGame();
    User::userVo().username = "ann";
    User::initData(ServerCopy::wrap(input));
    winAndSave();
    // Noted after the save. The second initData gets no server copy, so it must find the same
    // number in the store: 100 saved gems must load as 100.
    const int gems = User::userVo().gems;
    User::initData();
    if (User::userVo().gems != gems) {
        throw std::logic_error("what was saved does not load");
    }
}

void readAtlas(const std::string& input) {
    static const auto PAGE = std::make_shared<Bitmap>(Bitmap{256, 256});
    freshGame();
    for (const auto& [name, texture] : cutAtlas(Texture::fromBitmap(PAGE), input).value_or(NamedTextures())) {
        // One sum is enough, as an infinity or a NaN in any part of it leaves the whole not
        // finite: an infinite width times a height of 0 is NaN.
        if (!std::isfinite(texture.width() * texture.height() + texture.content().x + texture.content().y)) {
            throw std::logic_error("a texture without a size: " + name);
        }
    }
}

void readStore(const std::string& input) {
    // The input is the raw store and is in place before the game starts, so the start already
    // reads it.
    freshGame(input);
    User::deviceID();
    User::initVolume();
    User::userVo().username = "ann";
    User::initData(ServerCopy::wrap("<player/>"));
    winAndSave();
}

void readAnswer(const std::string& input) {
    BareHost& host = freshGame();
    // Every request gets the same answer. The input is copied, because the static host keeps this
    // callback after the call has returned.
    host.respond = [input](const HttpRequest&) { return HttpResponse{200, input}; };
    const Owner asking;
    const Callback requests[] = {
        [&] { Connection::quickRegister("gallant", "", asking, [] {}); },
        [&] { User::registerLocalSID("session"), User::connect(ConnectionType::Login, asking, [](bool) {}); },
        winAndSave,
        [&] { Payment::spendSocialPoints(3, 1, asking, [] {}); },
    };
    for (const Callback& request : requests) {
        request();
        // Lets the answer arrive and be handled before the next request is made.
        host.pass(50);
    }
    User::checkPrizes();
    User::getAvatarURLFromType(2);
    NativeUtils::needToUpdate(Json::parse(input).value_or(Json())["version"].text());
}

// Plays a short game and returns the progress as it was stored. The progression, store and answer
// samples are all built on it.
std::string savedProgression() {
    freshGame();
    User::userVo().username = "ann";
    User::userVo().inventory = {3, 3, 8};
    User::tutorialZoneDone(true, false);
    winAndSave();
    return Cookie::read("xml").text();
}

Samples levelSamples() {
    LevelsDocument shipped = LevelsDocument::read(BareGame::file("xml/levels.xml")).value();
    // readLevels builds grids from the tutorial zone only, so a shipped level is copied there,
    // before the worlds are cleared to keep the sample short.
    shipped.tutorial = {shipped.worlds.at(Config::worldIndex("mountain")).scenes.at(0).levels.at(0)};
    shipped.temporary.clear();
    shipped.worlds.clear();
    return {SMALL_LEVELS, shipped.write()};
}

// One texture has every optional attribute, the other only its place and size, so both forms are
// in the corpus.
Samples atlasSamples() {
    return {
        R"(<atlas image="a.png"><texture name="a" x="2" y="2" width="38" height="12" density="1.5" offsetX="10" )"
        R"(offsetY="4" frameWidth="50" frameHeight="20"/><texture name="b" x="0" y="0" width="9" height="9"/></atlas>)"};
}

Samples storeSamples() {
    // Comes before freshGame, as it plays on the same host and would otherwise wipe what is set up
    // below.
    const std::string progression = savedProgression();
    BareHost& host = freshGame();
    User::registerLocalSID("session");
    User::registerLocalBonusCode("gallant");
    User::userVo().username = "ann";
    User::initData(ServerCopy::wrap(progression));
    winAndSave();
    return {host.stored.at(STORE)};
}

// Takes real answers from a LocalBackend, with one prize of each kind in the profile, and adds two
// short ones by hand. readAnswer gives each of them to all kinds of request.
Samples answerSamples() {
    LocalBackend backend;
    const std::string sid = backend.addMember("ann@example.org", "secret");
    backend.grantPrize("ann", {.type = "gems", .prize = "300", .from = "Bob"});
    backend.grantPrize("ann", {.type = "physical", .prize = "A kite", .image = "site/prize.png"});
    const Json saved =
        backend.ask("savedata", {{"sid", sid}}, Form{{"MembersProfile", ServerCopy::wrap(savedProgression())}});
    return {backend.profile(sid).dump(), saved.dump(), backend.ask("getversion").dump(), R"({"sid":"a"})",
            R"({"error":"No"})"};
}

// The name selects the reader on the fuzzer's command line and forms its key in the tally, so it
// must be unique. The samples are functions, so the baked files are read only when a job asks for
// them.
constexpr Reader READERS[] = {
    {"levels", levelSamples, readLevels},
    {"properties", [] { return Samples{BareGame::file("xml/properties.xml")}; }, readProperties},
    {"progression",
     [] {
         return Samples{savedProgression(), FORMAT_1};
     },
     readProgression},
    {"atlas", atlasSamples, readAtlas},
    {"store", storeSamples, readStore},
    {"answers", answerSamples, readAnswer},
    {"requests", requestSamples, readRequests},
};

} // namespace

std::span<const Reader> allReaders() {
    return READERS;
}

} // namespace vuzido::soak
