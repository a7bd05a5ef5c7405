// The base of every concrete screen: its one instance, its option record, and opening it. See docs/screens.md.
#pragma once

#include "ui/framework/screens/callback.h"
#include "ui/framework/screens/ui_screen_controller.h"

namespace Vantrel {

/// The option record of a screen that takes none.
struct NoOption {};

enum class ScreenTransition {
    None,
    Fade,       ///< 0.5 s
    Zoom,       ///< 0.3 s: the screen fades while its container zooms
    SlideUp,    ///< 0.3 s: the container comes in from 80 units below
    SlideDown,  ///< 0.3 s: from 80 units above
};

/// What `Open` does to a screen that is already open.
enum class Reopen { Initialize, OptionOnly };

/// How one screen differs from the others: `static constexpr ScreenSpec kSpec{"Login Screen"};`
struct ScreenSpec {
    std::string_view key;
    ScreenTransition transition = ScreenTransition::Fade;
    Reopen reopen = Reopen::Initialize;
    /// Of the transition; 0 for its usual length.
    float seconds = 0;
    /// An overlay that stays out of the stack never takes the back key from the screens below it.
    bool useStack = true;
};

/// The part of `Screen` that needs no template.
class ScreenBase : public UIToolKit::UIScreenController {
public:
    /// One class of screen.
    struct Kind {
        ScreenSpec spec;
        const std::type_info& type;
        Ref<ScreenBase> (*current)();
        void (*setCurrent)(const Ref<ScreenBase>&);
        Ref<ScreenBase> (*create)(const LoadHandle&);
    };

    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

    /// Closes the kind's screen, if there is one; one that is still loading is not shown when its load completes.
    static void CloseKind(const Kind& kind, bool immediately = false);

protected:
    explicit ScreenBase(const Kind& kind);

    /// Once, when the screen starts: connect the controls.
    virtual void Bind() {}
    /// After `Bind`, and after each later `Initialize`: show the option record.
    virtual void Redraw() {}

    /// Reports a choice and closes the screen, unless the flow answers by opening it anew.
    void CloseAfter(const Callback<>& report);

    /// Finds or creates the screen, and hands it to `ready` with whether it is new.
    static void OpenKind(const Kind& kind, const std::string& assetKey, bool forceReopen,
                         std::function<void(ScreenBase&, bool fresh)> ready);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    TransitionGroup GenerateOpenningTransition() override { return StockGroup(true); }
    TransitionGroup GenerateClosingTransition() override { return StockGroup(false); }
    Tween GenerateOpenningSequence() override { return StockFade(true); }
    Tween GenerateClosingSequence() override { return StockFade(false); }

private:
    TransitionGroup StockGroup(bool opening);
    Tween StockFade(bool opening);

    const Kind& kind_;
    int reopenings_ = 0;
};

template <class Self, class OptionRecord = NoOption>
class Screen : public ScreenBase {
public:
    using Option = OptionRecord;
    using OnOpened = std::function<void(Self&)>;

    static inline Ref<Self> Current;

    static void InitializeStatic() { Current = nullptr; }

    static void Open(Option option = {}, bool forceReopen = false, OnOpened onComplete = nullptr) {
        Open(std::string(Self::kSpec.key), std::move(option), forceReopen, std::move(onComplete));
    }
    /// `onComplete` runs inside this call for an open screen, after the load for a new one, and never if that fails.
    static void Open(const std::string& assetKey, Option option, bool forceReopen = false,
                     OnOpened onComplete = nullptr) {
        OpenKind(ScreenKind(), assetKey, forceReopen, [option, onComplete](ScreenBase& opened, bool fresh) {
            Screen& screen = static_cast<Screen&>(opened);
            if (fresh || Self::kSpec.reopen == Reopen::Initialize) {
                screen.Initialize(option);
            } else {
                screen.option_ = option;
            }
            if (onComplete) onComplete(static_cast<Self&>(screen));
        });
    }

    /// Keeps the record, and shows it if the screen has started.
    virtual void Initialize(const Option& option) {
        option_ = option;
        if (Started()) Redraw();
    }

    static const Kind& ScreenKind() {
        static const Kind kind{
            Self::kSpec, typeid(Self), []() -> Ref<ScreenBase> { return Current; },
            [](const Ref<ScreenBase>& screen) { Current = static_cast<Self*>(screen.Get()); },
            [](const LoadHandle& load) -> Ref<ScreenBase> { return CreateScreenFromCatalog<Self>(load); }};
        return kind;
    }

protected:
    Screen() : ScreenBase(ScreenKind()) {}

    /// The record in force. Read it when a control is used, not when it is bound.
    Option option_{};
};

}  // namespace Vantrel
