// The banners that end a match before its result: everybody folded, and a player's "Gamed".
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Match::UI {

struct AllPlayersFoldEndScreenOption {
    float duration = 0;

    void Describe(Fields& f) { f("duration", duration); }
};

/// Everybody folded: shown for `duration`, then it closes itself.
class AllPlayersFoldEndScreenController final
    : public Screen<AllPlayersFoldEndScreenController, AllPlayersFoldEndScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Dead End Screen", ScreenTransition::None};

    [[nodiscard]] std::string_view TemplateVersion() const override { return {}; }

private:
    Tween GenerateOpenningSequence() override;
    Tween GenerateClosingSequence() override;
};

struct AnyPlayerGamedScreenOption {
    /// The whole announcement line.
    std::string playerName;
    float duration = 0;
    /// The human went out himself.
    bool showConfetti = false;

    void Describe(Fields& f) { f("duration", duration)("showConfetti", showConfetti)("playerName", playerName); }
};

/// "You Game!" with confetti, or another player's; shown for `duration`, then it closes itself.
class AnyPlayerGamedScreenController final : public Screen<AnyPlayerGamedScreenController, AnyPlayerGamedScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Game End Screen", ScreenTransition::None};

private:
    void Redraw() override;
    Tween GenerateOpenningSequence() override;
    Tween GenerateClosingSequence() override;
};

}  // namespace Vantrel::Kestova::Match::UI
