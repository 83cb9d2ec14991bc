/*
 * Rewrites a progression document of the old format by reading its stars, power levels, tutorial
 * and gems, and handing them to `ProgressionMarkup` for the new text. `progression` detects the
 * version and passes it to `convert`, which asks `sceneStars` for the stars of each scene. The
 * source document is only read.
 */
#include "game/player/Conversion.h"

#include "game/data/Config.h"
#include "game/player/ProgressionMarkup.h"
#include "platform/runtime/Strings.h"

namespace vuzido::Conversion {
namespace {

constexpr int FIRST_VERSION = 1;

/// The old list of a world becomes its first scene, without its first entry.
std::string sceneStars(XmlNode character, int world, int scene) {
    // Later scenes did not exist in the old list, so they start with a zero for each level: three
    // levels give "0,0,0".
    if (scene > 0)
        return join(std::vector<std::string>(Config::WORLDS[world].scenes[scene].levels.size(), "0"), ",");

    // Worlds are matched by their order in the document, not by an id.
    XmlNode element = character.child("world");
    for (int skipped = 0; skipped < world; ++skipped)
        element = element.next_sibling("world");
    const std::string stars = Xml::attribute(element.child("levels"), "stars");
    const auto firstComma = stars.find(',');
    // The list "5,3,2" becomes "3,2". A list without a comma holds nothing but the dropped first
    // entry and gives an empty text.
    return firstComma == std::string::npos ? "" : stars.substr(firstComma + 1);
}

} // namespace

std::optional<std::string> progression(XmlNode xml) {
    return convert(detectVersion(xml), xml);
}

std::optional<std::string> convert(int playerVersion, XmlNode xml) {
    if (playerVersion != FIRST_VERSION)
        return std::nullopt;

    std::vector<XmlNode> characters = Xml::descendants(xml, "character");
    // One character is written for each that the game knows: missing ones are filled up with empty
    // nodes, and surplus ones are dropped.
    characters.resize(Config::CHARACTERS.size());

    std::string content;
    for (const XmlNode character : characters) {
        content +=
            ProgressionMarkup::character(Xml::attribute(character, "id"), Xml::text(character.child("power_level")),
                                         [&](int world, int scene) { return sceneStars(character, world, scene); });
    }
    const XmlNode tutorial = xml.child("tutorial");
    content += ProgressionMarkup::tutorial(Xml::text(tutorial.child("zone")), Xml::text(tutorial.child("steps")),
                                           Xml::text(tutorial.child("gems")));
    content += ProgressionMarkup::gems(Xml::text(xml.child("gems")));
    return ProgressionMarkup::player(content);
}

// A single `sc` element anywhere marks the new format. A document without one counts as version 1,
// even if it holds no characters at all.
int detectVersion(XmlNode progressionXML) {
    return Xml::descendants(progressionXML, "sc").empty() ? FIRST_VERSION : GAME_VERSION;
}

} // namespace vuzido::Conversion
