// The machine that the game runs on: facts about it, its clipboard, toasts, and opening links.
// Without a display nothing reaches the desktop: the clipboard is in memory and links are only recorded.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/ref.h"

namespace Vantrel::Device {

/// Found at first use. A test may change any of them.
struct DeviceFacts {
    std::string productName = "Kestova";
    std::string packageIdentifier;
    std::string version;
    /// The store that installed the game; empty when none did.
    std::string installerName;
    std::string platformName = "LinuxPlayer";
    std::string model;
    /// Two capital letters; empty when the locale names no country.
    std::string region;
    /// A desktop can always reach the local server; whether it can reach another shows when it tries.
    bool internetReachable = true;
    std::set<std::string> systemFeatures;
    /// The kinds of link that something on this machine opens.
    std::set<std::string> linkSchemes = {"http", "https", "mailto"};
};
[[nodiscard]] DeviceFacts& Facts();

/// Random, and kept in the profile: two profiles are two devices. A guest logs in with it, so never log it.
[[nodiscard]] std::string UniqueIdentifier();
/// 36 lower-case characters in groups of 8-4-4-4-12, from the system's secure source.
[[nodiscard]] std::string NewGuid();

/// True when the game has a real window.
[[nodiscard]] bool HasDesktop();
/// The user's pictures folder; without a desktop, one in the profile.
[[nodiscard]] std::string PicturesFolder();

void SetClipboardText(const std::string& text);
/// Nothing when the clipboard holds no text.
[[nodiscard]] std::optional<std::string> ClipboardText();

/// Hands a link to the system as one argument. False when nothing here opens its kind.
bool OpenLink(const std::string& link);
/// The links that were opened without a desktop, oldest first.
[[nodiscard]] const std::vector<std::string>& RecordedLinks();

/// The link that the game was started with, from its command line; empty for none.
[[nodiscard]] std::string& LaunchLink();

struct ToastRequest {
    std::string text;
    /// When not empty, the key of a translation to show instead.
    std::string textKey;
};
/// Asks for a short message at the foot of the screen.
void ShowToast(std::string text, std::string textKey = {});
/// For whoever draws the toasts. The first to listen also gets those that were asked for while nobody did.
void ListenForToasts(Owner owner, std::function<void(const ToastRequest&)> listener);

}  // namespace Vantrel::Device
