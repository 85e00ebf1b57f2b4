// The layer that makes a scene what it is. It writes the stages of its life to the log, under its name.
#pragma once

#include "engine/scene/Layer.h"

namespace vortle {

class Screen : public engine::Layer {
public:
    ~Screen() override;

protected:
    explicit Screen(const char* name) : name_(name) {}
    const char* name() const { return name_; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    const char* name_;
};

}  // namespace vortle
