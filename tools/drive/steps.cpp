// The steps that look, touch and set the game up.
#include <malloc.h>
#include <sys/resource.h>

#include <fstream>

#include "core/codec/wire_value.h"
#include "driver.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/content/layout.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/graph/flow_action.h"
#include "platform/graph/flow_graph.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/selectable.h"
#include "sight.h"

namespace Vantrel::Drive {
namespace {

double Patience(const Step& step, size_t index) { return step.NumberOr(index, Driver::kPatienceSeconds); }

/// Also lets the node's entrance end, so that a screenshot can follow.
void Wait(Driver& driver, const Step& step) {
    constexpr int kLongestEntrance = 30, kStillFrames = 2;
    const Ref<Node> node = driver.AwaitNode(step.Text(0), Patience(step, 1));
    const auto look = [&] { return std::pair(OpacityOf(*node), node->LocalToWorld()); };
    for (int frame = 0, still = 0; frame < kLongestEntrance && still < kStillFrames && node; ++frame) {
        const auto before = look();
        driver.Frame();
        still = node && before == look() ? still + 1 : 0;
    }
}

void Gone(Driver& driver, const Step& step) {
    driver.Await(
        [&] { return FindVisible(step.Text(0)).empty() ? "" : fmt::format("'{}' is still shown", step.Text(0)); },
        Patience(step, 1));
}

void Expect(Driver& driver, const Step& step) {
    const auto mismatch = [&] {
        const std::string wanted = Translated(step.Text(1));
        std::string shown;
        for (const Ref<Node>& node : FindVisible(step.Text(0))) {
            for (const std::string& text : TextsOf(*node)) {
                if (Matches(text, wanted)) return std::string();
                shown += fmt::format(" \"{}\"", text);
            }
        }
        return fmt::format("'{}' shows{}, not \"{}\"", step.Text(0), shown.empty() ? " no text" : shown, wanted);
    };
    driver.Await(mismatch, Patience(step, 2));
}

void Count(Driver& driver, const Step& step) {
    driver.Await([&] {
        const size_t count = FindVisible(step.Text(0)).size();
        return count == step.Number(1) ? "" : fmt::format("{} of '{}' are shown", count, step.Text(0));
    });
}

void Disabled(Driver& driver, const Step& step) {
    driver.Await([&] {
        const Ref<Selectable> control = driver.AwaitNode(step.Text(0))->GetComponentInParent<Selectable>();
        return control && !control->IsUsable() ? "" : fmt::format("'{}' is not disabled", step.Text(0));
    });
}

constexpr float kCardSlack = 1;

/// A row that scrolls sideways, on screen: the rectangle that it shows its cards in, and the cards that are shown in
/// the row, whether in that rectangle or not, in their order.
struct ShownRow {
    Rect view;
    std::vector<std::pair<std::string, Rect>> cards;

