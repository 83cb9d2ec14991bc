/// A name that comes from outside the game (a player's, a friend's, a member's), made ready to stand in one of the
/// game's sentences. Whatever the name holds, the sentence keeps its words and its order:
///
///     const std::string friendName = outsideName(prize.from, format, 500, "Your friend  Won a Prize of");
///     card.line(y, "Your friend " + friendName + " Won a Prize of\n300 Gems", format);
///
/// The name stands in an isolate of its own (FSI ... PDI), so that its direction never turns the words around it, and
/// it loses the embeddings, overrides and isolates that it brings, which could turn them too or end its isolate early.
/// Given a width, it is shortened to its own ellipsis where it would leave the other words of its line (`beside`)
/// less than their room at the format's size: the sentence, not the name, is what must show whole.
#pragma once

#include "platform/display/text/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace vuzido {

/// Isolated and stripped, for a name that has a line of its own, which shrinks and ends in an ellipsis by itself.
std::string outsideName(std::string_view name);
/// Also shortened to `width` less the room of `beside`, both at the format's size.
std::string outsideName(std::string_view name, const TextFormat& format, double width, std::string_view beside = {});

} // namespace vuzido
