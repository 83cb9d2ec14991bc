/// The web page around the program. Every text is handed over as data, never as script.
#pragma once

#include <string>
#include <string_view>

namespace vuzido {

class PageBridge {
public:
    virtual ~PageBridge() = default;

    virtual std::string address() = 0;
    /// `method` is one of the console's: "log", "debug", "info", "warn", "error".
    virtual void console(std::string_view method, std::string_view text) = 0;
    virtual void alert(std::string_view text) = 0;
    /// Appends a line in a CSS colour to the log's pop-up window, opening it first if need be.
    virtual void writeToPopUp(std::string_view text, std::string_view color) = 0;
    /// While it is asked to, the browser asks the person before the page is closed, reloaded or left.
    virtual void askBeforeLeaving(bool /*ask*/) {}
    /// The session that the program has moved to, for the page to hand in again at the next start.
    virtual void keepSession(std::string_view /*sid*/) {}
};

} // namespace vuzido
