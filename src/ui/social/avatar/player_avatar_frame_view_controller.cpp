/*
 * Keeps the wanted portrait, frame and sparkle, and redraws each layer from these fields. Setters
 * store a value and pass the matching redraw to Request, which runs it at once or holds it until
 * OnCreate. A frame or sparkle level that was set explicitly wins; otherwise it is looked up in
 * the dictionary that was set, or among what the local player owns. AvatarLibrary draws portraits
 * and frames, while sparkles are templates placed in a container.
 */
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/log.h"
#include "ui/framework/assets/template_library.h"
#include "ui/social/avatar/avatar_library.h"

namespace Vantrel::Kestova::UI {
namespace {

using Self = PlayerAvatarFrameViewController;
using UIToolKit::TemplateLibrary;

constexpr const char* kSparkleLibrary = "Sparkles";
constexpr std::string_view kSparkleContainer = "[Sparkle Container]";
constexpr float kLargeAbove = 200, kSmallBelow = 50;

/// The social network serves a picture in three sizes.
std::string AddressFor(const std::string& avatar, float width) {
    // Adds a size only to an address that contains "facebook" and has no "?type=" yet. Both limits
    // are exclusive: a width of 201 asks for "large", 200 and 50 for "normal", 49 for "small".
    if (avatar.find("facebook") == avatar.npos || avatar.find("?type=") != avatar.npos) return avatar;
    return avatar + "?type=" + (width > kLargeAbove ? "large" : width < kSmallBelow ? "small" : "normal");
}

// A type that isn't owned gives nullopt, which callers tell apart from a stored level of 0.
std::optional<int64_t> OwnedLevel(const Self::Levels& owned, const std::string& type) {
    if (const int64_t* level = owned.Find(type)) return *level;
    return std::nullopt;
}

}  // namespace

void PlayerAvatarFrameViewController::SetAvatar(const std::string& avatar) {
    if (avatar == avatar_) return;
    avatar_ = avatar;
    Request(&Self::RedrawAvatar);
}

void PlayerAvatarFrameViewController::SetFrame(const std::optional<std::string>& frameType) {
    if (!frameType || frameType == frameType_) return;
    frameType_ = frameType;
    Request(&Self::RedrawFrame);
}

void PlayerAvatarFrameViewController::SetFrameLevel(int level) {
    if (level <= 0 || level == frameLevel_) return;
    frameLevel_ = level;
    Request(&Self::RedrawFrame);
}

void PlayerAvatarFrameViewController::SetSparkleType(const std::string& sparkleType) {
    isSparkling_ = !sparkleType.empty();
    // Asked for before the type is compared, so setting the same type again shows a container that
    // had been hidden.
    Request(&Self::ShowSparkleContainer);
    if (!isSparkling_ || sparkleType == sparkleType_) return;
    sparkleType_ = sparkleType;
    Request(&Self::RedrawSparkle);
}

void PlayerAvatarFrameViewController::SetSparkleLevel(int level) {
    if (level <= 0 || level == sparkleLevel_) return;
    sparkleLevel_ = level;
    // Without a type there is nothing to draw yet; the stored level is used once SetSparkleType
    // names one.
    if (!sparkleType_.empty()) Request(&Self::RedrawSparkle);
}

void PlayerAvatarFrameViewController::SetCustomDictionary(const Levels& frames) {
    if (frames == customDictionary_) return;
    customDictionary_ = frames;
    Request(&Self::RedrawFrame);
}

void PlayerAvatarFrameViewController::SetSparkleDictionary(const Levels& sparkles) {
    if (sparkles == sparkleDictionary_) return;
    sparkleDictionary_ = sparkles;
    if (!sparkleType_.empty()) Request(&Self::RedrawSparkle);
}

// Goes through the setters, so only layers that change are redrawn. The dictionaries and the
// stored sparkle type and level are kept.
void PlayerAvatarFrameViewController::Reset() {
    SetAvatar({});
    SetFrameLevel(1);
    SetFrame("default");
    SetSparkleType({});
}

void PlayerAvatarFrameViewController::OnCreate() {
    UIViewController::OnCreate();
    OnInitializeDelegateEvent.Raise();
    // The held redraws are needed just once; after creation, Request calls them directly.
    OnInitializeDelegateEvent.Clear();
}

void PlayerAvatarFrameViewController::SlowUpdate() {
    // isRichest is a plain field without a setter, so a change to it shows at the next SlowUpdate.
    // The glow is left untouched for other frame types.
    if (frameType_ != "richest") return;
    if (const Ref<Node> glow = Item("[Richest Glow]")) glow->SetActive(isRichest);
}

void PlayerAvatarFrameViewController::Request(Redraw redraw) {
    if (Initialized()) return (this->*redraw)();
    // Removing first keeps at most one entry per redraw. SetFrame and SetFrameLevel before
    // creation thus lead to one RedrawFrame, which reads the latest values.
    OnInitializeDelegateEvent.Remove(this, redraw);
    OnInitializeDelegateEvent.Add(this, redraw);
}

void PlayerAvatarFrameViewController::RedrawAvatar() {
    if (avatar_.empty()) return AvatarLibrary::ClearAvatarImage(Item("[Avatar]"));
    // The width is read at the time of the redraw; a later resize alone doesn't load another size.
    AvatarLibrary::SetAvatarImage(Item("[Avatar]"), AddressFor(avatar_, GetNode()->Size().x));
}

void PlayerAvatarFrameViewController::RedrawFrame() {
    if (!frameType_) return;
    // The default frame ignores the level: it is "default_1" throughout.
    if (frameType_->empty() || frameType_ == "default")
        return AvatarLibrary::SetBorderImage(Item("[Frame]"), "default_1");

    std::optional<int64_t> level = frameLevel_;
    // No level was set, so the owned one decides: type "gold" owned at level 3 draws "gold_3".
    // With neither a dictionary nor a player, or with a type that isn't owned, the frame stays as
    // it was.
    if (frameLevel_ < 1) {
        const auto player = GameClient::CurrentPlayer();
        if (!customDictionary_ && !player) return;
        level = OwnedLevel(customDictionary_ ? *customDictionary_ : player->Borders(), *frameType_);
        if (!level) Log::Error("No such frame {0} of type: {1} and level: {2}", *frameType_ + "0", *frameType_, 0);
    }
    if (level) AvatarLibrary::SetBorderImage(Item("[Frame]"), fmt::format("{}_{}", *frameType_, *level));
}

void PlayerAvatarFrameViewController::ShowSparkleContainer() { SetActive(Item(kSparkleContainer), isSparkling_); }

void PlayerAvatarFrameViewController::RedrawSparkle() {
    // Emptied before any early return, so an old sparkle is gone even if no new one can be drawn.
    Clear(Item(kSparkleContainer));
    if (!isSparkling_) return;

    std::optional<int64_t> level = sparkleLevel_;
    if (sparkleLevel_ < 1) {
        // The local player's sparkles are stored as if they had been set, so later lookups use
        // them without asking the player again.
        if (const auto player = GameClient::CurrentPlayer(); player && !sparkleDictionary_)
            sparkleDictionary_ = player->Sparkles();
        if (!sparkleDictionary_) return;
        level = OwnedLevel(*sparkleDictionary_, sparkleType_);
        if (!level) Log::Error("No such Sparkle {0} of type: {1} and level: {2}", sparkleType_ + "0", sparkleType_, 0);
    }
    if (!level) return;
    const Ref<TemplateLibrary> library = TemplateLibrary::GetLibrary(kSparkleLibrary);
    // Caps the level at the highest the library has: 7 owned with 5 available shows 5. The
    // comparison is made in 64 bits, before the cast narrows the result. Without the library the
    // level is 1. The value is written back so that SparkleLevel reports what is shown.
    sparkleLevel_ = library ? static_cast<int>(std::min<int64_t>(*level, library->GetHighestLevel(sparkleType_))) : 1;
    SetTemplateFromTemplateLibrary(Item(kSparkleContainer), kSparkleLibrary,
                                   fmt::format("{}_{}", sparkleType_, sparkleLevel_), true);
}

}  // namespace Vantrel::Kestova::UI
