/*
 * Turns a player's progress and record into one XML text and reads such a text back. Writing joins
 * the characters, the tutorial, the daily block and the single values in a fixed order. Reading
 * starts from a fresh Progress, places stars by the position of their elements, and has the rest
 * of the progress derived from those stars. The tags and paths on the two sides must stay in step,
 * because a number that is not found reads as 0 and raises no error.
 */
#include "game/player/ProgressionDocument.h"

#include "game/data/CommaList.h"
#include "game/data/Constantes.h"
#include "game/player/ProgressionMarkup.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace vuzido::ProgressionDocument {
namespace {

/// Shop item ids. The list is fixed, whatever a document holds.
constexpr int DAILY_PRIZES[] = {3, 6, 1, 4, 8, 9, 5};

// Writing

std::string writeCharacter(const CharacterVO& character) {
    // ProgressionMarkup asks for each world and scene of Config::WORLDS, so the character must
    // hold at least those.
    const auto starsOf = [&](int world, int scene) {
        return character.worlds.at(world).scenes.at(scene).levelsStarsToString();
    };
    return ProgressionMarkup::character(std::to_string(character.id), std::to_string(character.powerLevel), starsOf);
}

std::string writeTutorial(const TutorialProgress& tutorial) {
    std::vector<std::string> gems;
    // A flag that is not set leaves its place empty, so the commas keep the level numbers: true,
    // false, true becomes "true,,true".
    for (const bool given : tutorial.gems)
        gems.emplace_back(given ? "true" : "");
    return ProgressionMarkup::tutorial(tutorial.zone ? "true" : "false", CommaList::write(tutorial.steps),
                                       join(gems, ","));
}

std::string writeDaily(const UserVO& record) {
    // readDaily looks these values up by the same tag names. A tag renamed on one side alone would
    // make that value start again from 0.
    return fmt::format("<daily><days>{}</days><current_day>{}</current_day>"
                       "<checkin><items>{}</items><done>{}</done></checkin>"
                       "<prizes><items>{}</items><done>{}</done></prizes></daily>",
                       record.daysInARow, record.currentDay, CommaList::write(record.dailyCheckin),
                       record.dailyCheckinDone, CommaList::write(record.dailyPrizes), record.dailyPrizesDone);
}

/// Only the document of a player who has won gems has this element.
std::string writeCreditedPrizes(const std::vector<double>& ids) {
    std::vector<std::string> texts;
    for (const double id : ids)
        texts.push_back(numberToString(id));
    return ids.empty() ? "" : fmt::format("<credited_prizes>{}</credited_prizes>", join(texts, ","));
}

// Reading

std::string textAt(XmlNode parent, const char* path) {
    return Xml::text(parent.first_element_by_path(path));
}

// An absent element and text that is not a number both give 0, so a caller cannot tell them from a
// stated 0.
double numberAt(XmlNode parent, const char* path) {
    return parseNumber(textAt(parent, path)).value_or(0);
}

// Negative values become 0, so "-3" reads as 0.
int countAt(XmlNode parent, const char* path) {
    return std::max(toInt(numberAt(parent, path)), 0);
}

// The shorter of the two lists sets the limit: with "3,2" and five levels, the first two levels
// are set and the others keep what they had. Stars beyond the scene's levels are ignored.
void readScene(XmlNode element, SceneVO& scene) {
    const std::vector<std::string> stars = split(Xml::attribute(element.child("lv"), "st"), ',');
    for (std::size_t level = 0; level < std::min(stars.size(), scene.levels.size()); ++level)
        scene.levels[level].stars = std::clamp(toInt(stars[level]), 0, Constantes::MAX_STARS);
}

// Elements are paired with worlds and scenes by order alone, and their id attributes are not
// looked at. When the elements run out the walk goes on, so it relies on an absent node giving
// absent children and siblings.
void readCharacter(XmlNode element, CharacterVO& character) {
    XmlNode worldElement = element.child("wd");
    for (WorldVO& world : character.worlds) {
        XmlNode sceneElement = worldElement.child("sc");
        for (SceneVO& scene : world.scenes) {
            readScene(sceneElement, scene);
            sceneElement = sceneElement.next_sibling("sc");
        }
        worldElement = worldElement.next_sibling("wd");
    }
}

TutorialProgress readTutorial(XmlNode element) {
    // Anything but "false" means that the player is still in the zone, so a missing element reads
    // as it does for a new player.
    TutorialProgress tutorial{.zone = textAt(element, "zo") != "false"};
    // A tutorial that was left half way starts again with all its coach marks.
    if (!tutorial.zone)
        tutorial.steps = CommaList::read(textAt(element, "st"));
    for (const std::string& flag : split(textAt(element, "ge"), ','))
        tutorial.gems.push_back(!flag.empty());
    return tutorial;
}

/// An earlier build kept a purse for each character.
int readGems(XmlNode root, const std::vector<XmlNode>& characters) {
    // The sum is a double so that adding several int purses cannot overflow. A sum other than 0
    // wins over the root's amount: purses of 120 and 30 give 150, whatever the root states.
    double purses = 0;
    for (const XmlNode character : characters)
        purses += toInt(numberAt(character, "gems"));
    return toInt(purses != 0 ? purses : numberAt(root, "ge"));
}

std::vector<double> readCreditedPrizes(XmlNode root) {
    std::vector<double> ids;
    for (const std::string& text : split(textAt(root, "credited_prizes"), ',')) {
        // Text that is not a number is dropped here instead of becoming 0, which would be taken
        // for a prize id.
        if (const auto id = parseNumber(text))
            ids.push_back(*id);
    }
    return ids;
}

void readDaily(XmlNode element, UserVO& record) {
    record.daysInARow = countAt(element, "days");
    record.currentDay = countAt(element, "current_day");
    record.dailyCheckin = CommaList::read(textAt(element, "checkin/items"));
    record.dailyCheckinDone = countAt(element, "checkin/done");
    // The items that writeDaily puts under prizes are not read back.
    record.dailyPrizes.assign(std::begin(DAILY_PRIZES), std::end(DAILY_PRIZES));
    record.dailyPrizesDone = countAt(element, "prizes/done");
}

} // namespace

