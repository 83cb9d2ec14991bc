/*
 * Converts a cut scene between its markup and its in-memory lines. `read` keeps the speeches in
 * document order, and `xml` writes the speakers and texts back but not `interlocutor`, which the
 * next `read` works out again.
 */
#include "game/data/CutSceneVO.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <fmt/core.h>

namespace vuzido {

CutSceneVO CutSceneVO::read(const XmlNode& element) {
    CutSceneVO cutScene;
    for (const XmlNode line : Xml::descendants(element, "speech")) {
        const int speaker = Xml::integer(line, "character");
        cutScene.speech.push_back({speaker, line.text().get()});
        // The last speaker other than 0 wins: speakers 0, 2, 0, 4 give 4.
        if (speaker != 0)
            cutScene.interlocutor = speaker;
    }
    return cutScene;
}

std::string CutSceneVO::xml() const {
    std::string text = "<cut_scene>";
    for (const SpeechVO& line : speech) {
        // Outside attributes the document leaves quotation marks as they are.
        const std::string escaped = replaceAll(Xml::escape(line.speech), "&quot;", "\"");
        text += fmt::format(R"(<speech character="{}">{}</speech>)", line.character, escaped);
    }
    return text + "</cut_scene>";
}

} // namespace vuzido
