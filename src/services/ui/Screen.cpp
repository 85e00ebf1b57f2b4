/*
 * Logs each stage of a screen's life under its name, which is kept as a bare pointer and read as
 * late as the destructor, so the string must outlive the screen.
 */
#include "services/ui/Screen.h"

#include "engine/base/Log.h"

namespace vortle {

Screen::~Screen() {
    engine::log("%s deconstructor begin", name_);
    engine::log("%s deconstructor end", name_);
}

void Screen::onEnter() {
    engine::log("%s: entered", name_);
}

void Screen::onEnterTransitionFinished() {
    engine::log("%s: transition did finish", name_);
}

void Screen::onExit() {
    engine::log("%s: left", name_);
}

}  // namespace vortle
