// Small shows that several screens put on. Whatever they add removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace vortle {

/// Lets a word flash up, rise for so many seconds and fade away.
void showWord(engine::Node* word, float seconds);

/// Counts the number on a label up to this one.
void countUp(engine::Node* label, int number);

/// Sends one sun ray after another across the top of a screen.
void sunLightingCallback(engine::Node* screen);

}  // namespace vortle
