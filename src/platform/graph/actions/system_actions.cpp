// The scene, the preferences, the settings and the device.
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_reader.h"

namespace Vantrel::FlowActions {
namespace {

/// An action whose one parameter is a text that it reads or writes.
class TextAction final : public FlowAction {
public:
    using Work = void (*)(Var<std::string>&);

    // Registers this one class under many names. The factory keeps its own copy of the parameter's
    // view and the function, and hands both to each new action.
    static void Add(Registry& registry, std::string name, std::string_view parameter, Work work) {
        registry.Add<TextAction>(std::move(name), [=] { return std::make_unique<TextAction>(parameter, work); });
    }
    TextAction(std::string_view parameter, Work work) : parameter_(parameter), work_(work) {}

private:
    // Only a view: the text must outlive the registry's factories and their actions, as the
    // literals below do.
    std::string_view parameter_;
    // A plain function pointer, so a lambda given here must capture nothing.
    Work work_;
    Var<std::string> text_;

    void Describe(Fields& f) override { f(parameter_, text_); }
    void OnEnter() override {
        // Finishes before the work, after which the action touches nothing of its own: work such
        // as unloading a scene may affect the graph that runs it.
        Finish();
        work_(text_);
    }
};

/// Leaves the variable as it is when nothing is stored. A bool is stored as 0 or 1.
class GetPreference final : public InstantAction {
    Var<std::string> key;
    std::shared_ptr<FlowValue> into;
    FlowEvent found, missing;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data variable;
        Fields()("key", key)("into", variable)("found", found)("missing", missing).Read(parameters, context);
        // Without "into" the value goes to a throwaway, and the action serves only to test whether
        // the key is there.
        into = variable.IsNull() ? std::make_shared<FlowValue>() : context.Variable(variable);
        // Relies on the order of the types in `FlowValue`: the four that `Work` handles must come
        // first, with the string last among them. Another type placed before the string would pass
        // this check and never be filled.
        if (into->index() > FlowValue(std::string()).index()) variable.Fail("expected a bool, a number or a string");
    }
    void Work() override {
        // The present value is the fallback. A true flag goes in as 1 and, with nothing stored,
        // comes back as true; a stored "0" gives false, and a stored "5" gives true. Only one of
        // these four lines applies, as a value holds one type.
        if (auto* flag = std::get_if<bool>(into.get())) *flag = Preferences::GetInt(*key, *flag) != 0;
        if (auto* whole = std::get_if<int>(into.get())) *whole = Preferences::GetInt(*key, *whole);
        if (auto* number = std::get_if<float>(into.get())) *number = Preferences::GetFloat(*key, *number);
        if (auto* text = std::get_if<std::string>(into.get())) *text = Preferences::GetString(*key, *text);
        // Asks whether the key exists, not whether its value fitted: "abc" read into an int leaves
        // the int alone and still sends `found`.
        Send(Preferences::HasKey(*key) ? found : missing);
    }
};

class SetPreference final : public InstantAction {
    Var<std::string> key, text;
    Var<bool> flag;
    Var<int> whole;
    Var<float> number;

    void Describe(Fields& f) override {
        f("key", key)("string", text)("bool", flag)("int", whole)("float", number);
        f.AfterRead([this](const Data& data) {
            // Adds the four answers as 0 or 1, so that none and several are both refused. `Work`
            // relies on this to store exactly one value.
            if (text.IsSet() + flag.IsSet() + whole.IsSet() + number.IsSet() != 1)
                data.Fail("give one of 'string', 'bool', 'int' and 'float'");
        });
    }
    void Work() override {
        if (text.IsSet()) Preferences::SetString(*key, *text);
        // The bool becomes an int, stored as "1" or "0", the form in which `GetPreference` reads
        // it back.
        if (flag.IsSet()) Preferences::SetInt(*key, *flag);
        if (whole.IsSet()) Preferences::SetInt(*key, *whole);
        if (number.IsSet()) Preferences::SetFloat(*key, *number);
    }
};

class GetSetting final : public InstantAction {
    Var<std::string> key, into;

    void Describe(Fields& f) override { f("key", key)("into", into); }
    // Unlike `GetPreference`, this overwrites the variable when the name has no value, with an
    // empty text.
    void Work() override { into = Settings::Text(*key); }
};

/// Finishes once the scene is in place, if this graph outlives the load.
class LoadSceneAction final : public FlowAction {
    Var<std::string> scene;
    bool additive = false;
    FlowEvent then;

