/*
 * Builds a star as a node whose one picture is a child at its origin.
 */
#include "minigames/candy/GameObjStar.h"

#include "engine/scene/Sprite.h"
#include "minigames/candy/Screens.h"

namespace candy {

GameObjStar::GameObjStar() {
    setContentSize({36.5F, 35.5F});
    addChild(makePicture("star.png", {}), 1);
}

}  // namespace candy
