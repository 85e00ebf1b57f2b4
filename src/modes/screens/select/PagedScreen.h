// A sliding screen whose content is a strip of pages that follows the finger, with a dot for each page.
#pragma once

#include <string_view>

#include "services/navigation/SceneId.h"
#include "services/ui/SlidingScreen.h"

namespace vortle {

class PagedScreen : public SlidingScreen {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled() override { settle(); }
    void onKeyReleased(engine::Key key) override;

protected:
    using SlidingScreen::SlidingScreen;

    /// The height of a screen's heading.
    static int headingY();

    /// Plays the menu music, listens for the back key and slides in.
    void startMenuScreen();
    engine::Node* addBackButton(std::string_view stem, engine::Vec2 position);
    /// The dialog that stays in place behind the sliding holders.
    void addBackdrop();
    /// Makes the strip and the dots, and starts taking touches. Page i is centred `i * spacing` to the right
    /// of the screen's middle, in the strip's space.
    void addPages(int count, int spacing, int dotsY);

    engine::Layer* strip() const { return strip_; }
    int currentPage() const { return currentPage_; }
    int lastPage() const { return pageCount_ - 1; }

    /// A tap at this point of the strip. When it answers false the strip springs back to the page.
    virtual bool onTap(engine::Vec2 /*point*/) { return false; }

    /// What the back button and the back key do.
    virtual void goBack() = 0;
    /// Makes the next screen now, and shows it when this one has slid out.
    void leaveFor(SceneId next);
    virtual int screensToSlideOut() const { return 1; }

private:
    void menuBackCallback();
    void settle();

    engine::Layer* strip_ = nullptr;
    engine::Node* currentDot_ = nullptr;
    engine::Vec2 touchBeginPoint_;
    int pageCount_ = 1;
    int spacing_ = 0;
    int currentPage_ = 0;
};

}  // namespace vortle
