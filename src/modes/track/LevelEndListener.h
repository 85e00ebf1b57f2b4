// All that a track layer knows of its scene.
#pragma once

namespace vortle {

class LevelEndListener {
public:
    /// The level is cleared and its rest bonus has been shown.
    virtual void levelCleared() = 0;

protected:
    ~LevelEndListener() = default;
};

}  // namespace vortle
