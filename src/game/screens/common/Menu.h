/// What the pages of the menu share: the title screen, the characters, the guide and the world map.
#pragma once

#include "game/data/Colors.h"
#include "game/shell/Layout.h"
#include "platform/runtime/Tween.h"

namespace vuzido::Menu {

void playClick();

/// One of the menu's full-screen pictures, such as "title_background".
void addBackdrop(Sprite& page, std::string_view name);
/// In the top left corner. It clicks before it calls `onBack`.
Ref<Button> addBackButton(Sprite& page, Callback onBack);

/// Hides the object for `delay` seconds, then springs it from `startScale` to the scale that it has now.
Tween& springIn(DisplayObject& object, double delay, double startScale);

/// These two are for use inside a container that is already scaled.
Ref<Image> addPicture(Sprite& parent, std::string_view name, Point center, double scale = 1);
TextFormat outlined(double size, Rgb color = WHITE, Rgb line = Colors::DARK_BLUE);

} // namespace vuzido::Menu
