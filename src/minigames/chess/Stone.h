// The sprite of one piece. It knows its grid point; the board puts it there on the screen.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/chess/Piece.h"

namespace chess {

class Stone : public engine::Sprite {
public:
    using TYPE = Piece::TYPE;
    static constexpr float kScale = 0.8F;

    static Stone* create(int id, bool redBelow);
    void init(int id, bool redBelow);
    /// Alive, on its starting point.
    void reset(bool redBelow) { piece_ = Piece::atStart(id_, redBelow); }

    const Piece& piece() const { return piece_; }

    TYPE getType() const { return piece_.type; }
    void setType(TYPE type) { piece_.type = type; }
    int getX() const { return piece_.x; }
    void setX(int x) { piece_.x = x; }
    int getY() const { return piece_.y; }
    void setY(int y) { piece_.y = y; }
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    bool getDead() const { return piece_.dead; }
    void setDead(bool dead) { piece_.dead = dead; }
    bool getRed() const { return piece_.red; }
    void setRed(bool red) { piece_.red = red; }

private:
    Piece piece_;
    int id_ = 0;
};

}  // namespace chess
