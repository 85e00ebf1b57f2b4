/*
 * Opens a desktop window, passes its mouse and key events to the director's input, and presents
 * the frames. Mouse positions go through the letterbox into design coordinates first. The window
 * stays hidden until the first present(), which also sizes it to the screen. A request to close is
 * only recorded here, for the caller's loop to act on.
 */
#include "engine/platform/Window.h"

#include <optional>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfScreen = 0.9f;
// Both the side that the hidden window is made with and the least that the player can shrink it
// to.
constexpr int kSmallestSide = 160;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_F1, Key::Menu},     {SDLK_MENU, Key::Menu}, {SDLK_APPLICATION, Key::Menu},
    {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},     {SDLK_DOWN, Key::Down},
};

// The repeats that a held key sends give nothing, so holding a key presses it once. A release is
// not a repeat and passes.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym && event.repeat == 0) return key;
    }
    return std::nullopt;
}

/// With no display SDL settles for a driver that shows nothing, which counts only when it was asked for.
bool hasDisplay() {
    // SDL answers null until its video has started, and a string_view cannot be made from null, so
    // open() tests startVideo() first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver != "offscreen" && driver != "dummy") || (wanted && *wanted != '\0');
}

// SDL reads these attributes while it makes an OpenGL window, so they must be set before
// createSurface().
void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamplingCount > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamplingCount);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const ContextAttributes& attributes) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger arrives as the left button.
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // The constructor is private, out of reach of std::make_unique. On an early return the view's
    // destructor ends what had been started.
    std::unique_ptr<Window> view(new Window);
    if (!view->startVideo() || !hasDisplay()) {
        log("Cannot open a window: there is no display.");
        return nullptr;
    }
    request(attributes);
    constexpr unsigned kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!view->createSurface(title, kSmallestSide, kFlags, SDL_RENDERER_PRESENTVSYNC)) {
        log("Cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_StopTextInput();
    return view;
}

void Window::setIcon(Image icon) {
    // The surface borrows the icon's pixels, so it must not outlive them. SDL keeps its own copy
    // for the window, and the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 8 * Image::kBytesPerPixel,
        icon.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window(), surface);
    SDL_FreeSurface(surface);
}

void Window::handleEvents(double longestWait) {
    SDL_Event event;
    // Rounded up, because a wait of 0.4 ms cut to 0 would make the loop spin until the step is
    // due. A wait of zero just polls.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(longestWait * 1000))) == 0) return;
    do {
        handle(event);
    } while (SDL_PollEvent(&event) != 0);
}

void Window::handle(const SDL_Event& event) {
    InputRouter& input = Director::instance().input();
    switch (event.type) {
        case SDL_QUIT: askedToClose_ = true; break;
        case SDL_MOUSEBUTTONDOWN: {
            // The black bars are not part of the screen, though nodes may be waiting behind them.
            const Vec2 point = toDesign(event.button.x, event.button.y);
            const bool isOnScreen = Rect({}, Director::instance().shownSize()).contains(point);
            if (event.button.button == SDL_BUTTON_LEFT && isOnScreen) input.beginTouch(point);
            break;
        }
        case SDL_MOUSEMOTION:
            // Unlike a press, a drag or a release is not tested against the screen's edges, so a
            // touch that began on the picture can still move and end over the bars.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                input.moveTouch(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.endTouch(toDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key)) input.pressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key)) input.releaseKey(*key);
            break;
        default: break;
    }
}

void Window::present() {
    // The exchange gives the old value, so this runs for the first frame alone, with the window
    // still hidden while it is sized.
    if (!std::exchange(hasAppeared_, true)) {
        fitToScreen(Director::instance().shownSize());
        // A driver may give the buffers their new size only with a swap, and would crop the first frame.
        SDL_RenderPresent(device());
        SDL_ShowWindow(window());
    }
    render();
    SDL_RenderPresent(device());
}

bool Window::isMinimised() const {
    // Before its first frame the window is hidden on purpose; counting that as minimised would
    // send the game to the background as it starts.
    return hasAppeared_ && (SDL_GetWindowFlags(window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::fitToScreen(Size design) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window()), 0);
    SDL_Rect screen;
    Size size = design;
    if (SDL_GetDisplayUsableBounds(display, &screen) == 0) {
        // A 960 by 640 design on a usable 1920 by 1000 has room for 1728 by 900, and so gets about
        // 1350 by 900. Without known bounds the design size is used.
        size = Letterbox(design, {screen.w * kShareOfScreen, screen.h * kShareOfScreen}).area.size;
    }
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowSize(window(), static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_SetWindowMinimumSize(window(), kSmallestSide, kSmallestSide);
    // Comes after the size, from which SDL works out the centre.
    SDL_SetWindowPosition(window(), centred, centred);
}

Vec2 Window::toDesign(int x, int y) const {
    int width = 0;
    int height = 0;
    // The size in window units, not in pixels, because mouse events use the same units on a
    // high-density display.
    SDL_GetWindowSize(window(), &width, &height);
    return Letterbox(Director::instance().shownSize(), {width, height}).toDesign({x, y});
}

}  // namespace engine
