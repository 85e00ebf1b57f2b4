// The bitmap fonts, and the text table whose captions are measured in them.
#pragma once

namespace assets::screens {

void makeFonts();
void makeTextTable();

}  // namespace assets::screens
