// The game's way to call whatever hosts it. The host registers its methods; the game looks one up at each
// call and does without when there is none.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace engine::host {

/// A signature gives the arguments in brackets, then the result, with I for an int and V for none: "(II)V".
struct MethodId {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

/// Gets as many arguments as its signature says. A method without a result returns 0.
using Method = std::function<int(std::span<const int> arguments)>;

void registerMethod(const MethodId& id, Method method);
void forgetMethods();

/// The method's result; nothing when there is no such method or the arguments do not fit its signature.
std::optional<int> call(const MethodId& id, std::initializer_list<int> arguments = {});

}  // namespace engine::host
