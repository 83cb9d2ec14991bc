/*
 * Wraps an SDL window with an OpenGL ES 3 context, along with its cursors, clipboard, text entry
 * and message boxes. Video must come up first, since it sets the hints and context attributes that
 * the window and the context are created with. Two units meet here: the window's own size, used
 * for events and text entry, and the drawable size in pixels, used for rendering; toSurface leads
 * from the first to the second.
 */
#include "platform/hosts/desktop/DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vuzido {

namespace {

/// Leaves room for the title bar, which the usable area of a screen does not allow for.
constexpr int FRAME_ALLOWANCE = 56;
constexpr int MIN_SIDE = 240;
/// In the order of Cursor.
constexpr std::array CURSOR_SHAPES{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};

// SDL_GetError holds the latest failure, so this has to follow the tested call directly.
void require(bool done, const std::string& what) {
    if (!done) {
        throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
    }
}

SDL_Rect rounded(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

SDL_Rect openingSize(PictureSize stage) {
    // Stays as it is when the screen cannot be measured, and then the whole stage fits, because
    // the allowance is added here and taken off again below.
    SDL_Rect screen{0, 0, stage.width, stage.height + FRAME_ALLOWANCE};
    SDL_GetDisplayUsableBounds(0, &screen);
    // A stage of 640 by 1136 on a usable area of 1920 by 1040 gets a room of 640 by 984, and the
    // stage is then fitted into that.
    const Rect room{0, 0, 1.0 * std::min(stage.width, screen.w),
                    1.0 * std::min(stage.height, screen.h - FRAME_ALLOWANCE)};
    return rounded(room.fitting(stage.width, stage.height));
}

} // namespace

DesktopWindow::Video::Video() {
    // SDL reads hints when the feature in question starts, so they are set before the video
    // subsystem. This one lets the screen saver run, which SDL otherwise holds back.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the program.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would repeat each touch as a mouse event, and DesktopInput, which handles
    // fingers itself, would report it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach a display");
    // These attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr color : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(color, 8);
    }
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const std::string& title, PictureSize stage) : _stage(stage) {
    const SDL_Rect size = openingSize(stage);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(_window != nullptr, "open a window");
    SDL_SetWindowMinimumSize(_window.get(), MIN_SIDE, MIN_SIDE);

    _context.reset(SDL_GL_CreateContext(_window.get()));
    require(_context != nullptr, "start OpenGL ES 3");
    // Asks for swaps in step with the display, which paces the host's loop while it draws.
    SDL_GL_SetSwapInterval(1);

    for (std::size_t i = 0; i < _cursors.size(); ++i) {
        _cursors[i].reset(SDL_CreateSystemCursor(CURSOR_SHAPES[i]));
    }
    // SDL turns text input on by itself when video starts on a desktop. It stays off until
    // showTextEntry asks for it.
    SDL_StopTextInput();
}

void DesktopWindow::setIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels. The icon is taken by value and outlives the
    // surface, and SDL makes its own copy for the window.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

bool DesktopWindow::bindGraphics() {
    return SDL_GL_MakeCurrent(_window.get(), _context.get()) == 0;
}

void DesktopWindow::setCursor(Cursor cursor) {
    SDL_SetCursor(_cursors[static_cast<std::size_t>(cursor)].get());
}

void DesktopWindow::showTextEntry(const TextEntry& entry) {
    // An input method lists its candidates beside this rectangle.
    const Rect shown = Rect::spanning({}, size()).fitting(_stage.width, _stage.height);
    // The entry's area is in stage units, while SDL wants window units. A stage 640 wide shown 320
    // wide gives 0.5, so a field 100 wide becomes 50, moved by the stage's offset in the window.
    const double scale = shown.width / _stage.width;
    const SDL_Rect area = rounded(Matrix{scale, 0, 0, scale, shown.x, shown.y}.apply(entry.area));
    SDL_SetTextInputRect(&area);
    // The rectangle is updated on each call, but input is started only once, so a moving field
    // does not restart it.
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    }
}

void DesktopWindow::hideTextEntry() {
    SDL_StopTextInput();
}

std::string DesktopWindow::clipboard() {
    // SDL allocates the text, so the handle returns it through SDL_free after the copy is made.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopWindow::setClipboard(std::string_view text) {
    // A string_view need not end in a zero byte, which SDL relies on, hence the copy.
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopWindow::showModal(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), _window.get());
}

bool DesktopWindow::quitRequested() {
    // The close button and SIGTERM both reach the queue only through a pump; the events stay there for the loop.
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void DesktopWindow::hide() {
    SDL_HideWindow(_window.get());
    // Lets the window system's events be handled now, as the host's loop has already ended when it
    // hides the window.
    SDL_PumpEvents();
}

void DesktopWindow::openBrowser(const std::string& address, std::function<void()> onFailure) {
    _opener.open(address, std::move(onFailure));
}

PictureSize DesktopWindow::surfaceSize() const {
    PictureSize pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
    return pixels;
}

Point DesktopWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

Point DesktopWindow::toSurface(Point inWindow) const {
    // A window 800 wide with a surface of 1600 gives 2, so (10, 20) becomes (20, 40). The width's
    // ratio serves both axes, and the lower limit of 1 prevents a division by zero.
    return inWindow * (surfaceSize().width / std::max(1.0, size().x));
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace vuzido
