// Ownership in the engine. An Object lives while a Ref holds it; once none does it is destroyed at
// the end of the current step, never in the middle of one. So a plain pointer to an Object, such as
// the one `make` returns, is good until the step ends, and whoever needs it longer keeps a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return references_; }

    /// How many objects exist, those waiting for their release included.
    static std::size_t liveCount();
    /// Destroys every object that nothing holds. The director calls it between steps.
    static void releaseUnheld();

protected:
    Object();

private:
    template <class>
    friend class Ref;

    void hold() { ++references_; }
    void letGo();

    int references_ = 0;
    bool awaitsRelease_ = false;
};

/// Shares ownership of an Object. Converts from and to a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) static_cast<Object*>(object_)->hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) static_cast<Object*>(object_)->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Makes an object and hands it to the deferred release.
template <std::derived_from<Object> T, class... Arguments>
T* make(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...)).get();
}

/// As `make`, for objects whose set-up can fail: null when `init()` returns false.
template <std::derived_from<Object> T, class... Arguments>
T* makeAndInit(Arguments&&... arguments) {
    T* object = make<T>(std::forward<Arguments>(arguments)...);
    return object->init() ? object : nullptr;
}

}  // namespace engine
