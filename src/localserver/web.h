// The plain web requests that share the game's port: discovery, the probe, the news and the feedback form.
#pragma once

#include <future>
#include <map>
#include <optional>

#include "localserver/server_content.h"
#include "platform/net/http.h"

namespace Vantrel::Kestova::LocalServer {

/// Draws each news picture once, when it is first asked for, and keeps it: a burst of requests for pictures costs
/// little. On a real socket a picture is drawn on a thread of its own, as drawing one takes several frames of the game
/// that the server runs in, and its answer waits until it is drawn; in memory, where the clock is stepped, it is drawn
/// at once, so that a run repeats.
class WebSite {
public:
    explicit WebSite(const ServerContent& content) : content_(content) {}

    bool drawsAside = false;

    /// `address` is the server's own, as "http://host:port". Nothing while the picture asked for is being drawn.
    [[nodiscard]] std::optional<HttpResponse> Answer(const std::string& address, const HttpRequest& request);
    [[nodiscard]] size_t PicturesDrawn() const;

private:
    struct Drawing {
        std::future<std::string> drawing;
        std::optional<std::string> png;
    };

    /// Nothing until it is drawn.
    const std::string* Picture(const model::Announcement& news, const std::string& language);

    const ServerContent& content_;
    /// By announcement and language.
    std::map<std::pair<std::string, std::string>, Drawing> pictures_;
};

/// Points each announcement's pictures and link at this server.
void PublishNews(ServerContent& content, const std::string& address);

}  // namespace Vantrel::Kestova::LocalServer
