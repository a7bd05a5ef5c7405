/*
 * Puts pictures on nodes from a cache, a web download or a named sprite library. Each new request
 * first withdraws whatever the node was waiting for, so a late download can't replace a newer
 * choice. LoadWebTexture starts a download, ApplyWebTexture decodes it, and the decoded picture
 * goes to the waiting nodes and into the cache.
 */
#include "ui/social/avatar/avatar_library.h"

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"
#include "ui/framework/assets/library_setters.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr int64_t kLargestPictureBytes = 4 << 20;

// Only the prefix counts, so "https" addresses pass too, while the bare word "http" is taken for a
// library name.
bool IsWebAddress(std::string_view path) { return path.size() > 4 && path.starts_with("http"); }

}  // namespace

AvatarLibrary& AvatarLibrary::SingletonCheck() {
    if (!Instance) {
        const Ref<Node> node = Node::Create("AvatarLibrary");
        node->KeepAcrossScenes();
        Instance = node->AddComponent<AvatarLibrary>();
    }
    return *Instance;
}

void AvatarLibrary::SetAvatarImage(const Ref<Node>& node, const std::string& avatarPath) {
    if (!node) return;
    AvatarLibrary& library = SingletonCheck();
    library.StopWaiting(node);
    if (const auto cached = library.AvatarCache.find(avatarPath); cached != library.AvatarCache.end()) {
        SetImage(node, cached->second);
    } else if (IsWebAddress(avatarPath)) {
        library.LoadWebTexture(node, avatarPath);
    } else {
        SetImageFromSpriteLibrary(node, "Profile Pictures", avatarPath);
    }
}

void AvatarLibrary::ClearAvatarImage(const Ref<Node>& node) {
    if (!node) return;
    SingletonCheck().StopWaiting(node);
    SetImage(node, nullptr);
}

void AvatarLibrary::SetBorderImage(const Ref<Node>& node, const std::string& frameName) {
    if (!node) return;
    SingletonCheck();
    SetImageFromSpriteLibrary(node, "Border Frames", frameName);
}

// The download itself runs on and still fills the cache, even if its list of nodes is now empty.
void AvatarLibrary::StopWaiting(const Ref<Node>& node) {
    for (auto& [address, nodes] : LoadingSprites) std::erase(nodes, node);
    if (const auto setter = node->GetComponent<UIToolKit::SetSpriteFromLibrary>()) setter->Cancel();
}

void AvatarLibrary::LoadWebTexture(const Ref<Node>& node, const std::string& address) {
    // Must be read before the next line, where operator[] creates the entry. An entry, even with
    // an empty list, means that a download is under way and the node just joins it.
    const bool underWay = LoadingSprites.contains(address);
    LoadingSprites[address].push_back(node);
    if (underWay) return;
    HttpCall::Send(this, {.url = address, .maxBytes = kLargestPictureBytes},
                   [this, address](const HttpResponse& response) { ApplyWebTexture(address, response); });
}

void AvatarLibrary::ApplyWebTexture(const std::string& address, const HttpResponse& response) {
    if (!response.Ok()) {
        // Without the entry, a later request for the address downloads again. The waiting nodes
        // keep what they show.
        LoadingSprites.erase(address);
        return Log::Info("{}", response.error);
    }
    // The nodes that ask for the address while it is decoded wait with the others.
    Sprite::Decode(this, response.body, [this, address](const Ref<Sprite>& picture) {
        // The list is taken out and its entry erased before the picture is checked, so a failed
        // decode also leaves the address free for another try.
        const std::vector<Ref<Node>> waiting = std::move(LoadingSprites[address]);
        LoadingSprites.erase(address);
        if (!picture) return Log::Info("AvatarLibrary: the download is no picture");
        for (const Ref<Node>& node : waiting) {
            if (node) SetImage(node, picture);
        }
        AvatarCache[address] = picture;
    });
}

}  // namespace Vantrel
