/*
 * Finds a scene's first child and derives a readable class name from it, or from the scene itself
 * when empty.
 */
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace engine {

Node* Scene::layer() const {
    return children().empty() ? nullptr : children().front().get();
}

std::string Scene::name() const {
    const Node* subject = layer() ? layer() : static_cast<const Node*>(this);
    const char* symbol = typeid(*subject).name();
    // The demangled text is allocated with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : symbol;
    // Without a colon, rfind gives npos, and npos + 1 is 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace engine