std::string write(const Progress& progress, const UserVO& record) {
    std::string content;
    for (const CharacterVO& character : progress.characters)
        content += writeCharacter(character);
    content += writeTutorial(progress.tutorial);
    content += writeDaily(record);
    content += fmt::format("<reference_time>{}</reference_time>", numberToString(record.referenceTime));
    content += fmt::format("<inventory>{}</inventory>", CommaList::write(record.inventory));
    content += writeCreditedPrizes(record.creditedPrizes);
    // This element stands directly under the root, while the tutorial has one of the same name
    // inside its own. Readers must therefore look it up from the right parent.
    content += ProgressionMarkup::gems(std::to_string(record.gems));
    // Stated so that two documents can be compared without reading their levels. The read function
    // does not use it, but derives from the stars themselves.
    content += fmt::format("<total_stars>{}</total_stars>", progress.totalStars());
    return ProgressionMarkup::player(content);
}

void read(XmlNode root, Progress& progress, UserVO& record) {
    const std::vector<XmlNode> characters = Xml::descendants(root, "ch");

    // Levels that the document does not cover must not keep stars from an earlier read.
    progress = Progress();
    for (std::size_t id = 0; id < std::min(characters.size(), progress.characters.size()); ++id)
        readCharacter(characters[id], progress.characters[id]);
    // Has to follow the loop above, which fills in the stars that it works from.
    progress.deriveFromStars();
    progress.tutorial = readTutorial(root.child("tt"));

    // Gets the whole list, so the purse of a character beyond those that the progress has room for
    // still counts.
    record.gems = readGems(root, characters);
    record.creditedPrizes = readCreditedPrizes(root);
    readDaily(root.child("daily"), record);
    record.referenceTime = numberAt(root, "reference_time");
    record.inventory = CommaList::read(textAt(root, "inventory"));
}

double totalStars(XmlNode root) {
    return numberAt(root, "total_stars");
}

} // namespace vuzido::ProgressionDocument
