// The language that the player's system is set to.
#pragma once

namespace engine {

enum class Language { English = 0, Chinese = 1, Other = 2 };

/// English when the system names none.
Language deviceLanguage();

}  // namespace engine
