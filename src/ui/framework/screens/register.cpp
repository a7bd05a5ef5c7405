/*
 * Registers the screen components together with two graph actions defined here, then starts the
 * drawing of toasts. The actions live in an unnamed namespace, so the graph reaches them through
 * the registry alone.
 */
#include "ui/framework/screens/register.h"

#include "platform/graph/flow_action.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/clickable_object.h"
#include "ui/framework/screens/clipboard.h"
#include "ui/framework/screens/ui_screen_controller.h"

namespace Vantrel {
namespace {

using namespace UIToolKit;

class GetViewControllerChild final : public InstantAction {
    Var<Ref<Node>> node, result;
    Var<std::string> childName;

    void Describe(Fields& f) override { f("node", node)("childName", childName)("result", result); }
    void Work() override {
        const Ref<Node> root = *node;
        const Ref<ViewController> view = root ? root->GetComponent<ViewController>() : nullptr;
        // Yields null both when the node is missing and when it carries no ViewController, so a
        // graph can test one result for either case.
        result = view ? view->Item(*childName) : nullptr;
    }
};

class ToggleUIScreenVerbose final : public InstantAction {
    bool verbose = false;

    void Describe(Fields& f) override { f("verbose", verbose); }
    // The flag is static, so it applies to all screens at once and stays until it is set again.
    void Work() override { UIScreenController::VERBOSE = verbose; }
};

}  // namespace

void RegisterScreenFramework(Registry& registry) {
    registry.Add<ViewController>()
        .Add<UIViewController>()
        .Add<BaseScreen>()
        .Add<Utilities::Clickable::ClickableObject>()
        .Add<Utilities::Clickable::ClickableObjectManager>()
        .Add<Plugins::ClipboardTestController>()
        .Add<GetViewControllerChild>()
        .Add<ToggleUIScreenVerbose>();
    Plugins::Toast::StartDrawing();
}

}  // namespace Vantrel
