/// A resizable SDL window with an OpenGL ES 3 context.
#pragma once

#include "platform/hosts/desktop/Opener.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/host/Picture.h"
#include "platform/runtime/host/Window.h"

#include <SDL.h>
#include <array>

namespace vuzido {

class DesktopWindow final : public Window {
public:
    /// Opens as large as the stage, or smaller to fit the screen. Throws one readable line when it cannot open.
    DesktopWindow(const std::string& title, PictureSize stage);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() override = default;

    void setIcon(Bitmap icon);

    bool bindGraphics() override;
    void setCursor(Cursor cursor) override;
    void showTextEntry(const TextEntry& entry) override;
    void hideTextEntry() override;
    std::string clipboard() override;
    void setClipboard(std::string_view text) override;
    void showModal(const std::string& title, const std::string& message) override;
    bool quitRequested() override;
    /// Takes the window off the screen at once, while the program ends behind it.
    void hide();
    /// Hands the address to the desktop's opener (Opener.h).
    void openBrowser(const std::string& address, std::function<void()> onFailure) override;
    /// Reaps the openers that have ended, and reports those that failed.
    void pollOpeners() { _opener.poll(); }

    /// In device pixels, of which a high-density screen has several to each of the window's own.
    PictureSize surfaceSize() const;
    Point toSurface(Point inWindow) const;
    Point size() const;

    /// Shows what was drawn, in time with the display.
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    PictureSize _stage;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    std::array<Handle<SDL_Cursor, SDL_FreeCursor>, 3> _cursors;
    Opener _opener;
};

} // namespace vuzido
