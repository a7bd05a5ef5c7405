// The plain web requests that share the game's port: discovery, the probe, the news and the feedback form.
#pragma once

#include "localserver/server_content.h"
#include "platform/net/http.h"

namespace Vantrel::Kestova::LocalServer {

/// `address` is the server's own, as "http://host:port".
[[nodiscard]] HttpResponse AnswerWebRequest(const ServerContent& content, const std::string& address,
                                            const HttpRequest& request);

/// Points each announcement's pictures and link at this server.
void PublishNews(ServerContent& content, const std::string& address);

}  // namespace Vantrel::Kestova::LocalServer
