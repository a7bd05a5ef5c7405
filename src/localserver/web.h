// The plain web requests that share the game's port: discovery, the probe, the news and the feedback form.
#pragma once

#include <map>

#include "localserver/server_content.h"
#include "platform/net/http.h"

namespace Vantrel::Kestova::LocalServer {

/// Draws each news picture once, when it is first asked for, and keeps it: a burst of requests for pictures costs
/// little.
class WebSite {
public:
    explicit WebSite(const ServerContent& content) : content_(content) {}

    /// `address` is the server's own, as "http://host:port".
    [[nodiscard]] HttpResponse Answer(const std::string& address, const HttpRequest& request);
    [[nodiscard]] size_t PicturesDrawn() const { return pictures_.size(); }

private:
    const std::string& Picture(const model::Announcement& news, const std::string& language);

    const ServerContent& content_;
    /// By announcement and language.
    std::map<std::pair<std::string, std::string>, std::string> pictures_;
};

/// Points each announcement's pictures and link at this server.
void PublishNews(ServerContent& content, const std::string& address);

}  // namespace Vantrel::Kestova::LocalServer
