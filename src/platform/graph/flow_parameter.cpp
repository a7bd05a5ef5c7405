/*
 * Turns the parameters of a graph's actions into live sources. `Bind` and `BindEnum` choose once,
 * while the graph is read: a variable gives a pointer to its value, and `Bind` can also set a
 * function that computes the value. Other literals go back to the caller. The functions hold
 * shared pointers to the variables, so each call uses their current values. Outside a graph,
 * `Bind` refuses a parameter that is not null.
 */
#include "platform/graph/flow_parameter.h"

#include <fmt/core.h>

#include "platform/base/engine_local.h"
#include "platform/base/format.h"
#include "platform/graph/flow_reader.h"
#include "platform/scene/world.h"

namespace Vantrel {
namespace {

using TextSource = std::function<std::string()>;

EngineLocal<std::function<std::string(const std::string&)>> translator;

const FlowReadContext& GraphOf(const Data& data, const ReadContext& context) {
    const auto* graph = dynamic_cast<const FlowReadContext*>(&context);
    if (!graph) data.Fail("only an action in a graph takes such a parameter");
    return *graph;
}

bool IsVariable(const Data& data) {
    // "$count" names a variable, while "${count} left" is a text with a gap.
    return data.IsScalar() && data.Text().starts_with('$') && !data.Text().starts_with("${");
}

[[noreturn]] void RefuseType(const Data& data, const FlowValue& variable) {
    data.Fail(
        fmt::format("'{}' is of type {}, which this parameter does not take", data.Text(), FlowTypeName(variable)));
}

// Without a translator the key itself is the text.
std::string Translate(const std::string& key) { return *translator ? (*translator)(key) : key; }

/// A text with `${name}` or `${name:pattern}` gaps; with "@" in front, the result is the key of a translation.
TextSource ReadGappedText(const Data& data, const FlowReadContext& graph) {
    struct Gap {
        std::string before;
        std::shared_ptr<FlowValue> variable;
        std::string pattern;
    };
    // For "Hi ${name}, ${n:00}!" the gaps are "Hi " with `name`, and ", " with `n` and the pattern
    // "00"; "!" stays in `rest`.
    std::vector<Gap> gaps;
    const bool translated = data.Text().starts_with('@');
    std::string rest = data.Text().substr(translated ? 1 : 0);
    for (size_t open; (open = rest.find("${")) != std::string::npos;) {
        const size_t close = rest.find('}', open);
        if (close == std::string::npos) data.Fail("a '${' lacks its '}'");
        const std::string gap = rest.substr(open + 2, close - open - 2);
        // Only the first colon splits, so "${t:mm:ss}" gives the name "t" and the pattern "mm:ss".
        const size_t colon = gap.find(':');
        gaps.push_back({rest.substr(0, open), graph.Variable(Data("$" + gap.substr(0, colon), data)),
                        colon == std::string::npos ? "" : gap.substr(colon + 1)});
        rest.erase(0, close + 1);
    }
    return [=] {
        std::string text;
        for (const Gap& gap : gaps) text += gap.before + ToText(*gap.variable, gap.pattern);
        // The gaps are filled before the lookup: "@item_${id}" with `id` 7 asks for the key
        // "item_7".
        return translated ? Translate(text + rest) : text + rest;
    };
}

/// Numbers stay numbers, for the sake of a translation's own patterns.
std::function<FormatArg()> ReadArgument(const Data& data, const FlowReadContext& graph) {
    if (!IsVariable(data)) return [text = ReadGappedText(data, graph)] { return FormatArg(text()); };
    return [variable = graph.Variable(data)] {
        if (const int* number = std::get_if<int>(variable.get())) return FormatArg(*number);
        if (const float* number = std::get_if<float>(variable.get())) return FormatArg(*number);
        return FormatArg(ToText(*variable));
    };
}

/// `{ text: "@key", with: [$a, $b] }` fills the numbered gaps of a text.
TextSource ReadFilledText(const Data& data, const FlowReadContext& graph) {
    Var<std::string> text;
    std::vector<Data> with;
    Fields()("text", text)("with", with).Read(data, graph);
    std::vector<std::function<FormatArg()>> arguments;
    for (const Data& argument : with) arguments.push_back(ReadArgument(argument, graph));
    // `*text` is read on each call, so a "@" key is translated first and its numbered gaps are
    // filled afterwards.
    return [=] {
        std::vector<FormatArg> values;
        for (const auto& argument : arguments) values.push_back(argument());
        return FormatList(*text, values);
    };
}

/// Looks below `near`, then everywhere. A copy answers to its template's name, and each step may skip levels.
Ref<Node> FindByPath(const Ref<Node>& near, const std::string& path) {
    if (path == ".") return near;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    std::vector<Ref<Node>> scopes = {near};
    for (const auto& root : World::Current().Roots()) scopes.emplace_back(root.get());
    for (const Ref<Node>& scope : scopes) {
        if (!scope) continue;
        for (const std::string& name : {first, first + "(Clone)"}) {
            Ref<Node> found = scope->Name() == name ? scope : scope->FindDescendant(name);
            // For "panel/row/icon", "panel" is found first and "row/icon" is looked up below it;
            // if that fails, the search goes on with the clone's name and then the next scope.
            if (found && slash != std::string::npos) found = found->FindDescendant(path.substr(slash + 1));
            if (found) return found;
        }
    }
    return nullptr;
}

}  // namespace

void FlowReadContext::SetTranslator(std::function<std::string(const std::string&)> translate) {
    *translator = std::move(translate);
}

void ReadValue(const Data& data, FlowEvent& event, const ReadContext& context) {
    event.name = GraphOf(data, context).Event(data);
}

void ReadValue(const Data& data, FlowEnum& value, const ReadContext&) { value.name = data.Text(); }

bool VarBase::Bind(const Data& data, const ReadContext& context, const std::type_info& type) {
    // Null leaves the parameter unset, and counts as handled.
    if (data.IsNull()) return true;
    set_ = true;
    const FlowReadContext& graph = GraphOf(data, context);
    if (IsVariable(data)) {
        const auto variable = graph.Variable(data);
        // The types must match exactly: an int variable is refused where a float is wanted.
        void* held =
            std::visit([&](auto& value) -> void* { return typeid(value) == type ? &value : nullptr; }, *variable);
        if (!held) RefuseType(data, *variable);
        // Shares ownership of the whole variable while pointing at the value inside it; the
        // variable must therefore keep holding this type, or the pointer dangles.
        variable_ = std::shared_ptr<void>(variable, held);
    } else if (type == typeid(Ref<Node>)) {
        // The search runs on each call, so a node that appears later can still be found. An empty
        // text gives null.
        compute_ = [near = graph.GetNode(), path = ReadGappedText(data, graph)](void* value) {
            const std::string text = path();
            *static_cast<Ref<Node>*>(value) = text.empty() ? nullptr : FindByPath(near, text);
        };
    } else if (type == typeid(std::string) &&
               (data.IsMap() || data.Text().starts_with('@') || data.Text().find("${") != std::string::npos)) {
        compute_ = [source = data.IsMap() ? ReadFilledText(data, graph) : ReadGappedText(data, graph)](void* value) {
            // Reading twice must not move the characters while the first reading is in use.
            if (std::string text = source(); text != *static_cast<std::string*>(value))
                *static_cast<std::string*>(value) = std::move(text);
        };
    }
    return variable_ || compute_;
}

bool VarBase::BindEnum(const Data& data, const ReadContext& context) {
    set_ = !data.IsNull();
    // A literal name returns false and is left to the caller.
    if (!IsVariable(data)) return data.IsNull();
    const auto variable = GraphOf(data, context).Variable(data);
    FlowEnum* member = std::get_if<FlowEnum>(variable.get());
    // An enum variable and a string variable both keep the name as a string, so one pointer type
    // serves both.
    std::string* name = member ? &member->name : std::get_if<std::string>(variable.get());
    if (!name) RefuseType(data, *variable);
    variable_ = std::shared_ptr<void>(variable, name);
    return true;
}

}  // namespace Vantrel
