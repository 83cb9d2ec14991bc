/*
 * Lists the levels of a document as a course, and plays one of them in a fresh game. The course
 * holds pointers into the document, so the document must outlive it and its lists must keep their
 * size. play takes the document's text instead and serves it to the game as the reply to a
 * request.
 */
#include "Course.h"

#include "game/data/Constantes.h"
#include "game/data/RandomManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vuzido::autoplay {

namespace {

constexpr int HTTP_OK = 200;

} // namespace

std::vector<CourseLevel> courseOf(LevelsDocument& document) {
    std::vector<CourseLevel> course;
    for (WorldRecord& world : document.worlds) {
        const std::string name(Config::WORLDS_NAME.at(world.id));
        for (SceneRecord& scene : world.scenes) {
            for (LevelRecord& level : scene.levels) {
                course.push_back({name,
                                  fmt::format("{} {}-{}", name, scene.id + 1, level.id + 1),
                                  {.world = world.id, .scene = scene.id, .level = level.id},
                                  &level});
            }
        }
    }
    for (LevelRecord& level : document.tutorial) {
        course.push_back({"tutorial",
                          fmt::format("tutorial {}", level.id + 1),
                          {.world = LevelChoice::TUTORIAL, .level = level.id},
                          &level});
    }

    // The -1 puts the tutorial, which was added last, before a world that costs 0 stars. The sort
    // has to be stable to keep the document's order within a world.
    const auto price = [](const CourseLevel& level) {
        return level.choice.world == LevelChoice::TUTORIAL ? -1 : Constantes::STARS_TO_UNLOCK.at(level.choice.world);
    };
    std::stable_sort(course.begin(), course.end(), [&](const auto& a, const auto& b) { return price(a) < price(b); });
    return course;
}

PlayedLevel play(const CourseLevel& level, const std::string& documentText, Skill skill, int seed) {
    const auto draw = static_cast<std::uint32_t>(seed);
    GameDriver game({.seed = draw});
    // Set before the launch, so that a request made while the game starts already gets this
    // document.
    game.host().http().intercept = [&](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
        if (!request.url.starts_with(Config::XML_URL)) {
            return std::nullopt;
        }
        return ScriptedHttp::Reply{{.status = HTTP_OK, .body = documentText}};
    };
    game.launch();
    // The game always starts its deal from the same seed, but a player comes to a level anywhere in that sequence.
    RandomManager::setSeed(draw);

    LevelChoice choice = level.choice;
    choice.character = static_cast<int>(draw % Config::CHARACTERS.size());
    LevelDriver(game).open(choice);
    // The seed is widened to 64 bits and inverted, so that the player's slips start from another
    // value than the deal.
    return AutoPlayer(game, skill, ~std::uint64_t{draw}).playLevel();
}

} // namespace vuzido::autoplay
