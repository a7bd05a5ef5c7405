// What a local stand-in shows where the real service would put up an interface of its own.
// A sheet is only the question; src/services/sheets draws it, and a test may answer it directly.
#pragma once

#include <functional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/signal.h"
#include "platform/vendors/ad_network.h"

namespace Vantrel::Vendors {

NAMED_ENUM(SheetKind, Consent, Interstitial, Rewarded, Banner, Purchase, SocialLogin, Share, GalleryPermission);

struct SheetContent {
    SheetKind kind = SheetKind::Consent;
    /// What it is about: a price, an account's name.
    std::string subject;
    /// How long an ad runs.
    double seconds = 0;
    AdSize bannerSize;
    AdPosition bannerPosition = AdPosition::Bottom;
};

class Sheet : public Object {
public:
    using Answered = std::function<void(bool accepted)>;

    static Ref<Sheet> Open(SheetContent content, Answered answered = {});
    [[nodiscard]] static Signal<Ref<Sheet>>& Opened();
    /// The open sheet of a kind, if any.
    [[nodiscard]] static Ref<Sheet> Find(SheetKind kind);
    /// Whether a sheet other than the banner is waiting for the player.
    [[nodiscard]] static bool AnyModal();

    [[nodiscard]] const SheetContent& Content() const { return content_; }
    [[nodiscard]] double SecondsLeft() const;
    /// Closes the sheet, which is gone when this returns.
    void Answer(bool accepted);

    Signal<> closing;

private:
    SheetContent content_;
    Answered answered_;
    double openedAt_ = 0;
};

}  // namespace Vantrel::Vendors
