/*
 * Turns a topic into the finished texts for sharing. The topic's screen picks a row of wordings,
 * and the placeholders in it are filled from the topic, the current world and the reward
 * constants. All of the texts are made on every call, including those that the caller does not
 * use.
 */
#include "game/screens/common/sharing/ShareTexts.h"

#include "game/data/ConstantesWorlds.h"
#include "game/data/Rewards.h"
#include "game/player/User.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>
#include <optional>

namespace vuzido {
namespace {

// A row that stops after its sentence leaves `quickPost` without a value, and about() then takes
// the tweet in its place. The views point to string literals, so they stay valid for the whole
// run.
struct Wording {
    std::string_view title;
    std::string_view tweet;
    std::string_view sentence;
    /// Where it is not the tweet.
    std::optional<std::string_view> quickPost;
};

/// In the order of `ShareScreen`.
constexpr Wording WORDINGS[] = {
    {"IS PLAYING VUZIDO GALLANT!",
     "So #excited and #happy! Just playing @DevuzoVadoduz right now ! #playandwin #vuzidogallant",
     "I'm playing Vuzido Gallant right now and I'm loving it! Please join me in playing this game!", ""},
    {"JUST WON 3 STARS!",
     "Awesome! I just won 3 stars and 30 gems on @DevuzoVadoduz {world} Island. #vuzidogallant #bubblelicious",
     "I won 3 stars and 30 gems on Vuzido Gallant, {world} Island. Join now and defeat the evil sorcerer together!"},
    {"WON A TREASURE CHEST OF GEMS!",
     "So #excited and #happy! I just won a #treasurechest of gems on @DevuzoVadoduz #playandwin #vuzidogallant",
     "I just won an awesome treasure chest of gems on Vuzido Gallant! Join now and play Vuzido Gallant with me!",
     "So #exited and #happy! I just won a #treasurechest of gems on @DevuzoVadoduz #playandwin #vuzidogallant"},
    {"WON THE PRIZE '{name}'!", "So #exited and #happy! I just won an #{name} on #vuzidogallant",
     "I won an #{name} on Vuzido Gallant. Join now and play Vuzido Gallant!"},
    {"WON A MATCHING PRIZE!",
     "Amazing! Just won a matching prize of {points} social points on @DevuzoVadoduz #excited #vuzidogallant "
     "#playandwin",
     "I just won a Treasure Chest of Gems as a matching prize on Vuzido Gallant! Join now and play Vuzido Gallant "
     "with me and you could win matching prizes too!"},
    {"POWER BUBBLE UPGRADED!", "Yay! My #{name} upgraded to Level {level} on @DevuzoVadoduz #funstuff #vuzidogallant",
     "My {name} upgraded to Level {level} on Vuzido Gallant. Join now and play Vuzido Gallant with me!"},
    {"EARNED 250 GEMS!",
     "Just completed my registration on @DevuzoVadoduz and got a gift of {gems} gems for doing so. "
     "#letthegamesbegin #vuzidogallant",
     "I earned {gems} Gems for completing the Vuzido Gallant registration. Register for Vuzido Gallant and win "
     "{gems} Gems for doing so."},
};

std::string_view currentWorldName() {
    const auto world = static_cast<std::size_t>(User::currentWorld());
    // A number past the last name gives an empty one. A negative number turns into a huge index in
    // the cast and ends up the same way.
    return world < ConstantesWorlds::NAMES.size() ? ConstantesWorlds::NAMES[world] : "";
}

} // namespace

ShareTexts ShareTexts::about(const ShareTopic& topic) {
    const auto fill = [&topic](std::string_view wording) {
        // Every wording is offered all five arguments, and fmt ignores those it does not mention.
        // A runtime format is not checked at compile time: a placeholder with any other name
        // throws when the text is made, and a literal brace has to be doubled. With the name
        // "Fire" and level 3, "My {name} upgraded to Level {level}" becomes "My Fire upgraded to
        // Level 3".
        return fmt::format(fmt::runtime(wording), fmt::arg("name", topic.name), fmt::arg("level", topic.powerLevel),
                           fmt::arg("world", currentWorldName()), fmt::arg("points", Rewards::FINISH_SCENE_SP),
                           fmt::arg("gems", Rewards::REGISTER_GEMS));
    };
    // The value of the screen is the row number, so a new ShareScreen value needs its row at the
    // same place in the table.
    const Wording& wording = WORDINGS[static_cast<std::size_t>(topic.screen)];
    // "Anna" gives "ANNA JUST WON 3 STARS!". The first name is joined on after formatting, so a
    // brace in it is never read as a placeholder.
    return {.title = toUpper(User::userVo().firstname) + ' ' + fill(wording.title),
            .tweet = fill(wording.tweet),
            .sentence = fill(wording.sentence),
            .quickPost = fill(wording.quickPost.value_or(wording.tweet))};
}

} // namespace vuzido
