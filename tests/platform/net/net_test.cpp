/*
 * Checks the networking layer from the inside out: frame and address parsing, web requests against
 * hand-written servers, then client and server together. Nothing moves by itself on the game's
 * side: a test steps the loop, and pumps the toolkit as well where real sockets are used, until
 * the result is there or a bounded number of frames has passed. The Network fixture logs the
 * client's signals into one list, which its tests compare line by line. Passing seconds to
 * Loop::Step brings timeouts and retries about without waiting for them.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <fstream>
#include <thread>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/base/qt_runtime.h"
#include "platform/base/time.h"
#include "platform/net/http.h"
#include "platform/net/net_server.h"
#include "platform/net/socket_io_client.h"
#include "platform/net/socket_io_frame.h"
#include "platform/net/transport.h"

namespace Vantrel {
namespace {

using Kind = SocketIoFrame::Kind;
using Lines = std::vector<std::string>;

TEST(SocketIoFrame, DecodesWhatServersSend) {
    // Fields left out keep their defaults. The fourth case carries a namespace of "/", the number
    // 17 and a second argument, and none of these reaches the frame; a named namespace such as
    // /chat makes the frame Other.
    const std::pair<const char*, SocketIoFrame> cases[] = {
        {R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})", {Kind::Open, "a", "", 25000, 5000}},
        {"40", {Kind::Connect}},
        {R"(42["news","\"[x\""])", {Kind::Event, "news", "\"[x\""}},
        {R"(42/,17["news",{"a":1},2])", {Kind::Event, "news", R"({"a":1})"}},
        {R"(42["bare"])", {Kind::Event, "bare"}},
        {R"(44"Not allowed")", {Kind::Error, "", "Not allowed"}},
        {R"(42/chat,["news"])", {Kind::Other}},
    };
    for (const auto& [text, frame] : cases) {
        EXPECT_EQ(SocketIoFrame::Decode(text), frame) << text;
        // Encoding need not give back the same text, since parts of it were dropped, but it must
        // decode to the same frame.
        EXPECT_EQ(SocketIoFrame::Decode(frame.Encode()), frame) << text;
    }
}

TEST(SocketIoFrame, RefusesMalformedText) {
    // The brackets balance, 100,001 opened and 100,001 closed, so the text has to be refused for
    // its depth and not for a missing end.
    const std::string deep = "42[\"a\"," + std::string(100000, '[') + std::string(100001, ']');
    for (const std::string& text : Lines{"", "x", "4", "49", "42", "4212", "42[]", "42[1]", "42{", "0", "0[]",
                                         R"(0{"sid":"a","pingInterval":-1,"pingTimeout":"x"})", "42[\"\xff\"]", deep}) {
        EXPECT_FALSE(SocketIoFrame::Decode(text)) << text.substr(0, 60);
    }
}

TEST(Url, TakesOnlyWebAddresses) {
    // Without the encoding, the "&" and "=" inside the value would split it into further
    // parameters.
    const auto url = Url::Parse("https://game.test/find?country=" + PercentEncode("a&b=c d"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->Authority(), "game.test:443");
    EXPECT_EQ(url->path, "/find");
    EXPECT_EQ(url->Parameter("country"), "a&b=c d");
    for (const char* text : {"file:///etc/passwd", "game.test:80", "http://", ""}) EXPECT_FALSE(Url::Parse(text));
    EXPECT_TRUE(IsIpAddress("10.0.0.1") && IsIpAddress("::1"));
    EXPECT_FALSE(IsIpAddress("10.0.0.1/../x") || IsIpAddress("12"));
}

TEST(WebRequests, ARedirectOffTheWebIsAFailedDownload) {
    QtRuntime::Ensure();
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    // The listener lives on this thread, so it accepts and answers only while the loop below pumps
    // the toolkit.
    QObject::connect(&listener, &QTcpServer::newConnection, [&listener] {
        QTcpSocket* socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
        });
    });
    const Scope owner;
    std::optional<HttpResponse> result;
    HttpCall::Send(&owner, {fmt::format("http://127.0.0.1:{}/photo", listener.serverPort())},
                   [&](const HttpResponse& response) { result = response; });
    // The pump moves the sockets and the step lets the game's side take up the result. The count
    // of frames ends the test with a failure, not a hang, if no answer comes.
    for (int frame = 0; frame < 5000 && !result; ++frame) {
        QtRuntime::Pump(2);
        Loop::Step(0);
    }
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsConnectionError() && !result->error.empty()) << result->status;
}

/// A server on its own thread that answers one request with an endless body, as fast as it is taken. It answers a
/// moment after the request, as a server does: the toolkit's network thread learns a reply's limit on what it holds
/// only after the request has gone out, and a body that came before that, while the game's thread was held up between
/// the two, would be read meanwhile however much of it came.
class EndlessServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. The thread
    // starts last because Serve uses the listening socket at once.
    EndlessServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen");
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The shutdown wakes a thread still waiting in accept, so the join can return even if no
    // client ever came. The socket is closed only afterwards, when the thread no longer uses its
    // number.
    ~EndlessServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    int port = 0;
    /// Until the client has stopped reading.
    std::atomic<int64_t> sent = 0;
    // Set last in Serve, after the client's socket is closed, so a test that sees it knows that
    // `sent` no longer changes.
    std::atomic<bool> over = false;

private:
    void Serve() {
        // One GiB ends the loop even if the client never stops reading.
        constexpr int64_t kMost = int64_t{1} << 30;
        const int client = accept(listener_, nullptr, nullptr);
        char head[4096];
        if (client >= 0 && recv(client, head, sizeof head, 0) > 0) {
            // With no Content-Length the client cannot tell the size beforehand; it has to notice
            // the cap while it reads.
            const std::string start = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
            const std::string chunk(64 << 10, 'x');
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            send(client, start.data(), start.size(), MSG_NOSIGNAL);
            while (sent < kMost) {
                // A client that has gone makes this return an error; without MSG_NOSIGNAL the
                // signal would end the whole test program. Fewer bytes than asked may be taken, so
                // what was written is counted, not the chunk.
                const ssize_t written = send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (written <= 0) break;
                sent += written;
            }
        }
        if (client >= 0) close(client);
        over = true;
    }

    int listener_ = -1;
    std::thread thread_;
};

/// The most that the system lets a socket's buffer of the kind grow to: the last of the three figures in the file.
int64_t LargestSocketBuffer(const char* path, int64_t otherwise) {
    // The first two figures are read only to reach the third. A file that cannot be opened or
    // parsed gives `otherwise`.
    std::ifstream file(path);
    int64_t least = 0, usual = 0, most = 0;
    return file >> least >> usual >> most ? most : otherwise;
}

TEST(WebRequests, ReadingStopsAtTheCapHoweverFastTheBodyComes) {
    constexpr int64_t kCap = 1 << 20;
    QtRuntime::Ensure();
    EndlessServer server;
    const Scope owner;
    std::optional<HttpResponse> result;
    const HttpCall call =
        HttpCall::Send(&owner, {.url = fmt::format("http://127.0.0.1:{}/discover", server.port), .maxBytes = kCap},
                       [&](const HttpResponse& response) { result = response; });
    // A game busy elsewhere: the toolkit's own thread goes on reading meanwhile, unless it is held back.
    for (int frame = 0; frame < 5000 && !result; ++frame) {
        QtRuntime::Pump(2);
        Loop::Step(0);
        // Starts with the very first frame, so the body has time to pile up before the game's
        // thread looks at it.
        if (frame % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, "Response too large");
    // The server leaves its loop early only when a send fails, so this waits for the client to
    // really close the connection and not merely report the error.
    for (int frame = 0; frame < 5000 && !server.over; ++frame) QtRuntime::Pump(2);
    EXPECT_TRUE(server.over) << "the connection is closed";
    // What the sockets' buffers take on the way, the sender's and the receiver's, and the toolkit's own buffer of
    // the reply are all that may pass the cap.
    const int64_t buffers = LargestSocketBuffer("/proc/sys/net/ipv4/tcp_wmem", 4 << 20) +
                            LargestSocketBuffer("/proc/sys/net/ipv4/tcp_rmem", 32 << 20) + (1 << 20);
    // With the fallback figures the limit is 1 + 4 + 32 + 1 = 38 MiB, far below the GiB that an
    // unchecked download would reach.
    EXPECT_LT(server.sent, kCap + buffers);
}

TEST(NetServer, AClientThatStopsReadingIsDroppedOnceItHoldsTooMuchUnread) {
    constexpr size_t kBound = 64 << 10;
    NetServer server;
    const Scope owner;
    ASSERT_TRUE(server.ListenInMemory("http://game.test:3000"));
    server.largestUnsent = kBound;
    // Each request is answered with its own text, so what a client leaves unread grows by about
    // one request each time.
    server.event.Add(&owner, [](NetConnection& from, auto& name, auto& text) { from.Emit(name, text); });
    const Url url = *Url::Parse("http://game.test:3000");
    const std::unique_ptr<Transport::Channel> stalled = Transport::ConnectInMemory(url);
    const std::unique_ptr<Transport::Channel> reading = Transport::ConnectInMemory(url);
    // The server takes up both connections in this step; before it they are not yet in its list.
    Loop::Step(0);
    ASSERT_EQ(server.Connections().size(), 2u);

    // Both ask on, and one of them never takes what comes back.
    const std::string ask = SocketIoFrame{Kind::Event, "echo", '"' + std::string(1000, 'x') + '"'}.Encode();
    int asked = 0;
    // Ends at the drop, or after 1000 rounds if none comes. The reading client is emptied each
    // round, so only the stalled one can reach the bound.
    for (; asked < 1000 && server.Connections().size() == 2; ++asked) {
        stalled->Send(ask);
        reading->Send(ask);
        Loop::Step(0);
        while (reading->Next()) {
        }
    }
    ASSERT_EQ(server.Connections().size(), 1u) << "after " << asked << " requests";
    // A request is a little over 1000 bytes, so about 64 answers fit into 65,536; the 2 leaves
    // room for rounding.
    EXPECT_GT(asked, static_cast<int>(kBound / ask.size()) - 2) << "it was not dropped before its bound";
    // What it was sent beyond the bound is one answer, and the close.
    EXPECT_LT(stalled->Unread(), kBound + 2 * ask.size());

    reading->Send(ask);
    Loop::Step(0);
    const auto answer = reading->Next();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->closed) << "the client that reads goes on";
    // The one answer taken above was all there was: nothing is left over from the rounds before.
    EXPECT_EQ(reading->Unread(), 0u);
    ResetEngineLocals();
}

/// Every case runs over real sockets and in memory, which must not differ.
class Network : public testing::TestWithParam<bool>, public Object {
protected:
    // The server has to listen before its address is read, since over sockets port 0 is replaced
    // by the one the system chose. The client gets that address but stays closed until Open, so
    // the listeners are in place before the first signal.
    Network() {
        Listen("http://game.test:3000", 0);
        address = server->Address();
        client = std::make_unique<SocketIoClient>(address);
        client->connected.Add(this, [this] { seen.push_back("connected"); });
        client->reconnected.Add(this, [this] { seen.push_back("reconnected"); });
        client->connectError.Add(this, [this] { seen.push_back("error"); });
        client->connectTimeout.Add(this, [this] { seen.push_back("timeout"); });
        client->disconnected.Add(this, [this](auto& reason) { seen.push_back(reason); });
        client->reconnectAttempt.Add(this, [this](int n) { seen.push_back("attempt " + std::to_string(n)); });
        client->event.Add(this, [this](auto& name, auto& text) { seen.push_back(name + " " + text); });
        server->event.Add(this, [](NetConnection& from, auto& name, auto& text) { from.Emit(name, text); });
    }
    // Client and server go before the engine's locals are reset, and while `seen`, which the
    // listeners write to, still exists.
    ~Network() override {
        client.reset();
        server.reset();
        ResetEngineLocals();
    }

    void Listen(const std::string& url, int port) {
        // The parameter picks the transport: true for real sockets, where the url is not used,
        // false for memory, where the port is not.
        ASSERT_TRUE(GetParam() ? server->ListenOnLoopback(port) : server->ListenInMemory(url));
    }
    /// Lets traffic move while the clock stands still.
    void Until(const std::function<bool()>& done) {
        // Gives up quietly after 5000 frames; the caller's own check then reports what is missing.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            if (GetParam()) QtRuntime::Pump(2);
            Loop::Step(0);
        }
    }
    void Expect(const Lines& lines) {
        // Waits for as many lines as expected, then compares the whole list, so surplus lines that
        // came along fail too. The list is emptied, and the next call sees only what is new.
        Until([&] { return seen.size() >= lines.size(); });
        EXPECT_EQ(std::exchange(seen, {}), lines);
    }
    void Connect() {
        client->Open();
        Expect({"connected"});
    }
    HttpResponse Fetch(const HttpRequest& request, double skipSeconds = 0) {
        std::optional<HttpResponse> result;
        HttpCall::Send(this, request, [&](const HttpResponse& response) { result = response; });
        // The callback must not run inside Send, not even for a request that fails at once.
        EXPECT_FALSE(result);
        // The clock jumps before any socket is pumped, so a skip as long as the timeout ends a
        // request that nobody answers.
        Loop::Step(skipSeconds);
        Until([&] { return result.has_value(); });
        // Throws if no answer came, which ends the test there.
        return result.value();
    }

    std::unique_ptr<NetServer> server = std::make_unique<NetServer>();
    std::unique_ptr<SocketIoClient> client;
    std::string address;
    // What the client has reported since the last Expect, in order.
    Lines seen;
};
INSTANTIATE_TEST_SUITE_P(Both, Network, testing::Bool(), [](auto run) { return run.param ? "Loopback" : "Memory"; });

TEST_P(Network, CarriesEventsSurvivesGarbageAndReportsItsOwnClose) {
    Connect();
    EXPECT_EQ(client->Id(), server->Connections()[0]->Id());
    // Sent ahead of the echo, so the client meets the broken frame first and must neither report
    // it nor drop the connection.
    server->Connections()[0]->SendRaw("42[[[");
    client->Emit("echo", "\"สวัสดี\"");
    Expect({"echo \"สวัสดี\""});
    client->Close();
    // Read without a step in between: the client reports its own close from within Close.
    EXPECT_EQ(seen, Lines{"io client disconnect"});
    Until([&] { return server->Connections().empty(); });
    EXPECT_TRUE(server->Connections().empty());
}

TEST_P(Network, ReconnectsOnAGrowingScheduleWithANewIdAndNoOldEmit) {
    Connect();
    const std::string firstId = client->Id();
    server->Stop();
    Expect({"transport close"});
    // Refused while disconnected, and not kept for later: "echo stale" would otherwise turn up in
    // the lists below.
    EXPECT_FALSE(client->Emit("echo", "stale"));
    Loop::Step(1);
    Expect({"attempt 1", "error"});
    // The same port again, as the client goes on trying the address it was made with.
    Listen(address, Url::Parse(address)->port);
    // The second attempt is due two seconds after the first failed, twice the first delay. At 1.5
    // nothing may happen yet; the next half second brings it.
    Loop::Step(1.5);
    EXPECT_EQ(seen, Lines{});
    Loop::Step(0.5);
    Expect({"attempt 2", "reconnected", "connected"});
    EXPECT_NE(client->Id(), firstId);
    client->Emit("echo", "fresh");
    Expect({"echo fresh"});
}

TEST_P(Network, AKickIsFinal) {
    Connect();
    server->Connections()[0]->Kick();
    Expect({"io server disconnect"});
    // Far longer than the first retry delays, so a client that still meant to return would have
    // logged an attempt.
    Loop::Step(60);
    EXPECT_EQ(seen, Lines{});
}

TEST_P(Network, ASilentServerMissesAPongAndThenTimesOut) {
    client->pong.Add(this, [this] { seen.push_back("pong"); });
    Connect();
    Loop::Step(25);
    Expect({"pong"});
    // Only after the first pong has arrived, or that one would be lost as well.
    server->SetSilent(true);
    // The next ping goes out and stays unanswered; 5 seconds later the connection is given up, 1
    // second later the client tries again, and 20 seconds later that attempt times out too.
    Loop::Step(25);
    Loop::Step(5);
    Loop::Step(1);
    Loop::Step(20);
    EXPECT_EQ(seen, (Lines{"ping timeout", "attempt 1", "timeout"}));
}

TEST_P(Network, AListenerMayDestroyTheClient) {
    Connect();
    // The fixture's listener was added first, so it logs the event before this one destroys the
    // client in the middle of the signal.
    client->event.Add(this, [this] { client.reset(); });
    server->Connections()[0]->Emit("first", "1");
    // Already on its way when the first event destroys the client, so it must find nobody to
    // report to.
    server->Connections()[0]->Emit("second", "2");
    Expect({"first 1"});
}

TEST_P(Network, WebRequestsTellStatusesFromFailures) {
    server->answer = [](const HttpRequest& request) {
        const auto url = Url::Parse(request.url);
        return HttpResponse{url->path == "/echo" ? 200 : 404, url->query + request.body};
    };
    EXPECT_EQ(Fetch({address + "/echo?a=1"}).body, "a=1");
    EXPECT_EQ(Fetch({address + "/echo", HttpMethod::Post, "b=2"}).body, "b=2");
    // The answer is made as for a GET, with "a=1" as its body, but a HEAD must arrive without it.
    const HttpResponse head = Fetch({address + "/echo?a=1", HttpMethod::Head});
    EXPECT_TRUE(head.Ok() && head.body.empty());
    EXPECT_TRUE(Fetch({address + "/missing"}).IsHttpError());
    // The body "a=12345" has 7 bytes, over the 4 allowed.
    EXPECT_EQ(Fetch({.url = address + "/echo?a=12345", .maxBytes = 4}).error, "Response too large");
    EXPECT_TRUE(Fetch({"file:///etc/hostname"}).IsConnectionError());

    HttpCall::Send(this, {address + "/echo"}, [](auto&) { ADD_FAILURE(); }).Cancel();
    // The owner is destroyed at the end of this statement, before any answer can come, and the
    // callback must go with it. The fetches below run the loop, which would show a late call here
    // or in the cancelled request above.
    HttpCall::Send(std::make_unique<Scope>().get(), {address + "/echo"}, [](auto&) { ADD_FAILURE(); });
    server->SetSilent(true);
    EXPECT_EQ(Fetch({.url = address + "/echo", .timeoutSeconds = 5}, 5).error, "Request timeout");
    server->Stop();
    EXPECT_TRUE(Fetch({address + "/echo"}).IsConnectionError());
}

TEST_P(Network, AnAnswerNotMadeYetIsAskedForAgainUntilItIs) {
    int asked = 0;
    server->answer = [&asked](const HttpRequest&) -> std::optional<HttpResponse> {
        // No value means "not yet": the server keeps the request and asks again, twice in vain and
        // the third time with success.
        if (++asked < 3) return std::nullopt;
        return HttpResponse{.status = 200, .body = "made"};
    };
    EXPECT_EQ(Fetch({address + "/late"}).body, "made");
    // Once answered, the request is not asked for again.
    EXPECT_EQ(asked, 3);
    // One that is never made waits with its request, and goes when the server stops.
    server->answer = [](const HttpRequest&) { return std::optional<HttpResponse>(); };
    EXPECT_EQ(Fetch({.url = address + "/never", .timeoutSeconds = 2}, 2).error, "Request timeout");
    server->Stop();
}

}  // namespace
}  // namespace Vantrel
