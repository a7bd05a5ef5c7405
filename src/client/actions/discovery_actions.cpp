// Flow actions that find the device's country and the address of a game server.
#include "client/actions/client_action.h"
#include "client/register.h"
#include "core/codec/json_util.h"
#include "core/json/json.h"
#include "core/net/server_environment.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "services/analytics/firebase_service.h"

namespace Vantrel::Kestova::Action {
namespace {

// Counts for each request and not for a whole search: `GetDeviceCountry` can make four in a row,
// which comes to 20 seconds at worst.
constexpr double kTimeoutSeconds = 5;
// 1 << 20 is 1,048,576 bytes.
constexpr int64_t kLargestReply = 1 << 20;
/// What a socket.io server answers to a plain request.
constexpr int kBadRequest = 400;
// Stands for a region that is not known; `Region` also returns it when the device reports none.
constexpr const char* kInvariantRegion = "IV";
constexpr const char* kNoAddress = "No server address";

// The reply to `GetServerIP`. Only `serverIp` decides whether it succeeded; the other members just
// show up in the log.
struct ServerIPDetails {
    WireString location, environment, serverIp;

    void Describe(WireFields& f) {
        f("location", location);
        f("environment", environment);
        f("serverIp", serverIp);
    }
};

// The reply to `GetServerIPByPing`. A `socketDns` that is set replaces the whole list of
// addresses.
struct AllServerIPs {
    WireList<std::string> ips;
    WireString socketDns;

    void Describe(WireFields& f) {
        f("ips", ips);
        f("socketDns", socketDns);
    }
};

void Fetch(Owner owner, std::string url, HttpCall::Callback done, HttpMethod method = HttpMethod::Get) {
    HttpCall::Send(
        owner, {.url = std::move(url), .method = method, .timeoutSeconds = kTimeoutSeconds, .maxBytes = kLargestReply},
        std::move(done));
}

/// An empty record for a failed request, and for a body that is not what it should be.
template <class Record>
Record ReadReply(const HttpResponse& response) {
    // Since failure gives an empty record, callers test the field they need and not a pointer. The
    // failed request itself is not logged here, only a body that cannot be read.
    try {
        if (const auto record = response.Ok() ? JsonUtil::FromJson<Record>(response.body) : nullptr) return *record;
    } catch (const WireError& error) {
        Log::Warning("Server discovery: unreadable reply: {}", error.what());
    }
    return {};
}

/// Empty for a failed request, and for a body without that member.
std::string MemberOf(const HttpResponse& response, const std::string& name) {
    try {
        const auto root = response.Ok() ? VantrelJSON::JSON::Parse<VantrelJSON::JSONClass>(response.body) : nullptr;
        const auto member = root ? root->Item(name) : nullptr;
        // Only a JSON string counts: {"countryCode":"DE"} gives DE, while a number under that name
        // gives an empty text. The cast of a missing member is null as well, so both cases share
        // this path.
        return dynamic_cast<const VantrelJSON::JSONString*>(member.get()) ? member->Value() : "";
    } catch (const std::exception&) {
        return {};
    }
}

/// Empty unless an echo service answered with an address.
std::string AddressIn(const HttpResponse& response) {
    // Trimmed because a plain-text answer may end in a line break. The address test then keeps an
    // error page or other text from being used as part of the lookup's path.
    std::string address = Strings::Trim(response.body);
    return response.Ok() && IsIpAddress(address) ? address : "";
}

/// A service that is not set gives no valid address, so its step fails without a request.
std::string CountryService(const std::string& name, const std::string& path = {}) {
    // Slashes are trimmed from the setting so that exactly one joins it to the path: "host/" and
    // "json/" give "host/json/". An unset service gives just "/json/".
    return Strings::Trim(Settings::Text("countryServices." + name), "/") + "/" + path;
}

/// A server that was named at start-up, such as the local one on its port of the day, overrides the asset's.
std::string FallbackAddress() {
    const std::string named = Settings::Text("server.url");
    if (!named.empty() || !ServerEnvironment::Current) return named;
    return ServerEnvironment::Current->GetFullUrl().value_or("");
}

void ReportFallback() { FirebaseIntegration::FirebaseService::LogEvent("player_fallback_ip"); }

// Finds a country code in up to four steps: the device's own region, a service that names the
// country directly, two echo services that tell only the public address, and a lookup from address
// to country. Each failed step starts the next from its callback. The action finishes only once
// `countryCode` is set, so the graph can wait for it.
class GetDeviceCountry final : public FlowAction {
    Var<std::string> countryCode;

