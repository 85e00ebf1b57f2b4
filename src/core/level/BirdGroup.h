// Birds of one kind that follow each other along one flight path.
#pragma once

#include <string>
#include <utility>

namespace vortle {

class BirdGroup {
public:
    static BirdGroup make(std::string name) {
        BirdGroup group;
        group.initWithParams(std::move(name));
        return group;
    }
    void initWithParams(std::string name) { setBirdName(std::move(name)); }

    /// Seconds between two birds.
    int getBirdRate() const { return birdRate_; }
    void setBirdRate(int seconds) { birdRate_ = seconds; }
    /// The birds still to be released.
    int getBirdNums() const { return birdNums_; }
    void setBirdNums(int count) { birdNums_ = count; }
    const std::string& getBirdName() const { return birdName_; }
    void setBirdName(std::string name) { birdName_ = std::move(name); }
    /// A name that BirdPathManager knows.
    const std::string& getBirdPath() const { return birdPath_; }
    void setBirdPath(std::string name) { birdPath_ = std::move(name); }

private:
    int birdRate_ = 5;
    int birdNums_ = 6;
    std::string birdName_;
    std::string birdPath_;
};

}  // namespace vortle
