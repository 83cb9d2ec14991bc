/// Finds things on the stage the way a player would: by what they show. Only what is visible counts.
#pragma once

#include "platform/display/Stage.h"

namespace vuzido::StageQuery {

/// Topmost first.
std::vector<DisplayObject*> all(const std::function<bool(DisplayObject&)>& matches);

template <class T>
std::vector<T*> all() {
    std::vector<T*> found;
    for (DisplayObject* object : all([](DisplayObject& one) { return dynamic_cast<T*>(&one) != nullptr; })) {
        found.push_back(static_cast<T*>(object));
    }
    return found;
}

/// The topmost, or null.
template <class T>
T* first() {
    const auto found = all<T>();
    return found.empty() ? nullptr : found.front();
}

/// The text fields whose text contains `part`.
std::vector<DisplayObject*> texts(std::string_view part);

} // namespace vuzido::StageQuery
