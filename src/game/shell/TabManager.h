/// The keyboard order of the form on screen: Tab goes to the next field, Enter submits.
///
///     TabManager::add(_username);
///     TabManager::add(_password);
///     TabManager::addValidator(_submit, [this] { submit(); });
///     TabManager::start(*this);
///
/// The form calls clear() when it is torn down. Keys are ignored while the message box covers it.
#pragma once

#include "platform/display/DisplayObject.h"

namespace vuzido::TabManager {

void add(Ref<DisplayObject> field);
void addValidator(Ref<DisplayObject> button, Callback callback);
/// Gives the first field the focus, and follows the keys for as long as `target` lives.
void start(const Owner& target);
void clear();

} // namespace vuzido::TabManager
