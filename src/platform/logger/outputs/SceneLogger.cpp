/*
 * Routes log messages to the one LogPanel that the runtime keeps as a service. show() and
 * setTitle() obtain it through service(), while write() and hide() only look it up through
 * content() and do nothing when it is missing.
 */
#include "platform/logger/outputs/SceneLogger.h"

#include "platform/logger/LogText.h"
#include "platform/logger/outputs/LogPanel.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

void SceneLogger::write(LogLevel level, const Json& message, LogSource source) {
    // A message that comes before the panel exists is dropped, not queued.
    if (LogPanel* panel = content()) {
        panel->addRow(level, messageText(message), source ? qualifiedClassName(*source) : "");
    }
}

void SceneLogger::show(Sprite& parent, double x, double y, bool opened) {
    const auto panel = parent.addChild(share(Runtime::service<LogPanel>()));
    panel->setPosition(x, y);
    panel->setOpened(opened);
}

void SceneLogger::hide() {
    if (LogPanel* panel = content()) {
        panel->removeFromParent();
    }
}

void SceneLogger::setTitle(std::string_view title) {
    Runtime::service<LogPanel>().setTitle(title);
}

LogPanel* SceneLogger::content() {
    return Runtime::findService<LogPanel>();
}

} // namespace vuzido
