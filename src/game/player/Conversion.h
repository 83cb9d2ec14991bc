#pragma once

/// Brings a progression document of format 1, from the days when a world was a single list of levels, up to format 2.

#include "platform/runtime/Xml.h"

#include <optional>
#include <string>

namespace vuzido::Conversion {

inline constexpr int GAME_VERSION = 2;

/// The text of the document in format 2; nothing when it is in that format already.
std::optional<std::string> progression(XmlNode xml);
/// Nothing for any version but 1.
std::optional<std::string> convert(int playerVersion, XmlNode xml);
int detectVersion(XmlNode progressionXML);

} // namespace vuzido::Conversion
