// A request to the server and its reply, over a real WebSocket to a real socket.io 2.x server on this machine, timed
// at the game's socket client: making the record, packing and signing it, the round trip, and reading the reply back
// into its record. The stock socket.io client does the same work against the same server in the same run, so that
// the two medians can be compared.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <chrono>
#include <stdexcept>
#include <string>

#include "core/model/requests.h"
#include "core/net/game_socket_io_client.h"
#include "platform/base/loop.h"
#include "platform/base/qt_runtime.h"
#include "platform/content/engine.h"

namespace Vantrel::Kestova {
namespace {

constexpr int kWarmUp = 200;
constexpr int kRequests = 2000;
constexpr int kTimeoutMs = 10'000;
const QString kPeer = PEER_FOLDER;

/// `node SCRIPT ARGUMENTS`, its errors passed on to ours.
class NodeProgram {
public:
    explicit NodeProgram(const QString& script, const QStringList& arguments = {}) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("node", QStringList{kPeer + "/" + script} + arguments);
        if (!process_.waitForStarted()) throw std::runtime_error("node cannot be started");
    }
    ~NodeProgram() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) process_.kill(), process_.waitForFinished();
    }

    std::string ReadLine() {
        if (!process_.canReadLine() && !process_.waitForReadyRead(60'000)) {
            throw std::runtime_error("the peer did not start: run scripts/setup");
        }
        return process_.readLine().trimmed().toStdString();
    }
    std::vector<double> ReadNumbersToEnd() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(600'000) || process_.exitCode() != 0) {
            throw std::runtime_error("the stock client failed");
        }
        std::vector<double> numbers;
        for (const QByteArray& line : process_.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty()) numbers.push_back(line.toDouble());
        }
        return numbers;
    }

private:
    QProcess process_;
};

/// Delivers socket traffic and runs frames, as the window loop does, until `done` or the time runs out.
void RunUntil(const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
    for (auto last = Clock::now(); !done();) {
        if (Clock::now() > limit) throw std::runtime_error("the server did not answer");
        QtRuntime::Pump(1);
        const auto now = Clock::now();
        Loop::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

double Ask(GameSocketIOClient& client) {
    const auto start = std::chrono::steady_clock::now();
    bool answered = false;
    std::string failure;
    client.RequestMessage(
        std::make_shared<model::RequestSetName>("Ann"), [&](const ResponsePtr&) { answered = true; },
        [&](const std::string& status) { failure = status; }, kTimeoutMs);
    RunUntil([&] { return answered || !failure.empty(); }, kTimeoutMs / 1000.0 + 1);
    if (!failure.empty()) throw std::runtime_error("the request failed: " + failure);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> times, double fraction) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<size_t>(fraction * static_cast<double>(times.size())))];
}

void RequestToReply(benchmark::State& state) {
    const Engine engine;
    QtRuntime::Ensure();
    NodeProgram server("server.js");
    const std::string address = "http://127.0.0.1:" + server.ReadLine();

    std::vector<double> ours;
    {
        GameSocketIOClient client(address);
        client.Connect();
        RunUntil([&] { return client.IsConnected(); }, 20);
        for (int i = 0; i < kWarmUp; ++i) Ask(client);
        for (auto _ : state) {
            const double time = Ask(client);
            state.SetIterationTime(time / 1000);
            ours.push_back(time);
        }
        client.Destroy();
    }

    const std::string record = model::RequestSetName("Ann").ToData();
    NodeProgram stock("timed_client.js", {QString::fromStdString(address), QString::number(kWarmUp),
                                          QString::number(ours.size()), QString::fromStdString(record)});
    const std::vector<double> theirs = stock.ReadNumbersToEnd();
    if (theirs.size() != ours.size()) throw std::runtime_error("the stock client answered too few times");

    state.counters["median_ms"] = Percentile(ours, 0.5);
    state.counters["p99_ms"] = Percentile(ours, 0.99);
    state.counters["stock_median_ms"] = Percentile(theirs, 0.5);
    state.counters["stock_p99_ms"] = Percentile(theirs, 0.99);
    state.counters["median_ratio"] = Percentile(ours, 0.5) / Percentile(theirs, 0.5);
}

}  // namespace

BENCHMARK(RequestToReply)->Iterations(kRequests)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace Vantrel::Kestova