    void Describe(Fields& f) override { f("countryCode", countryCode); }
    void OnEnter() override {
        Log::Info("Checking for nearest server");
        // A known region settles the matter with no request at all. Everything below therefore
        // runs only for the invariant region.
        if (!Strings::EqualsIgnoreCase(Region(), kInvariantRegion)) {
            countryCode = Region();
            return Finish();
        }
        Log::Info("Checking for nearest server, checking.");
        Fetch(this, CountryService("main", "json/"), Guard(this, &GetDeviceCountry::OnMainQuery));
    }
    void OnMainQuery(const HttpResponse& response) {
        if (const std::string code = MemberOf(response, "countryCode"); !code.empty()) {
            Log::Info("Main query countryCode: {}", code);
            return Conclude(code, "Checking for nearest server, succeed.");
        }
        Log::Info("Checking for nearest server, checking..");
        Fetch(this, CountryService("firstEcho"), Guard(this, &GetDeviceCountry::OnFirstEcho));
    }
    // The second echo service is asked only if the first gives no address. Once an address is
    // found, the search moves on to `LookUp` and does not come back here.
    void OnFirstEcho(const HttpResponse& response) {
        if (const std::string address = AddressIn(response); !address.empty()) return LookUp(address);
        Log::Info("Checking for nearest server, checking...");
        Fetch(this, CountryService("secondEcho"), Guard(this, &GetDeviceCountry::OnSecondEcho));
    }
    void OnSecondEcho(const HttpResponse& response) {
        if (const std::string address = AddressIn(response); !address.empty()) return LookUp(address);
        // With no address to look up, the result is the invariant region, the only one that gets
        // this far.
        Conclude(Region(), "Checking for nearest server, succeed...");
    }
    // The last step: when the lookup fails too, the region is the answer, so this path also ends
    // in `Conclude`.
    void LookUp(const std::string& address) {
        Log::Info("Fallback query ip address: {}", address);
        Log::Info("Checking for nearest server, checking....");
        Fetch(this, CountryService("lookup", "geolocate/" + address), [this](const HttpResponse& response) {
            const std::string code = MemberOf(response, "alpha2");
            if (!code.empty()) Log::Info("Fallback query countryCode: {}", code);
            Conclude(code.empty() ? Region() : code, "Checking for nearest server, succeed....");
        });
    }
    /// The dots in the line tell which step gave the answer.
    void Conclude(const std::string& code, std::string_view line) {
        countryCode = code;
        Log::Write(LogLevel::Info, line);
        Finish();
    }
    static std::string Region() { return Device::Facts().region.empty() ? kInvariantRegion : Device::Facts().region; }
};

class DiscoveryAction : public ClientAction {
protected:
    Var<std::string> requestURL, serverIP, error;
    FlowEvent onSuccess, onError;

    void Describe(Fields& f) override {
        f("requestURL", requestURL)("serverIP", serverIP)("error", error)("onSuccess", onSuccess)("onError", onError);
    }
    // The address is stored before the event, as `Fail` does with its text, so that the next state
    // can read it.
    void Found(const std::string& address) {
        serverIP = address;
        Send(onSuccess);
    }
};

// Asks the discovery service for one address suited to the country and environment. The action
// makes a single request and only reads `RetryCount`; counting and entering the state again are up
// to the graph.
class GetServerIP final : public DiscoveryAction {
    Var<std::string> countryCode, serverEnvironment;
    Var<int> RetryCount, MaxRetryCount;

