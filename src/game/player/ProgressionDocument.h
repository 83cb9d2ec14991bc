#pragma once

/// The progression document, format 2: the one text in which a player's progress is stored and sent.
/// Stars are placed by position, so a document written for other levels still reads. Whatever is missing or
/// damaged reads as a new player's.

#include "game/data/UserVO.h"
#include "game/player/Progress.h"
#include "platform/runtime/Xml.h"

#include <string>

namespace vuzido::ProgressionDocument {

std::string write(const Progress& progress, const UserVO& record);

/// Replaces the progress and, in the record, the gems, the inventory, the daily block and the reference time.
void read(XmlNode root, Progress& progress, UserVO& record);

/// The star total that the document states; 0 when it states none.
double totalStars(XmlNode root);

} // namespace vuzido::ProgressionDocument
