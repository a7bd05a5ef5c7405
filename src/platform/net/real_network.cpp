// The transports over real sockets. Certificates are checked: nothing here ever ignores a TLS error.
#include <fmt/core.h>

#include <climits>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/base/engine_local.h"
#include "platform/base/qt_runtime.h"
#include "platform/base/time.h"
#include "platform/net/transport.h"

namespace Vantrel::Transport {
namespace {

constexpr quint64 kLargestMessage = 64 << 20;
constexpr qint64 kLargestInquiry = 1 << 20;
/// What a web reply may hold unread: beyond it the toolkit stops reading from the network.
constexpr qint64 kReplyBuffer = 256 << 10;

class WebSocketChannel : public Channel {
public:
    explicit WebSocketChannel(QWebSocket* adopted, quint64 largestMessage = kLargestMessage) : socket_(adopted) {
        socket_->setParent(nullptr);
        socket_->setMaxAllowedIncomingMessageSize(largestMessage);
        const auto closed = [this] { Receive({.text = socket_->errorString().toStdString(), .closed = true}); };
        QObject::connect(adopted, &QWebSocket::textMessageReceived, &slots_,
                         [this](const QString& text) { Receive({text.toStdString()}); });
        QObject::connect(adopted, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &slots_, closed);
        // Queued, so that the error which caused it, and its text, come first.
        QObject::connect(adopted, &QWebSocket::disconnected, &slots_, closed, Qt::QueuedConnection);
    }
    ~WebSocketChannel() override {
        socket_->disconnect(&slots_);
        socket_->flush();
        socket_->abort();
    }

    void Open(const QUrl& url) { socket_->open(url); }
    void Send(const std::string& text) override { socket_->sendTextMessage(QString::fromStdString(text)); }
    /// What waits in this process to be written, once the system's own buffer for the socket is full.
    size_t Unsent() const override {
        const qint64 waiting = socket_->bytesToWrite();
        return waiting > 0 ? static_cast<size_t>(waiting) : 0;
    }

private:
    std::unique_ptr<QWebSocket> socket_;
    QObject slots_;  ///< ties the connections above to this channel's life
};

EngineLocal<std::shared_ptr<QNetworkAccessManager>> sharedManager;

class NetworkTransfer : public Transfer {
public:
    explicit NetworkTransfer(const HttpRequest& request) : maxBytes_(request.maxBytes) {
        if (!*sharedManager) *sharedManager = std::make_shared<QNetworkAccessManager>();
        manager_ = *sharedManager;
        QNetworkRequest message(QUrl(QString::fromStdString(request.url)));
        message.setMaximumRedirectsAllowed(request.maxRedirects);
        if (request.method == HttpMethod::Post) {
            message.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(request.contentType));
            reply_.reset(manager_->post(message, QByteArray::fromStdString(request.body)));
        } else {
            reply_.reset(request.method == HttpMethod::Head ? manager_->head(message) : manager_->get(message));
        }
        // The toolkit's network thread takes the limit a moment after the request has gone out: a body that comes
        // before, while this thread is held up between the two, is read in whole meanwhile.
        reply_->setReadBufferSize(kReplyBuffer);
    }
    ~NetworkTransfer() override { reply_->abort(); }

    /// Reading stops one byte past the limit, which the call then reports.
    std::optional<HttpResponse> Poll() override {
        while (reply_->bytesAvailable() > 0 && std::ssize(body_) <= maxBytes_)
            body_ += reply_->read(std::min<int64_t>(reply_->bytesAvailable(), maxBytes_ + 1 - std::ssize(body_)))
                         .toStdString();
        received = std::ssize(body_);
        expected = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (received > maxBytes_) reply_->abort();
        if (!reply_->isFinished()) return std::nullopt;

        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A good status with an error is a body that broke off.
        if (status < 400 && reply_->error() != QNetworkReply::NoError) {
            return HttpResponse{.error = reply_->errorString().toStdString()};
        }
        return HttpResponse{.status = status, .body = std::move(body_)};
    }

private:
    std::shared_ptr<QNetworkAccessManager> manager_;  ///< owns the reply, so it must outlive it
    std::unique_ptr<QNetworkReply> reply_;
    std::string body_;
    int64_t maxBytes_;
};

class SocketInquiry : public Inquiry {
public:
    explicit SocketInquiry(QTcpSocket* socket) : socket_(socket) {}
    ~SocketInquiry() override {
        if (socket_) socket_->disconnectFromHost();
    }

    void Answer(const HttpResponse& response) override {
        if (!socket_ || response.IsConnectionError()) return;
        std::string text = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                                       response.status, response.Ok() ? "OK" : "Error", response.body.size());
        if (request.method != HttpMethod::Head) text += response.body;
        socket_->write(text.data(), std::ssize(text));
    }

private:
    QPointer<QTcpSocket> socket_;
};

/// The value of a header, given in lower case, in a request's head.
QByteArray HeaderOf(const QByteArray& head, const QByteArray& name) {
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith(name + ':')) return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