    void Describe(Fields& f) override {
        f("scene", scene)("additive", additive)("then", then).AfterRead([this](const Data& data) {
            // A name bound to a variable is known only when the action runs, so only a fixed one
            // can be checked here.
            if (!scene.IsBound() && !Catalog::Contains(*scene)) data.Fail(fmt::format("unknown scene '{}'", *scene));
        });
    }
    void OnEnter() override {
        // A load that is refused finishes the action without sending `then`.
        if (!LoadScene(*scene, additive ? SceneMode::Additive : SceneMode::Single)) return Finish();
        // The next frame is the first in which the scene's components have all started.
        const auto end = [this] {
            Finish();
            Send(then);
        };
        // The signal is heard for other scenes too, hence the comparison. The key is copied
        // because the variable behind `scene` may change during the load.
        World::Current().sceneLoaded.Add(WhileInState(), [this, end, key = *scene](const std::string& loaded) {
            if (loaded == key) Dispatcher::Post(WhileInState(), end);
        });
    }
};

class Activate final : public FlowAction {
    Var<Ref<Node>> node;
    Var<bool> active{true};
    bool untilExit = false;
    // The node that was really changed: by the time of the exit, the variable behind `node` may
    // hold another.
    Ref<Node> changed_;
    bool wasActive_ = false;

    void Describe(Fields& f) override { f("node", node)("active", active)("untilExit", untilExit); }
    void OnEnter() override {
        Finish();
        changed_ = *node;
        if (!changed_) return;
        // Remembered before the change, so that a node that was already active stays active after
        // an exit that undoes this.
        wasActive_ = changed_->ActiveSelf();
        changed_->SetActive(*active);
    }
    void OnExit() override {
        if (untilExit && changed_) changed_->SetActive(wasActive_);
    }
};

class Instantiate final : public InstantAction {
    AssetReference layout;
    Var<Ref<Node>> parent, into;

    // The parameter is called "template", a word that C++ reserves, so the field has another name.
    void Describe(Fields& f) override { f("template", layout)("parent", parent)("into", into); }
    void Work() override { into = Catalog::Get<Template>(layout.key)->Instantiate(*parent); }
};

class Destroy final : public InstantAction {
    Var<Ref<Node>> node;

    void Describe(Fields& f) override { f("node", node); }
    void Work() override {
        // An empty handle is passed over.
        if (const Ref<Node> target = *node) target->Destroy();
    }
};

class KeepAcrossScenes final : public InstantAction {
    // Acts on the node that the graph runs on; there is no parameter to choose another.
    void Work() override { GetNode()->KeepAcrossScenes(); }
};

class Quit final : public InstantAction {
    void Work() override { Loop::RequestQuit(); }
};

}  // namespace

void RegisterSystemActions(Registry& registry) {
    registry.Add<GetPreference>()
        .Add<SetPreference>()
        .Add<GetSetting>()
        .Add<LoadSceneAction>("LoadScene")
        .Add<Activate>()
        .Add<Instantiate>()
        .Add<Destroy>()
        .Add<KeepAcrossScenes>()
        .Add<Quit>();

    using Text = Var<std::string>;
    // These share `TextAction`: a function either reads its text, as here, or assigns to it, as
    // those with the parameter "into" do.
    TextAction::Add(registry, "DeletePreference", "key", [](Text& key) { Preferences::DeleteKey(*key); });
    TextAction::Add(registry, "GetScene", "into", [](Text& into) { into = World::Current().ActiveScene(); });
    TextAction::Add(registry, "UnloadScene", "scene", [](Text& scene) { World::Current().UnloadScene(*scene); });
    TextAction::Add(registry, "GetVersion", "into", [](Text& into) { into = Device::Facts().version; });
    TextAction::Add(registry, "OpenLink", "link", [](Text& link) { Device::OpenLink(*link); });
    TextAction::Add(registry, "Toast", "text", [](Text& text) { Device::ShowToast(*text); });
    // The text is passed as an argument and not as the format, so that braces in it, as in "{x}",
    // are printed as they are.
    TextAction::Add(registry, "Log", "text", [](Text& text) { Log::Info("{}", *text); });
}

}  // namespace Vantrel::FlowActions
