/// The canvas, the hidden input element that stands behind text controls, and the page around them.
#pragma once

#include "platform/runtime/host/PageBridge.h"
#include "platform/runtime/host/Window.h"

namespace vuzido {

// Serves as both the program's window and the bridge through which the logger reaches the page.
class WebWindow final : public Window, public PageBridge {
public:
    bool bindGraphics() override;
    void setCursor(Cursor cursor) override;
    void showTextEntry(const TextEntry& entry) override;
    void hideTextEntry() override;
    std::string clipboard() override;
    void setClipboard(std::string_view text) override;
    void showModal(const std::string& title, const std::string& message) override;
    void openBrowser(const std::string& address, std::function<void()> onFailure) override;

    std::string address() override;
    // `method` is a console method name: log, debug, info, warn or error. Firebug passes fatal
    // messages as error.
    void console(std::string_view method, std::string_view text) override;
    void alert(std::string_view text) override;
    // `color` is a "#RRGGBB" string, which PopLogger picks from its table by level.
    void writeToPopUp(std::string_view text, std::string_view color) override;
    void askBeforeLeaving(bool ask) override;
    void keepSession(std::string_view sid) override;
};

} // namespace vuzido
