// Something to press, anchored at its centre and as large as its normal picture. It shows one picture
// for each state; one that has no selected picture grows a little while pressed. Its colour and
// opacity pass to its pictures. It takes touches through the Menu that holds it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback);

    /// From any nodes, usually sprites or a label. `selected` and `disabled` may be null.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItem* createWithFrameNames(std::string_view normal, std::string_view selected,
                                          Callback callback);
    static MenuItem* createWithFiles(std::string_view normal, std::string_view selected, Callback callback);
    /// In the default menu font.
    static MenuItem* createWithText(std::string_view text, Callback callback);

    Node* normalPicture() const { return normal_; }
    void setNormalPicture(Node* picture);
    void setSelectedPicture(Node* picture) { replacePicture(selected_, picture); }
    void setDisabledPicture(Node* picture) { replacePicture(disabled_, picture); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);

    /// Whether a touch at this point of the screen would press it.
    bool accepts(Vec2 point) const { return enabled_ && isVisible() && containsWorldPoint(point); }
    /// Calls back, when enabled.
    void activate();

private:
    void onColorChanged() override;
    void replacePicture(Node*& slot, Node* picture);
    void showState();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

}  // namespace engine
