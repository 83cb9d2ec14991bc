#pragma once

/// A development aid that lists the objects still alive, to find what a screen left behind.
/// It holds no object, and does nothing unless `Debug::CHECK_MEMORY_LEAK` is set.
///
///     MemoryTracker::track(*this, "Island");       // an Owner, also from its constructor
///     MemoryTracker::track(bubble, "CoreBubble");  // anything in a shared pointer

#include "platform/runtime/Owner.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vuzido::MemoryTracker {

/// There is no check before the program has a stage.
void setStage(const Owner& stage);
/// Hands every report line, with its line break, to a text field as well, for as long as the field lives.
void setDebugTextField(const Owner& field, std::function<void(const std::string& line)> append);

/// Tracking an object again replaces its label.
void track(const Owner& object, std::string_view label);
void track(const std::shared_ptr<const void>& object, std::string_view label);

/// Waits until everything that was let go has been destroyed, then reports the rest on the debug output.
void gcAndCheck();

} // namespace vuzido::MemoryTracker
