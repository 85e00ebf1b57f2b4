/*
 * Keeps the host's methods in one map, keyed by class path, name and signature together, so that
 * methods differing only in signature stand side by side.
 */
#include "engine/platform/HostBridge.h"

#include <map>
#include <string>

namespace engine::host {
namespace {

std::map<std::string, Method> methods;

std::string keyOf(const MethodId& id) {
    return std::string(id.classPath).append(" ").append(id.name).append(" ").append(id.signature);
}

// Two arguments need a signature that starts with "(II)". The closing bracket rules out longer
// lists, and the result is not looked at.
bool takes(std::string_view signature, std::size_t argumentCount) {
    return signature.starts_with("(" + std::string(argumentCount, 'I') + ")");
}

}  // namespace

void registerMethod(const MethodId& id, Method method) {
    methods.insert_or_assign(keyOf(id), std::move(method));
}

void forgetMethods() {
    methods.clear();
}

std::optional<int> call(const MethodId& id, std::initializer_list<int> arguments) {
    const auto entry = methods.find(keyOf(id));
    if (entry == methods.end() || !takes(id.signature, arguments.size())) return std::nullopt;
    return entry->second(arguments);
}

}  // namespace engine::host
