// Where the restart, back and next buttons lead. The game has no title screen: it starts at its first level.
#pragma once

namespace tdef {

class SceneManager {
public:
    /// A new game at the current level.
    static void ToSceneGame();
    /// A new game at the first level.
    static void ToSceneStart();
    static void BeginWithSceneStart() { ToSceneStart(); }
    /// After the last level, the first.
    static void ToNextLevel();
};

}  // namespace tdef
