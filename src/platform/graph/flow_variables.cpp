/*
 * Declares a graph's variables by type name, keeps each as a shared FlowValue, and turns values
 * into text. Every declaration passes through MakeVariable, which picks the variant's alternative,
 * and Add, which refuses a name already taken. A global is also kept in the `globals` set, and
 * each declaring graph holds the same pointer, so what one graph writes the others read.
 */
#include "platform/graph/flow_variables.h"

#include <fmt/core.h>

#include "platform/base/engine_local.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/content/asset.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

/// In the order of `FlowValue`'s alternatives.
constexpr std::string_view kTypeNames[] = {"bool",   "int",    "float",   "string",  "enum",       "node",
                                           "object", "color",  "vector2", "vector3", "quaternion", "rect",
                                           "ints",   "floats", "strings", "nodes",   "objects"};
// Catches a type added to only one of the two lists, but not a difference in their order.
static_assert(std::size(kTypeNames) == std::variant_size_v<FlowValue>);

EngineLocal<FlowVariables> globals;

template <size_t Index = 0>
FlowValue DefaultOf(const Data& type) {
    // Tries the names one index at a time. "float" fails at 0 and 1 and matches at 2, which gives
    // a FlowValue holding 0.0f; running past the last name means the type is unknown.
    if constexpr (Index == std::size(kTypeNames)) {
        type.Fail(fmt::format("unknown variable type '{}' (known: {})", type.Text(), Strings::Join(kTypeNames, ", ")));
    } else {
        return type.Text() == kTypeNames[Index] ? FlowValue(std::in_place_index<Index>) : DefaultOf<Index + 1>(type);
    }
}

std::shared_ptr<FlowValue> MakeVariable(const Data& declaration) {
    if (!declaration.IsMap()) return std::make_shared<FlowValue>(DefaultOf(declaration));
    if (declaration.Entries().size() != 1) declaration.Fail("a variable is a type, or { type: first value }");
    const Data::Entry& entry = declaration.Entries().front();
    FlowValue value = DefaultOf(Data(entry.key, declaration));
    // The value is read into the alternative that the key chose, so it cannot change the type: `{
    // int: 5 }` first becomes an int of 0, then 5.
    std::visit([&](auto& held) { ReadValue(entry.value, held, AssetReadContext()); }, value);
    return std::make_shared<FlowValue>(std::move(value));
}

template <class T>
std::string TextOf(const T& value, std::string_view pattern) {
    if constexpr (std::is_constructible_v<FormatArg, T>) {
        return FormatArg(value).ToString(pattern);
    } else if constexpr (std::is_same_v<T, FlowEnum>) {
        return value.name;
    } else if constexpr (std::is_same_v<T, Ref<Node>>) {
        return value ? value->Name() : "";
    } else if constexpr (requires { value.begin(); }) {
        // Each item goes through TextOf again with the same pattern, so a list of nodes becomes
        // their names, as in "Door, Lamp".
        return Strings::Join(value, ", ", [&](const auto& item) { return TextOf(item, pattern); });
    } else {
        // The value converts back to a FlowValue to look up its type name, so an object that gets
        // here reads "(object)".
        return fmt::format("({})", FlowTypeName(value));
    }
}

}  // namespace

void FlowVariables::Add(const Data::Entry& declaration, std::shared_ptr<FlowValue> variable) {
    // Variables and globals both come through here, so one graph cannot use a name for both.
    if (!variables_.emplace(declaration.key, std::move(variable)).second)
        declaration.value.Fail(fmt::format("'{}' is declared twice", declaration.key));
}

void FlowVariables::Declare(const Data& declarations) {
    for (const Data::Entry& entry : declarations.Entries()) Add(entry, MakeVariable(entry.value));
}

void FlowVariables::DeclareGlobals(const Data& declarations) {
    for (const Data::Entry& entry : declarations.Entries()) {
        const auto declared = MakeVariable(entry.value);
        // emplace keeps an entry that exists, so the first graph to declare a global sets its
        // first value. If one declares `{ int: 3 }` and a later one `{ int: 7 }`, the 7 is dropped
        // and both share the first variable; only the types have to agree.
        const auto shared = globals->variables_.emplace(entry.key, declared).first->second;
        if (shared->index() != declared->index())
            entry.value.Fail(fmt::format("the global '{}' is of type {} elsewhere", entry.key, FlowTypeName(*shared)));
        Add(entry, shared);
    }
}

const FlowVariables& FlowVariables::Globals() { return *globals; }

std::shared_ptr<FlowValue> FlowVariables::Find(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? nullptr : found->second;
}

std::string_view FlowTypeName(const FlowValue& value) { return kTypeNames[value.index()]; }

std::string ToText(const FlowValue& value, std::string_view pattern) {
    return std::visit([&](const auto& held) { return TextOf(held, pattern); }, value);
}

}  // namespace Vantrel
