/*
 * Passes window requests on to the page: the drawing surface, the text field, the clipboard,
 * dialogs and navigation. The methods keep nothing themselves; each looks up its service or
 * browser global anew and calls it before returning.
 */
#include "platform/hosts/web/WebWindow.h"

#include "platform/display/Stage.h"
#include "platform/hosts/web/Script.h"

#include <array>

namespace vuzido {

namespace {

/// In the order of Cursor.
constexpr std::array CURSOR_NAMES{"default", "pointer", "text"};

// Built field by field, as Rect is not among the records that RunInPage.cpp registers with embind.
Script scriptOf(const Rect& rect) {
    Script record = Script::object();
    record.set("x", rect.x);
    record.set("y", rect.y);
    record.set("width", rect.width);
    record.set("height", rect.height);
    return record;
}

} // namespace

bool WebWindow::bindGraphics() {
    // False makes runFrame skip rendering for this frame, after the engine has already advanced.
    return pageService("surface").call<bool>("usable");
}

void WebWindow::setCursor(Cursor cursor) {
    // The cursor's value is used as an unchecked index, so CURSOR_NAMES needs an entry for each
    // Cursor.
    pageService("surface").call<void>("setCursor", Script(CURSOR_NAMES[static_cast<std::size_t>(cursor)]));
}

void WebWindow::showTextEntry(const TextEntry& entry) {
    const Script field = pageService("textEntry");
    field.call<void>("show", entry.state.text, entry.state.anchor, entry.state.caret, entry.masked, entry.multiline);
    field.call<void>("place", scriptOf(entry.area), scriptOf(Stage::getInstance().area()));
}

void WebWindow::hideTextEntry() {
    pageService("textEntry").call<void>("hide");
}

std::string WebWindow::clipboard() {
    // Reads the text that the page service holds at this moment, so the caller has nothing to wait
    // for.
    return pageService("page")["clipboard"].as<std::string>();
}

void WebWindow::setClipboard(std::string_view text) {
    pageService("page").call<void>("copy", std::string(text));
}

void WebWindow::showModal(const std::string& title, const std::string& message) {
    // A browser alert takes a single text, so the title goes on top, then a blank line, then the
    // message.
    alert(title + "\n\n" + message);
}

void WebWindow::openBrowser(const std::string& address, std::function<void()> /*onFailure*/) {
    // The page is itself in a browser, which opens the address or shows its own notice of a blocked window.
    pageService("page").call<void>("open", address);
}

std::string WebWindow::address() {
    return Script::global("location")["href"].as<std::string>();
}

void WebWindow::console(std::string_view method, std::string_view text) {
    // `method` picks the console function by name, such as "warn"; a name that the console lacks
    // leaves nothing to call and fails.
    Script::global("console")[std::string(method)](std::string(text));
}

void WebWindow::alert(std::string_view text) {
    // The browser holds the program here until the box is closed, so no frame runs meanwhile.
    Script::global("window").call<void>("alert", std::string(text));
}

void WebWindow::askBeforeLeaving(bool ask) {
    pageService("page").call<void>("askBeforeLeaving", ask);
}

void WebWindow::keepSession(std::string_view sid) {
    pageService("page").call<void>("keepSession", std::string(sid));
}

void WebWindow::writeToPopUp(std::string_view text, std::string_view color) {
    pageService("page").call<void>("writeToPopUp", std::string(text), std::string(color));
}

} // namespace vuzido
