// The slices of a draw from 1 to 100 that give a new ball its colour or its skill. The first slice that
// holds the draw wins; a level's slices need not cover every draw.
#pragma once

#include "core/balls/BallTypes.h"

namespace vortle {

class DrawRange {
public:
    int getStart() const { return start_; }
    void setStart(int start) { start_ = start; }
    int getEnd() const { return end_; }
    void setEnd(int end) { end_ = end; }
    /// Both ends are included.
    bool isInRange(int draw) const { return draw >= start_ && draw <= end_; }

protected:
    void setRange(int start, int end) {
        start_ = start;
        end_ = end;
    }

private:
    int start_ = 0;
    int end_ = 0;
};

class BubbleProbability : public DrawRange {
public:
    static BubbleProbability make(BubbleTypes type, int start, int end) {
        BubbleProbability range;
        range.initWithParams(type, start, end);
        return range;
    }
    void initWithParams(BubbleTypes type, int start, int end) {
        bubbleType_ = type;
        setRange(start, end);
    }

    BubbleTypes getBubbleType() const { return bubbleType_; }
    void setBubbleType(BubbleTypes type) { bubbleType_ = type; }

private:
    BubbleTypes bubbleType_{};
};

class SkillProbability : public DrawRange {
public:
    static SkillProbability make(BubbleSkills skill, int start, int end) {
        SkillProbability range;
        range.initWithParams(skill, start, end);
        return range;
    }
    void initWithParams(BubbleSkills skill, int start, int end) {
        skill_ = skill;
        setRange(start, end);
    }

    BubbleSkills getSkill() const { return skill_; }
    void setSkill(BubbleSkills skill) { skill_ = skill; }

private:
    BubbleSkills skill_ = BUBBLE_SKILL_NONE;
};

}  // namespace vortle
