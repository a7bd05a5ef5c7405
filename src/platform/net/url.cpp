/*
 * Takes web addresses apart with Qt's QUrl, and makes or tests the pieces that go into them. Parse
 * keeps path and query percent-encoded; Parameter decodes a value only when it is asked for.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <QUrl>
#include <QUrlQuery>

namespace Vantrel {

std::optional<Url> Url::Parse(std::string_view text) {
    const QUrl url(QString::fromUtf8(text));
    const bool secure = url.scheme() == "https";
    if (!url.isValid() || url.host().isEmpty() || !(secure || url.scheme() == "http")) return std::nullopt;
    return Url{.secure = secure,
               .host = url.host(QUrl::FullyEncoded).toStdString(),
               .port = url.port(secure ? 443 : 80),
               .path = url.path().isEmpty() ? "/" : url.path(QUrl::FullyEncoded).toStdString(),
               .query = url.query(QUrl::FullyEncoded).toStdString()};
}

std::string Url::Authority() const {
    // Parse stores an IPv6 host without its brackets, so they return here: "::1" with port 80
    // becomes "[::1]:80".
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    const QUrlQuery items(QString::fromStdString(query));
    const QString key = QString::fromUtf8(name);
    if (!items.hasQueryItem(key)) return std::nullopt;
    return items.queryItemValue(key, QUrl::FullyDecoded).toStdString();
}

std::string PercentEncode(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

bool IsIpAddress(std::string_view text) {
    // The C string below ends at its first zero byte, so anything behind one would go unchecked.
    if (text.find('\0') != std::string_view::npos) return false;
    const std::string terminated(text);
    in6_addr address;
    return inet_pton(AF_INET, terminated.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, terminated.c_str(), &address) == 1;
}

}  // namespace Vantrel
