/*
 * Formats fragments of XML from texts that the caller has already turned into strings, and keeps
 * no state. Values are escaped here, so callers pass them raw; finished markup goes through player
 * alone.
 */
#include "game/player/ProgressionMarkup.h"

#include "game/data/Config.h"
#include "platform/runtime/Xml.h"

#include <fmt/core.h>

namespace vuzido::ProgressionMarkup {

using Xml::escape;

std::string player(std::string_view content) {
    // The content is not escaped, because its tags would then turn into plain text.
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8" ?><player>{}</player>)", content);
}

std::string character(std::string_view id, std::string_view powerLevel,
                      const std::function<std::string(int, int)>& starsOf) {
    std::string text = fmt::format(R"(<ch id="{}"><pl>{}</pl>)", escape(id), escape(powerLevel));
    for (int world = 0; world < std::ssize(Config::WORLDS); ++world) {
        text += fmt::format(R"(<wd id="{}">)", world);
        // Scenes go out in index order, which matters more than their ids, since
        // ProgressionDocument reads them by position.
        for (int scene = 0; scene < std::ssize(Config::WORLDS[world].scenes); ++scene)
            text += fmt::format(R"(<sc id="{}"><lv st="{}" /></sc>)", scene, escape(starsOf(world, scene)));
        text += "</wd>";
    }
    return text + "</ch>";
}

std::string tutorial(std::string_view zone, std::string_view steps, std::string_view gems) {
    // XML allows white space before the closing bracket of an end tag, so this still parses.
    return fmt::format("<tt><zo>{}</zo><st>{}</st><ge>{}</ge></tt > ", escape(zone), escape(steps), escape(gems));
}

std::string gems(std::string_view count) {
    return fmt::format("<ge>{}</ge>", escape(count));
}

} // namespace vuzido::ProgressionMarkup
