/*
 * Runs the real main loop on an offscreen window and compares the log with the events sent in.
 * `play` stores a deed and calls `run`, which calls `launch`; the `Listener` created there does
 * the deed in the first frame that finds the window shown. The deed only posts events or hides the
 * window, and the loop then handles this as it would a player's input. Each test has to end the
 * loop itself, or `run` would not return.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Finds the window through the OpenGL context, so it works only while one is current.
SDL_Window* theWindow() {
    return SDL_GL_GetCurrentWindow();
}

// SDL copies the event into its queue, so the address of a parameter will do.
void post(SDL_Event event) {
    SDL_PushEvent(&event);
}

void postButton(Uint32 type, Uint8 button, int x, int y) {
    post({.button = {.type = type, .button = button, .x = x, .y = y}});
}

void postKey(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    post({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
}

/// Logs its input, and does the test's deed once the window has appeared.
class Listener : public Layer {
public:
    explicit Listener(std::function<void()> deed) {
        setTouchEnabled(true);
        setKeysEnabled(true);
        scheduleEveryFrame("deed", [this, deed = std::move(deed)](float) {
            if ((SDL_GetWindowFlags(theWindow()) & SDL_WINDOW_SHOWN) == 0) return;
            deed();
            // Makes the deed happen once and not in each later frame.
            unscheduleAll();
        });
    }

    bool onTouchBegan(const Touch& touch) override {
        log("began %g %g", touch.location.x, touch.location.y);
        return true;
    }
    void onTouchEnded(const Touch& touch) override { log("ended %g %g", touch.location.x, touch.location.y); }
    void onKeyPressed(Key key) override { log("pressed %d", static_cast<int>(key)); }
    void onKeyReleased(Key key) override { log("released %d", static_cast<int>(key)); }
    void onExit() override { log("left"); }
};

class MainLoopTest : public testing::Test, protected Application {
protected:
    void play(std::function<void()> deed) {
        // SDL reads the variable when it starts its video part, so it must be set before `run`.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        deed_ = std::move(deed);
        EXPECT_TRUE(run());
    }

    bool launch() override {
        Director::instance().setDesignSize({100, 200});
        Director::instance().replaceScene(Scene::createWith<Listener>(deed_));
        return openWindow("Test", "icon.png");
    }

    // Showing the window again brings on `enterForeground`, which ends the game and so lets `run`
    // return.
    void enterBackground() override {
        log("background");
        Director::instance().stopAnimation();
        SDL_ShowWindow(theWindow());
    }

    void enterForeground() override {
        log("foreground");
        Director::instance().end();
    }

    std::function<void()> deed_;
    support::LogCapture log_;
};

TEST_F(MainLoopTest, PassesInputThroughTheLetterboxAndLeavesTheSceneOnClosing) {
    play([] {
        SDL_SetWindowSize(theWindow(), 600, 400);  // The design area is twice its size, from x = 200.
        // A window of 600 by 400 fits the design area of 100 by 200 at scale 2, with bars 200 wide
        // on both sides. This press at x 190 falls on the left bar and must not begin a touch.
        postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 190, 100);
        postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 190, 100);
        postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 100);
        // Becomes x (220 - 200) / 2 = 10 and y 200 - 100 / 2 = 150. The release at 500, 400
        // becomes 150, 0: a touch that has begun is followed even outside the area.
        postButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 220, 100);
        postButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 400);
        postKey(SDL_KEYDOWN, SDLK_ESCAPE);
        // A repeat of a held key must not be logged as a second press.
        postKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);
        // Four keys are let go but only three releases are logged: a key that the engine does not
        // know is passed over.
        for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_a, SDLK_F1, SDLK_DOWN}) postKey(SDL_KEYUP, code);
        post({.type = SDL_QUIT});
    });
    EXPECT_THAT(log_.lines(), ElementsAre("began 10 150", "ended 150 0", "pressed 6", "released 6",
                                          "released 18", "released 29", "left"));
}

TEST_F(MainLoopTest, IsInTheBackgroundWhileTheWindowIsOutOfSight) {
    play([] { SDL_HideWindow(theWindow()); });
    EXPECT_THAT(log_.lines(), ElementsAre("background", "foreground", "left"));
}

}  // namespace
}  // namespace engine