    void Describe(Fields& f) override {
        DiscoveryAction::Describe(f);
        f("countryCode", countryCode)("serverEnvironment", serverEnvironment);
        f("RetryCount", RetryCount)("MaxRetryCount", MaxRetryCount);
    }
    void OnEnter() override {
        Finish();
        // Both values are encoded, so a space or '&' in them cannot change the query.
        const std::string uri = *requestURL + "?location=" + PercentEncode(*countryCode) +
                                "&environment=" + PercentEncode(*serverEnvironment);
        Log::Info("========CONNECTING TO {}, fallback set at {}", uri, FallbackAddress());
        // With `MaxRetryCount` at 3, counts 0 to 2 ask the service and count 3 takes the fallback.
        // A maximum of 0 turns the fallback off.
        if (*MaxRetryCount != 0 && *RetryCount >= *MaxRetryCount) return FallBack();
        Fetch(this, uri, Guard(this, &GetServerIP::OnReply));
    }
    void OnReply(const HttpResponse& response) {
        const auto details = ReadReply<ServerIPDetails>(response);
        // An empty address covers a failed request, an unreadable body and a reply without one.
        // The request's own error is passed on if it failed; otherwise the fixed text is.
        if (details.serverIp.empty()) return Fail(error, response.Ok() ? kNoAddress : response.error, onError);
        Log::Write(LogLevel::Info, JsonUtil::ToJson(details));
        Found(details.serverIp);
    }
    void FallBack() {
        const std::string address = FallbackAddress();
        if (address.empty()) return Fail(error, kNoAddress, onError);
        ReportFallback();
        Log::Warning("Fallback IP used: {}", address);
        Found(address);
    }
};

/// Takes the first address that answers, provided that `serverIP` is still empty.
class GetServerIPByPing final : public DiscoveryAction {
    // Goes down only when a probe fails. With three candidates, two failures and one answer leave
    // it at 1, so `Fail` is reached only if every probe failed.
    size_t probesNotFailed_ = 0;

    void OnEnter() override {
        Finish();
        const std::string environment = ServerEnvironment::GetShortEnvironment();
        const std::string uri = *requestURL + "?byip=true&environment=" + environment;
        Log::Info("======== Retrieving all {} server ips from {}", environment, uri);
        Fetch(WhileInState(), uri, Guard(this, &GetServerIPByPing::ProbeAll));
    }
    void ProbeAll(const HttpResponse& response) {
        const auto all = ReadReply<AllServerIPs>(response);
        std::vector<std::string> candidates = all.ips;
        if (!all.socketDns.empty()) candidates = {all.socketDns};
        if (candidates.empty()) {
            // With nothing to choose from, the fallback is probed like any other candidate, so it
            // too must answer before it is used.
            candidates = {FallbackAddress()};
            ReportFallback();
        }
        // Set before the first probe is sent, so that each failure counts against the full number.
        probesNotFailed_ = candidates.size();
        for (const std::string& address : candidates) {
            // The address is captured by value, as `candidates` is gone by the time an answer
            // comes. A HEAD request is enough, since only the status matters.
            Fetch(
                WhileInState(), address, [this, address](auto& answer) { OnProbe(address, answer); }, HttpMethod::Head);
        }
    }
    void OnProbe(const std::string& address, const HttpResponse& answer) {
        if (answer.Ok() || answer.status == kBadRequest) {
            // Later answers find `serverIP` filled and are dropped, so `onSuccess` is sent for the
            // first one only.
            if (serverIP->empty()) Found(address);
        } else if (--probesNotFailed_ == 0) {
            Log::Error("Failed to reach any server url, please check network connection! Error: {} {}", answer.status,
                       answer.error);
            Fail(error, answer.error, onError);
        }
    }
};

}  // namespace

void RegisterDiscoveryActions(Registry& registry) {
    registry.Add<GetDeviceCountry>("GetDeviceCountry");
    registry.Add<GetServerIP>("GetServerIP");
    registry.Add<GetServerIPByPing>("GetServerIPByPing");
}

}  // namespace Vantrel::Kestova::Action
