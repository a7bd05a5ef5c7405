// `screens`: every screen that a row registers, opened in turn from its layout and looked over.
#include <fmt/core.h>

#include <optional>

#include "driver.h"
#include "platform/content/catalog.h"
#include "platform/graph/flow_graph.h"
#include "platform/widgets/button.h"
#include "row_opening.h"
#include "sight.h"
#include "ui/framework/screens/screen_actions.h"

namespace Vantrel::Drive {
namespace {

using Kind = ScreenBase::Kind;

/// The path of a node below its screen, for a message.
std::string PathOf(const Node& node, const Node& screen) {
    std::string path(node.Name());
    for (Ref<Node> above = node.Parent(); above && above.Get() != &screen; above = above->Parent())
        path = fmt::format("{}/{}", above->Name(), path);
    return fmt::format("{}/{}", screen.Name(), path);
}

/// The paths of the controls that the graphs bind themselves (`UIEventSubscriber: { target: PATH }`), for a screen that
/// leaves a button to them.
void CollectBound(const Data& data, std::vector<std::string>& paths) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) CollectBound(item, paths);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            if (const Data* target = key == "UIEventSubscriber" && value.IsMap() ? value.Find("target") : nullptr)
                paths.push_back(target->Text());
            CollectBound(value, paths);
        }
    }
}

std::vector<std::string> BoundByGraphs() {
    std::vector<std::string> paths;
    for (const std::string& key : Catalog::Keys("flows/")) {
        if (const Ref<FlowDefinition> graph = Catalog::Get<FlowDefinition>(key)) CollectBound(graph->Source(), paths);
    }
    return paths;
}

/// The buttons that a tap would reach and that do nothing: no call of the layout's, such as `button: Close`, no
/// listener of code's, and no graph that binds it.
std::vector<std::string> IdleButtons(const ScreenBase& screen, const std::vector<std::string>& bound) {
    std::vector<std::string> idle;
    for (const Ref<Button>& button : screen.GetNode()->GetComponentsInChildren<Button>()) {
        const Ref<Node> node = button->GetNode();
        if (!IsVisible(*node) || !button->IsUsable() || !AimAt(*node).obstacle.empty() || button->HasListeners())
            continue;
        const auto binds = [&](const std::string& path) { return std::ranges::count(FindVisible(path), node) > 0; };
        if (std::ranges::none_of(bound, binds))
            idle.push_back(PathOf(*node, *screen.GetNode()) + " takes a tap and does nothing");
    }
    return idle;
}

struct Row {
    std::string name;
    const Kind* kind;
    /// The opening action's parameters, as a YAML map.
    std::string parameters = "{}";
};

class Walk {
public:
    Walk(Driver& driver, const Step& step) : driver_(driver), bound_(BoundByGraphs()) {
        driver.Frame();
        for (const auto& [name, kind] : Rows()) {
            all_.push_back({name, kind});
            Row row = all_.back();
            bool wanted = step.arguments.empty(), excluded = false;
            for (const std::string& argument : step.arguments) {
                const bool exclusion = argument.starts_with('-');
                const size_t blank = argument.find(' ');
                if (!Matches(name, argument.substr(exclusion ? 1 : 0, blank - (exclusion ? 1 : 0)))) continue;
                excluded = excluded || exclusion;
                wanted = wanted || !exclusion;
                if (blank != argument.npos && row.parameters == "{}") row.parameters = argument.substr(blank + 1);
            }
            if (wanted && !excluded) wanted_.push_back(row);
        }
        if (wanted_.empty()) throw StepFailure("no row of a screen has that name");
        for (const Row& row : all_) {
            if (row.kind->current()) before_.push_back(row.kind);
        }
    }

    void Run() {
        std::string failures;
        for (const Row& row : wanted_) {
            std::vector<std::string> flaws;
            try {
                flaws = Look(row);
            } catch (const GameClosed&) {
                throw;
            } catch (const std::exception& failure) {
                flaws.emplace_back(failure.what());
            }
            try {
                CloseOthers();
            } catch (const GameClosed&) {
                throw;
            } catch (const std::exception& failure) {
                flaws.emplace_back(failure.what());
            }
            for (const std::string& flaw : flaws) failures += fmt::format("\n  {}: {}", row.name, flaw);
        }
        if (!failures.empty()) throw StepFailure("screens that are wrong:" + failures);
    }

private:
    Driver& driver_;
    const std::vector<std::string> bound_;
    std::vector<Row> all_, wanted_;
    std::vector<const Kind*> before_;

    std::vector<std::string> Look(const Row& row) {
        std::optional<RowOpening> opening;
        if (!row.kind->current()) opening.emplace(row.name, row.parameters);
        driver_.Await([&] { return ShownScreen(*row.kind) ? "" : "its row opens no screen"; });
        // Long enough for its first slow update and a draw list, which finds the texts that do not fit.
        constexpr double kLooking = 0.5;
        driver_.Sleep(kLooking);
        const Ref<ScreenBase> screen = row.kind->current();
        return screen ? IdleButtons(*screen, bound_) : std::vector<std::string>();
    }

    /// Closes whatever was not open before the step, and waits until it is gone.
    void CloseOthers() {
        const auto others = [this] {
            std::vector<Ref<ScreenBase>> open;
            for (const Row& row : all_) {
                const Ref<ScreenBase> screen = row.kind->current();
                if (screen && std::ranges::find(before_, row.kind) == before_.end()) open.push_back(screen);
            }
            return open;
        };
        for (const Ref<ScreenBase>& screen : others()) {
            if (screen && !screen->Closing()) screen->CloseImmediately();
        }
        driver_.Await([&] { return others().empty() ? "" : "it does not close"; });
    }
};

}  // namespace

void AddScreensStep(StepTable& steps) {
    steps["screens"] = [](Driver& driver, const Step& step) { Walk(driver, step).Run(); };
}

}  // namespace Vantrel::Drive
