#pragma once

/// A dialogue shown before a level, line by line.

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vuzido {

struct SpeechVO final {
    /// 0 to 3 are the playable characters, 4 is the sorcerer.
    int character = 0;
    std::string speech;
};

struct CutSceneVO final {
    std::vector<SpeechVO> speech;
    /// Who speaks to the player's character.
    int interlocutor = 0;

    /// Reads a `cut_scene` element.
    static CutSceneVO read(const pugi::xml_node& element);
    /// The `cut_scene` element that `read` reads back.
    std::string xml() const;
};

} // namespace vuzido
