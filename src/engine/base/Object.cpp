#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed: Refs in static storage let go of their objects while the process exits.
std::vector<Object*>& unheldObjects() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::letGo() {
    if (--references_ > 0 || awaitsRelease_) return;
    awaitsRelease_ = true;
    unheldObjects().push_back(this);
}

void Object::releaseUnheld() {
    // A destructor lets go of further objects, so the list grows while it is worked off.
    auto& objects = unheldObjects();
    while (!objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        if (object->references_ == 0) {
            delete object;
        } else {
            object->awaitsRelease_ = false;
        }
    }
}

}  // namespace engine
