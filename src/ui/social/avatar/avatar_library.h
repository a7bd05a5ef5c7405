// Puts portraits and frames on nodes. A portrait from the web is downloaded once, and kept.
#pragma once

#include <map>

#include "platform/scene/node.h"

namespace Vantrel {

class Sprite;
struct HttpResponse;

class AvatarLibrary final : public Component {
public:
    /// Made at first use; it outlives scenes.
    static inline Ref<AvatarLibrary> Instance;

    /// `avatarPath` is a name of the library "Profile Pictures", or a web address.
    static void SetAvatarImage(const Ref<Node>& node, const std::string& avatarPath);
    /// Empties the node's picture, and forgets what it was waiting for.
    static void ClearAvatarImage(const Ref<Node>& node);
    /// `frameName` is a name of the library "Border Frames", such as "default_1".
    static void SetBorderImage(const Ref<Node>& node, const std::string& frameName);

private:
    static AvatarLibrary& SingletonCheck();

    void StopWaiting(const Ref<Node>& node);
    void LoadWebTexture(const Ref<Node>& node, const std::string& address);
    void ApplyWebTexture(const std::string& address, const HttpResponse& response);

    std::map<std::string, Ref<Sprite>> AvatarCache;
    /// The nodes that wait for each download under way, in the order they asked.
    std::map<std::string, std::vector<Ref<Node>>> LoadingSprites;
};

}  // namespace Vantrel
