// The variables of a flow graph.
#pragma once

#include <map>
#include <variant>

#include "platform/graph/flow_parameter.h"

namespace Vantrel {

/// A variable keeps the alternative that it was declared with.
using FlowValue = std::variant<bool, int, float, std::string, FlowEnum, Ref<Node>, Ref<Object>, Color, Vec2, Vec3,
                               Quaternion, Rect, std::vector<int>, std::vector<float>, std::vector<std::string>,
                               std::vector<Ref<Node>>, std::vector<Ref<Object>>>;

/// A copy shares the variables of the original.
class FlowVariables {
public:
    /// Reads a `variables:` map: `name: type`, or `name: { type: first value }`.
    void Declare(const Data& declarations);
    /// The same for `globals:`, which all graphs that declare a name share.
    void DeclareGlobals(const Data& declarations);
    /// The globals that any graph has declared so far.
    [[nodiscard]] static const FlowVariables& Globals();

    [[nodiscard]] std::shared_ptr<FlowValue> Find(std::string_view name) const;
    /// Null also for a variable of another type.
    template <class T>
    [[nodiscard]] T* Find(std::string_view name) const {
        return std::get_if<T>(Find(name).get());
    }

private:
    void Add(const Data::Entry& declaration, std::shared_ptr<FlowValue> variable);

    std::map<std::string, std::shared_ptr<FlowValue>, std::less<>> variables_;
};

/// The name under which graphs declare such a variable: "string".
[[nodiscard]] std::string_view FlowTypeName(const FlowValue& value);
/// For texts and the log; `pattern` is a number pattern such as "N0".
[[nodiscard]] std::string ToText(const FlowValue& value, std::string_view pattern = {});

}  // namespace Vantrel