    [[nodiscard]] bool InView(const Rect& rect) const {
        return rect.Max().x > view.x + kCardSlack && rect.x < view.Max().x - kCardSlack;
    }
};

std::optional<ShownRow> RowAt(const std::string& path) {
    const std::vector<Ref<Node>> views = FindVisible(path);
    const Ref<ScrollView> scroll = views.empty() ? nullptr : views.front()->GetComponent<ScrollView>();
    if (!scroll || !scroll->Content()) return std::nullopt;
    ShownRow row{ScreenRectOf(*scroll->Content()->Parent()), {}};
    for (const auto& child : scroll->Content()->ChildList()) {
        if (IsVisible(*child)) row.cards.emplace_back(child->Name(), ScreenRectOf(*child));
    }
    return row;
}

/// `whole VIEW [NEIGHBOUR]`: of a row that scrolls sideways, the cards that show any part of themselves show whole, two
/// or more, as wide as one another and as far apart; and the neighbour beside the view as wide as they are and as far
/// from the nearest.
void Whole(Driver& driver, const Step& step) {
    constexpr float kSlack = kCardSlack;
    const auto flaw = [&]() -> std::string {
        const std::optional<ShownRow> row = RowAt(step.Text(0));
        if (!row) return fmt::format("'{}' is no scroll view that is shown", step.Text(0));
        const Rect view = row->view;
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& card : row->cards) {
            if (row->InView(card.second)) shown.push_back(card);
        }
        std::string cards;
        for (const auto& [name, rect] : shown) cards += fmt::format(" {} {:.0f}-{:.0f}", name, rect.x, rect.Max().x);
        const auto flawed = [&](std::string_view what) {
            return fmt::format("in '{}' ({:.0f}-{:.0f}), {}:{}", step.Text(0), view.x, view.Max().x, what, cards);
        };
        if (shown.size() < 2) return flawed("fewer than two cards show");
        for (const auto& [name, rect] : shown) {
            if (rect.x < view.x - kSlack || rect.Max().x > view.Max().x + kSlack)
                return flawed(fmt::format("'{}' is cut", name));
        }
        const float width = shown.front().second.width, gap = shown[1].second.x - shown[0].second.Max().x;
        for (size_t i = 1; i < shown.size(); ++i) {
            if (std::abs(shown[i].second.width - width) > kSlack) return flawed("the cards differ in width");
            if (std::abs(shown[i].second.x - shown[i - 1].second.Max().x - gap) > kSlack)
                return flawed("the gaps differ");
        }
        if (step.arguments.size() < 2) return "";
        const std::vector<Ref<Node>> neighbours = FindVisible(step.Text(1));
        if (neighbours.empty()) return fmt::format("'{}' is not shown", step.Text(1));
        const Rect beside = ScreenRectOf(*neighbours.front());
        const float apart =
            beside.x >= view.Max().x ? beside.x - shown.back().second.Max().x : shown.front().second.x - beside.Max().x;
        if (std::abs(beside.width - width) > kSlack) {
            return flawed(
                fmt::format("'{}' is {:.0f} wide beside cards {:.0f} wide", step.Text(1), beside.width, width));
        }
        return std::abs(apart - gap) > kSlack
                   ? flawed(
                         fmt::format("'{}' is {:.0f} from the cards, which are {:.0f} apart", step.Text(1), apart, gap))
                   : "";
    };
    driver.Await(flaw, Driver::kPatienceSeconds);
}

/// `rests VIEW CARD`: of a row that scrolls sideways, its CARDth card (from 1) is the first that shows, and shows from
/// the start of the view; or with `end`, its last card shows up to the end of the view.
void Rests(Driver& driver, const Step& step) {
    const auto flaw = [&]() -> std::string {
        const std::optional<ShownRow> row = RowAt(step.Text(0));
        if (!row) return fmt::format("'{}' is no scroll view that is shown", step.Text(0));
        if (row->cards.empty()) return fmt::format("'{}' shows no cards", step.Text(0));
        std::string cards;
        for (const auto& [name, rect] : row->cards)
            cards += fmt::format(" {} {:.0f}-{:.0f}", name, rect.x, rect.Max().x);
        const auto flawed = [&](std::string_view what) {
            return fmt::format("in '{}' ({:.0f}-{:.0f}), {}:{}", step.Text(0), row->view.x, row->view.Max().x, what,
                               cards);
        };
        if (step.Text(1) == "end") {
            return row->cards.back().second.Max().x > row->view.Max().x + kCardSlack ? flawed("the last card is cut")
                                                                                     : "";
        }
        const auto first = std::ranges::find_if(row->cards, [&](const auto& card) { return row->InView(card.second); });
        const auto wanted = static_cast<std::ptrdiff_t>(step.Number(1));
        if (first == row->cards.end()) return flawed("no card shows");
        if (first - row->cards.begin() + 1 != wanted || first->second.x < row->view.x - kCardSlack)
            return flawed(fmt::format("card {} is not the first that shows, whole", wanted));
        return "";
    };
    driver.Await(flaw, Driver::kPatienceSeconds);
}

void Drag(Driver& driver, const Step& step) {
    const Vec2 from = Pointer::ScreenPointOf(*driver.AwaitNode(step.Text(0)));
    driver.Drag(from, from + Vec2{float(step.Number(1)), float(step.Number(2))} * Display::Scale());
}

/// `wheel PATH NOTCHES`: over the node, toward the end of what scrolls there (a negative number toward its start).
void Wheel(Driver& driver, const Step& step) {
    const Vec2 point = Pointer::ScreenPointOf(*driver.AwaitNode(step.Text(0)));
    Input::Push({.type = InputEvent::Type::Wheel, .position = point, .wheel = {0, -float(step.Number(1))}});
    driver.Frame();
}

void Click(Driver& driver, const Step& step) {
    driver.TapAt(Display::Size().Times({float(step.Number(0)), 1 - float(step.Number(1))}));
}

void TypeText(Driver& driver, const Step& step) {
    driver.Await([] { return Input::TextWanted() ? "" : "no text field has the focus"; });
    Input::Push({.type = InputEvent::Type::Text, .text = step.Text(0)});
    driver.Frame();
}

void PressKey(Driver& driver, const Step& step) {
    constexpr std::string_view kControl = "Ctrl+";
    const bool control = step.Text(0).starts_with(kControl);
    const auto key = ParseEnum<Key>(step.Text(0).substr(control ? kControl.size() : 0));
    if (!key) throw StepFailure(fmt::format("unknown key '{}'", step.Text(0)));
    for (int times = static_cast<int>(step.NumberOr(1, 1)); times > 0; --times) driver.Press(*key, control);
}

void Resize(Driver& driver, const Step& step) {
    driver.options.width = static_cast<int>(step.Number(0));
    driver.options.height = static_cast<int>(step.Number(1));
    Display::SetSize(driver.options.width, driver.options.height);
    driver.Frame();
}

void RunFlow(Driver& driver, const Step& step) {
    driver.Frame();
    const FlowDefinition definition(Data::ParseFile(step.File(0)));
    const Ref<Node> node = Node::Create(step.Text(0));
    node->KeepAcrossScenes();
    FlowGraph::Create(definition, node)->Start();
}

void Build(Driver& driver, const Step& step) {
    driver.Frame();
    Template(Data::ParseFile(step.File(0))).Instantiate()->SetName(step.Text(0));
}

/// A line of the process's own figures so far: its processor time, its resident memory now and at the most, and what
/// the allocator has handed out of the heap that it holds, which tells what the program keeps from what stands free.
void Usage(Driver&, const Step& step) {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    double residentKb = 0, peakKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) residentKb = std::stod(line.substr(6));
        if (line.starts_with("VmHWM:")) peakKb = std::stod(line.substr(6));
    }
    // The blocks in use, in every arena and in pages of their own, and the arenas' own size.
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMb = 1024.0 * 1024.0;
    fmt::print(
        "{}: processor {:.3f} s, resident {:.1f} MB, peak {:.1f} MB, allocated {:.2f} MB of a heap of {:.1f} MB\n",
        step.arguments.empty() ? "usage" : step.Text(0), seconds(used.ru_utime) + seconds(used.ru_stime),
        residentKb / 1024, peakKb / 1024, double(heap.uordblks + heap.hblkhd) / kMb,
        double(heap.arena + heap.hblkhd) / kMb);
    std::fflush(stdout);
}

