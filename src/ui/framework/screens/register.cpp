#include "ui/framework/screens/register.h"

#include "platform/graph/flow_action.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/clickable_object.h"
#include "ui/framework/screens/clipboard.h"
#include "ui/framework/screens/ui_screen_controller.h"

namespace Vantrel {
namespace {

using namespace UIToolKit;

class GetViewControllerChild final : public FlowAction {
    Var<Ref<Node>> node, result;
    Var<std::string> childName;

    void Describe(Fields& f) override { f("node", node)("childName", childName)("result", result); }
    void OnEnter() override {
        Finish();
        const Ref<Node> root = *node;
        const Ref<ViewController> view = root ? root->GetComponent<ViewController>() : nullptr;
        result = view ? view->Item(*childName) : nullptr;
    }
};

class ToggleUIScreenVerbose final : public FlowAction {
    bool verbose = false;

    void Describe(Fields& f) override { f("verbose", verbose); }
    void OnEnter() override {
        UIScreenController::VERBOSE = verbose;
        Finish();
    }
};

}  // namespace

void RegisterScreenFramework(Registry& registry) {
    registry.Add<ViewController>("ViewController")
        .Add<UIViewController>("UIViewController")
        .Add<BaseScreen>("BaseScreen")
        .Add<Utilities::Clickable::ClickableObject>("ClickableObject")
        .Add<Utilities::Clickable::ClickableObjectManager>("ClickableObjectManager")
        .Add<Plugins::ClipboardTestController>("ClipboardTestController")
        .Add<GetViewControllerChild>("GetViewControllerChild")
        .Add<ToggleUIScreenVerbose>("ToggleUIScreenVerbose");
    Plugins::Toast::StartDrawing();
}

}  // namespace Vantrel
