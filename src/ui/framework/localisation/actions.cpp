// The flow actions that read and set the language, and translate into a variable or onto a node.
#include "platform/graph/flow_action.h"
#include "platform/graph/flow_reader.h"
#include "platform/scene/node.h"
#include "ui/framework/localisation/loc_text.h"
#include "ui/framework/localisation/register.h"

namespace Vantrel {
namespace Localizables::Action {
namespace {

/// It never finishes: another action's event must end its state.
class GetLanguage final : public FlowAction {
    Var<std::string> language;

    void Describe(Fields& f) override { f("language", language); }
    void OnEnter() override { language = Localizable::Language(); }
};

class SetLanguage final : public InstantAction {
    Var<std::string> language;

    void Describe(Fields& f) override { f("language", language); }
    void Work() override {
        Localizable::SetLanguage(*language);
        // Reads the language back, because `SetLanguage` may refuse the code; a bound variable
        // then holds the language really in force.
        if (language.IsBound()) language = Localizable::Language();
    }
};

class LocalizeAction : public RepeatableAction {
protected:
    Var<std::string> defaultValue;

    void Describe(Fields& f) override {
        f("defaultValue", defaultValue)("everyFrame", everyFrame)("keys", keys)("values", values);
        f("result", result)("target", target)("onSuccess", onSuccess);
    }
    // An empty result means that there is no translation. `Work` then shows `defaultValue` and
    // does not send `onSuccess`.
    [[nodiscard]] virtual std::string Translate(const ParameterList& parameters) const = 0;

private:
    std::vector<Var<std::string>> keys, values;
    Var<std::string> result;
    Var<Ref<Node>> target;
    FlowEvent onSuccess;

    void Work() override {
        ParameterList parameters;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Keys and values pair by index. A key without a value gets an empty text, and an
            // empty key is skipped, since it would otherwise fill the placeholder `{}`.
            if (!keys[i]->empty()) parameters.push_back({*keys[i], i < values.size() ? *values[i] : ""});
        }
        const std::string text = Translate(parameters);
        // The default goes in as written, without parameters.
        result = text.empty() ? *defaultValue : text;
        if (const Ref<Node> node = *target) ShowLocalized(*node, *result);
        // The event needs both `everyFrame` and a real translation, and it is sent after the
        // result and the label are up to date.
        if (everyFrame && !text.empty()) Send(onSuccess);
    }
};

class LocalizeText final : public LocalizeAction {
    Var<std::string> localizeKey;

    void Describe(Fields& f) override {
        f("localizeKey", localizeKey);
        LocalizeAction::Describe(f);
    }
    std::string Translate(const ParameterList& parameters) const override {
        // Passes no default, so that a missing text comes back empty and `Work` can tell it from a
        // found one.
        return Localizable::Localize(*localizeKey, parameters);
    }
};

/// Carries its own translations.
class QuickLocalizeText final : public LocalizeAction {
    std::vector<std::string> locLanguages, locValues;

    void Describe(Fields& f) override {
        f("locLanguages", locLanguages)("locValues", locValues);
        LocalizeAction::Describe(f);
    }
    std::string Translate(const ParameterList& parameters) const override {
        const auto language = std::find(locLanguages.begin(), locLanguages.end(), Localizable::Language());
        const size_t index = language - locLanguages.begin();
        // The two lists are parallel, and the values may be shorter: with languages `loc_en` and
        // `loc_th` but one value, Thai has index 1, which is not below 1, so the default is used.
        const bool given = language != locLanguages.end() && index < locValues.size();
        // Unlike in `LocalizeText`, a default chosen here does get its parameters filled, and it
        // counts as a translation. A given but empty value still ends as the raw default in
        // `Work`.
        return Localizable::ReplaceParameters(given ? locValues[index] : *defaultValue, parameters);
    }
};

}  // namespace
}  // namespace Localizables::Action

void RegisterLocalisationActions(Registry& registry) {
    using namespace Localizables::Action;
    registry.Add<GetLanguage>().Add<SetLanguage>();
    registry.Add<LocalizeText>().Add<QuickLocalizeText>();
    // Lets the flow reader translate by key alone: no parameters and no default, so a missing key
    // gives an empty text.
    FlowReadContext::SetTranslator([](const std::string& key) { return Localizable::Localize(key); });
}

}  // namespace Vantrel