/// `pref KEY TEXT` sets a preference; `pref has KEY [TEXT]` waits until it is set, to that text.
void Preference(Driver& driver, const Step& step) {
    if (step.Text(0) != "has") return Preferences::SetString(step.Text(0), step.Text(1));
    const std::string& key = step.Text(1);
    const std::optional<std::string> wanted =
        step.arguments.size() > 2 ? std::optional(Translated(step.Text(2))) : std::nullopt;
    driver.Await([&] {
        if (!Preferences::HasKey(key)) return fmt::format("the preference '{}' is not set", key);
        const std::string value = Preferences::GetString(key);
        return !wanted || Matches(value, *wanted)
                   ? ""
                   : fmt::format("the preference '{}' is \"{}\", not \"{}\"", key, value, *wanted);
    });
}

/// `request CLASS [FIELD VALUE]…`: a request of that class reached the server, with those fields (dotted paths) as
/// their texts.
void Request(Driver& driver, const Step& step) {
    driver.LocalServer();
    std::vector<std::pair<std::string, std::string>> fields;
    for (size_t index = 1; index < step.arguments.size(); index += 2)
        fields.emplace_back(step.Text(index), step.Text(index + 1));
    const auto fits = [&](const std::string& record) {
        const size_t blank = record.find(' ');
        if (!Matches(record.substr(0, blank), step.Text(0))) return false;
        const WireValue request = WireValue::Parse(record.substr(blank + 1));
        return std::ranges::all_of(fields, [&](const auto& field) {
            const WireValue* value = &request;
            for (size_t start = 0, dot = 0; value && start <= field.first.size(); start = dot + 1) {
                dot = std::min(field.first.find('.', start), field.first.size());
                value = value->Find(field.first.substr(start, dot - start));
            }
            return value && Matches(value->ToString(), field.second);
        });
    };
    std::string wanted = "no " + step.Text(0);
    for (const auto& [name, value] : fields) wanted += fmt::format(" {} {}", name, value);
    wanted += " reached the server";
    driver.AwaitRecord(Record::Request, wanted, fits);
}

