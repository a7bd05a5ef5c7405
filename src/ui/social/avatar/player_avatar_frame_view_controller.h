// The one widget that shows a player: portrait, frame and sparkle. In a layout, `use: avatar`.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// Each setter redraws its layer at once, or when the widget is created if it has not been yet.
class PlayerAvatarFrameViewController final : public UIToolKit::UIViewController {
public:
    /// The level that a player owns of each frame or sparkle type.
    using Levels = OrderedMap<std::string, int64_t>;

    /// Lights the glow of a frame of the type "richest". `Reset` leaves it alone.
    bool isRichest = false;

    /// A built-in portrait's name or a web address; empty for none.
    [[nodiscard]] const std::string& Avatar() const { return avatar_; }
    void SetAvatar(const std::string& avatar);

    /// An empty type is the default frame; an absent one changes nothing.
    [[nodiscard]] const std::optional<std::string>& Frame() const { return frameType_; }
    void SetFrame(const std::optional<std::string>& frameType);
    /// Until a level is set, the level that the player owns is shown. Both level setters ignore 0.
    [[nodiscard]] int FrameLevel() const { return frameLevel_; }
    void SetFrameLevel(int level);

    /// An empty type hides the sparkle, and leaves the stored type as it is.
    [[nodiscard]] const std::string& SparkleType() const { return sparkleType_; }
    void SetSparkleType(const std::string& sparkleType);
    /// After a redraw, the level that is shown.
    [[nodiscard]] int SparkleLevel() const { return sparkleLevel_; }
    void SetSparkleLevel(int level);

    /// Another player's frames and sparkles; until they are set, the local player's count.
    [[nodiscard]] const std::optional<Levels>& CustomDictionary() const { return customDictionary_; }
    void SetCustomDictionary(const Levels& frames);
    [[nodiscard]] const std::optional<Levels>& SparkleDictionary() const { return sparkleDictionary_; }
    void SetSparkleDictionary(const Levels& sparkles);

    /// No portrait, the default frame and no sparkle: for a row that is about to show another player.
    void Reset();

private:
    using Redraw = void (PlayerAvatarFrameViewController::*)();

    void OnCreate() override;
    void SlowUpdate() override;

    void Request(Redraw redraw);
    void RedrawAvatar();
    void RedrawFrame();
    void RedrawSparkle();
    void ShowSparkleContainer();

    std::string avatar_;
    std::optional<std::string> frameType_;
    int frameLevel_ = 0;
    bool isSparkling_ = false;
    std::string sparkleType_;
    int sparkleLevel_ = 0;
    std::optional<Levels> customDictionary_, sparkleDictionary_;
    using OnInitializedDelegate = Signal<>;
    /// The redraws that were asked for before the widget was created.
    OnInitializedDelegate OnInitializeDelegateEvent;
};

}  // namespace Vantrel::Kestova::UI