/// One TCP port for both WebSockets and plain requests; a connection's first lines tell which it is.
class LoopbackPort : public Port {
public:
    ~LoopbackPort() override {
        channels.clear();
        inquiries.clear();
    }

    bool Listen(int port) {
        listener_.setProxy(QNetworkProxy::NoProxy);
        // The pending connections are taken in every frame; until then they wait here, and not in the backlog.
        listener_.setMaxPendingConnections(INT_MAX);
        listener_.setListenBacklogSize(kBacklog);
        upgrader_.setMaxPendingConnections(INT_MAX);
        if (!listener_.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) return false;
        url = fmt::format("http://127.0.0.1:{}", listener_.serverPort());
        return true;
    }

    void Poll() override {
        const double now = Time::RealNow();
        upgrader_.setHandshakeTimeout(static_cast<int>(handshakeSeconds * 1000));
        while (!upgrading_.empty() && upgrading_.front() + handshakeSeconds < now) upgrading_.pop_front();
        while (QTcpSocket* socket = listener_.nextPendingConnection()) {
            if (undecided_.size() + upgrading_.size() + asked_.size() + channels.size() >= room) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            undecided_.push_back({socket, now});
        }
        const auto overdue = [&](Undecided& waiting, double seconds) {
            if (waiting.socket && waiting.since + seconds >= now) return false;
            if (waiting.socket) waiting.socket->abort();
            if (waiting.socket) waiting.socket->deleteLater();
            return true;
        };
        // A web request has as long again to take its answer.
        std::erase_if(asked_, [&](Undecided& asking) { return overdue(asking, 2 * handshakeSeconds); });
        std::erase_if(undecided_,
                      [&](Undecided& waiting) { return overdue(waiting, handshakeSeconds) || Route(waiting); });
        while (QWebSocket* socket = upgrader_.nextPendingConnection()) {
            if (!upgrading_.empty()) upgrading_.pop_front();
            channels.push_back(std::make_unique<WebSocketChannel>(socket, largestMessage));
        }
    }

private:
    /// The kernel's own limit, somaxconn, may be lower.
    static constexpr int kBacklog = 4096;

    struct Undecided {
        QPointer<QTcpSocket> socket;
        double since;
        qint64 seen = 0;  ///< bytes that were there when it was last looked at
    };

    /// False while the request is not whole yet.
    bool Route(Undecided& waiting) {
        QTcpSocket& socket = *waiting.socket;
        if (socket.bytesAvailable() == waiting.seen) return false;
        waiting.seen = socket.bytesAvailable();
        const QByteArray bytes = socket.peek(kLargestInquiry);
        if (bytes.size() == kLargestInquiry) {
            socket.abort();
            return true;
        }
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0) return false;
        const QByteArray head = bytes.left(headEnd);
        if (HeaderOf(head, "upgrade").toLower() == "websocket") {
            socket.disconnect(&socket);  // from here on the WebSocket owns it
            upgrader_.handleConnection(&socket);
            upgrading_.push_back(waiting.since);
            return true;
        }
        const QByteArray body = bytes.mid(headEnd + 4);
        if (body.size() < HeaderOf(head, "content-length").toLongLong()) return false;

        const QList<QByteArray> words = head.split(' ');
        auto inquiry = std::make_unique<SocketInquiry>(&socket);
        inquiry->request = {.url = url + words.value(1).toStdString(),
                            .method = words[0] == "HEAD"   ? HttpMethod::Head
                                      : words[0] == "POST" ? HttpMethod::Post
                                                           : HttpMethod::Get,
                            .body = body.toStdString(),
                            .contentType = HeaderOf(head, "content-type").toStdString()};
        inquiries.push_back(std::move(inquiry));
        asked_.push_back(waiting);
        return true;
    }

    QTcpServer listener_;
    QWebSocketServer upgrader_{QString(), QWebSocketServer::NonSecureMode};
    std::vector<Undecided> undecided_;
    /// Web requests, until their sockets close.
    std::vector<Undecided> asked_;
    /// When each socket that the WebSocket server is upgrading arrived, the earliest first.
    std::deque<double> upgrading_;
};

}  // namespace

std::unique_ptr<Channel> ConnectWebSocket(const Url& url) {
    QtRuntime::Ensure();
    auto channel = std::make_unique<WebSocketChannel>(new QWebSocket);
    const std::string address =
        fmt::format("{}://{}{}?{}", url.secure ? "wss" : "ws", url.Authority(), url.path, url.query);
    channel->Open(QUrl(QString::fromStdString(address)));
    return channel;
}

std::unique_ptr<Transfer> RequestOverNetwork(const HttpRequest& request) {
    QtRuntime::Ensure();
    return std::make_unique<NetworkTransfer>(request);
}

std::unique_ptr<Port> ListenOnLoopback(int port) {
    QtRuntime::Ensure();
    auto loopback = std::make_unique<LoopbackPort>();
    return loopback->Listen(port) ? std::move(loopback) : nullptr;
}

}  // namespace Vantrel::Transport
