// A layer that waits, hidden, over a game until it is called up. Its board takes the touches that its
// buttons leave, so that nothing out of sight beneath it can be pressed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"

namespace vortle {

class Panel : public engine::Layer {
public:
    static constexpr const char* kBoard = "level_layer_bg.png";

    /// Null: a panel without a board.
    explicit Panel(const char* boardPicture = kBoard);

    const Node* board() const { return board_; }
    /// A picture at the top of the board.
    Node* addTitle(const char* picture);
    /// A text of the text table, in the panels' font.
    engine::Label* addWord(const char* textKey, float scale = 1);
    /// The same in the small font.
    engine::Label* createWordLabel(const char* textKey);
    /// In the score font.
    engine::Label* addNumber(const std::string& text = "0");
    void addMenu(const std::vector<engine::MenuItem*>& buttons, int z);
    /// A row along the board's bottom edge. The right one may be null.
    void addBottomButtons(engine::MenuItem* left, engine::MenuItem* middle, engine::MenuItem* right, int gap);

    /// Grows from the middle of the screen, overshooting a little.
    void popIn(std::function<void()> then);
    /// Comes up from below.
    void slideIn(float seconds);
    void slideOut();

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Shows a hidden picture huge, `from` away from its place, and lets it shrink as it travels.
    void stamp(Node* picture, engine::Vec2 from, engine::Vec2 travel, float finalScale,
               std::function<void()> then);
    /// A burst of sparks from behind a picture of the panel.
    void showStarExploading(const engine::Sprite& picture);

private:
    Node* board_ = nullptr;
};

}  // namespace vortle
