// The twenty best Arcade runs, best first, kept as one JSON text in the saved settings.
#pragma once

#include <vector>

#include "core/records/ArcadeRecord.h"

namespace vortle {

class ArcadeAchivementManager {
public:
    static constexpr int kCapacity = 20;

    static ArcadeAchivementManager* sharedArcadeAchivementManager();
    /// The next access reads the saved text again.
    static void purgeArcadeAchivementManager();

    /// Before anything is saved the list is full of runs that scored nothing. A damaged text leaves it short.
    ArcadeAchivementManager();

    const std::vector<ArcadeRecord>& getRecords() const { return records_; }
    /// Of a runner-up: 0 for index 0 and outside the list.
    unsigned getScore(int index) const;
    int getLevel(int index) const;

    /// Enters the run before the first one that it ties or beats, and writes the list.
    void save(ArcadeRecord run);
    void saveToFile() const;

private:
    bool isRunnerUp(int index) const { return index > 0 && index < std::ssize(records_); }

    std::vector<ArcadeRecord> records_;
};

}  // namespace vortle