/// `until PATH STEP…`, `while PATH STEP…`: the step again and again until the node is shown, or while it is.
void Repeat(Driver& driver, const Step& step, bool whileShown) {
    constexpr double kLongest = 120;
    const auto again = [&]() -> std::string {
        if (FindVisible(step.Text(0)).empty() == whileShown) return "";
        driver.Do(step.From(1));
        return fmt::format("'{}' is {}", step.Text(0), whileShown ? "still shown" : "not shown");
    };
    driver.Await(again, kLongest);
}

void Include(Driver& driver, const Step& step) {
    for (const Step& included : ReadScript(step.File(0))) driver.Do(included);
}

}  // namespace

void AddBasicSteps(StepTable& steps) {
    steps.insert({
        {"wait", Wait},
        {"gone", Gone},
        {"expect", Expect},
        {"count", Count},
        {"disabled", Disabled},
        {"whole", Whole},
        {"rests", Rests},
        {"drag", Drag},
        {"wheel", Wheel},
        {"click", Click},
        {"type", TypeText},
        {"key", PressKey},
        {"resize", Resize},
        {"flow", RunFlow},
        {"build", Build},
        {"include", Include},
        {"usage", Usage},
    });
    steps["tap"] = [](Driver& d, const Step& s) { d.Tap(s.Text(0)); };
    steps["sleep"] = [](Driver& d, const Step& s) { d.Sleep(s.Number(0)); };
    steps["shot"] = [](Driver& d, const Step& s) { d.Frame(), d.Shot(s.Text(0)); };
    // At once, also into a pipe: a harness may act on what a client prints while it plays on.
    steps["tree"] = [](Driver&, const Step& s) {
        fmt::print("{}", DescribeTree(s.arguments.empty() ? "" : s.Text(0)));
        std::fflush(stdout);
    };
    steps["graphs"] = [](Driver&, const Step&) { fmt::print("{}", FlowGraph::Report()); };
    steps["event"] = [](Driver&, const Step& s) { BroadcastFlowEvent(s.Text(0)); };
    steps["restart"] = [](Driver& d, const Step&) { d.Restart(); };
    steps["closed"] = [](Driver& d, const Step& s) {
        try {
            d.Await([] { return std::string("the game has not closed itself"); },
                    s.NumberOr(0, Driver::kPatienceSeconds));
        } catch (const GameClosed&) {
            d.Restart();
        }
    };
    // As a window does when it is minimized and shown again.
    steps["minimize"] = [](Driver& d, const Step&) { World::Current().SetPaused(true), d.Frame(); };
    steps["restore"] = [](Driver& d, const Step&) { World::Current().SetPaused(false), d.Frame(); };
    steps["skip"] = [](Driver&, const Step& s) {
        Time::SetUnixMilliseconds(Time::UnixMilliseconds() + std::llround(s.Number(0) * 1000));
    };
    steps["server"] = [](Driver& d, const Step& s) { d.LocalServer().Control(s.arguments); };
    steps["allow"] = [](Driver& d, const Step& s) { d.allowedErrors.push_back(s.Text(0)); };
    steps["scene"] = [](Driver& d, const Step& s) { d.options.game.scene = s.Text(0); };
    steps["setting"] = [](Driver&, const Step& s) { Settings::Set(s.Text(0), s.Text(1)); };
    steps["pref"] = Preference;
    steps["request"] = Request;
    steps["link"] = [](Driver& d, const Step& s) {
        d.AwaitRecord(Record::Link, fmt::format("no link '{}' was opened", s.Text(0)),
                      [&](const std::string& link) { return Matches(link, s.Text(0)); });
    };
    steps["sent"] = [](Driver& d, const Step& s) {
        d.AwaitRecord(Record::Event, fmt::format("no flow event '{}' was sent", s.Text(0)),
                      [&](const std::string& event) { return Matches(event, s.Text(0)); });
    };
    steps["if"] = [](Driver& d, const Step& s) {
        if (!FindVisible(s.Text(0)).empty()) d.Do(s.From(1));
    };
    steps["until"] = [](Driver& d, const Step& s) { Repeat(d, s, false); };
    steps["while"] = [](Driver& d, const Step& s) { Repeat(d, s, true); };
    steps["in"] = [](Driver& d, const Step& s) {
        if (d.options.language == "loc_" + s.Text(0)) d.Do(s.From(1));
    };
}

}  // namespace Vantrel::Drive
