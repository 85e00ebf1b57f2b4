// A count of things of one type: balls of a colour, or chain reactions of a length.
#pragma once

namespace vortle {

class TypeNums {
public:
    TypeNums() = default;
    TypeNums(int type, int nums) : type_(type), nums_(nums) {}

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getNums() const { return nums_; }
    void setNums(int nums) { nums_ = nums; }

private:
    int type_ = 0;
    int nums_ = 0;
};

}  // namespace vortle
