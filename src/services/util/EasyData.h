// A name with a count, such as one cell of the bird tally.
#pragma once

#include <string>
#include <utility>

namespace vortle {

class EasyData {
public:
    EasyData(std::string name, int num) : name_(std::move(name)), num_(num) {}

    const std::string& getName() const { return name_; }
    int getNum() const { return num_; }

private:
    std::string name_;
    int num_;
};

}  // namespace vortle
