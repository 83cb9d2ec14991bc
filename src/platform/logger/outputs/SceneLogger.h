/// Shows messages in a panel that floats over the program. It takes them from the first show() on.
#pragma once

#include "platform/logger/LogOutput.h"

#include <string_view>

namespace vuzido {

class LogPanel;
class Sprite;

class SceneLogger final : public LogOutput<SceneLogger> {
public:
    static void write(LogLevel level, const Json& message, LogSource source);

    /// Puts the panel on top of the parent's children. A closed panel shows only its header.
    static void show(Sprite& parent, double x = 0, double y = 0, bool opened = true);
    /// The panel keeps its rows, and goes on taking new ones.
    static void hide();
    static void setTitle(std::string_view title);

    /// Null until the panel is first shown or given a title.
    static LogPanel* content();
};

} // namespace vuzido
