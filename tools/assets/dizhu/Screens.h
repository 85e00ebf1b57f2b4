// The card game's pictures, screen by screen. The game lays them out on 1920 by 1080 px.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::dizhu {

inline constexpr Box kScreen(0, 0, 1920, 1080);

void makeTable();
void makeTableFurniture();
void makeButtons();
void makePortraits();
void makeTitleBackdrop();
void makeLogo();
void makeResultBackdrops();
void makeResultBoard();
void makeResultFigures();
void addResultFrames(Sheet& sheet);

void saveSprite(const std::string& name, const Picture& picture);
/// Saves a picture drawn round its centre.
void saveDrawing(const std::string& name, int width, int height, const Drawing& drawing);
/// Saves a picture that covers the screen once the game has enlarged it by `scale`. It is drawn in the
/// screen's pixels, from the top left corner.
void saveBackdrop(const std::string& name, double scale, const Drawing& drawing);

}  // namespace assets::dizhu
