/*
 * Sends log lines one at a time, each under a sequence token that is carried from one send to the
 * next in a preference. UploadLines drives Attempt for each line; Attempt reads the token, puts
 * the line and turns the answer into Done or Retry. Before a Retry the stored token has already
 * been replaced, so the same line goes out again under the new one. Because that token is shared,
 * sends must follow one another and not overlap.
 */
#include "services/remotelog/remote_log_upload.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/vendors/reporting.h"

namespace Vantrel::AmazonCloudWatch {
namespace {

using Vendors::RemoteLog;

constexpr std::string_view kSequencePreference = "CloudWatchSequence";
/// Stored while the stream is new, and so takes no token.
constexpr std::string_view kNoToken = "null";
// Bounds the sends of one line. A missing stream takes two: the first fails and creates it, the
// second goes out without a token.
constexpr int kMostSends = 3;
constexpr int kHttpOk = 200;

enum class Next { Done, Retry };

// An empty preference is sent as "-". If that is refused as invalid, Attempt stores the token from
// the answer and tries again.
std::optional<std::string> SequenceToken() {
    const std::string stored = Preferences::GetString(kSequencePreference);
    if (stored == kNoToken) return std::nullopt;
    return stored.empty() ? "-" : stored;
}

Next CreateStream(const RemoteLog::Client& client, const RemoteLog::Stream& stream) {
    Log::Info("Log Stream for user has been created");
    Preferences::SetString(kSequencePreference, kNoToken);
    const RemoteLog::Answer answer = RemoteLog::Current().CreateStream(client, stream);
    if (answer.failure == RemoteLog::Failure::None) return Next::Retry;
    Log::Warning("Unable to create the log stream: {}", answer.error);
    return Next::Done;
}

Next Attempt(const RemoteLog::Client& client, const RemoteLog::Stream& stream, const std::string& line) {
    const RemoteLog::Answer answer =
        RemoteLog::Current().Put(client, stream, {Time::UnixMilliseconds(), line, SequenceToken()});
    switch (answer.failure) {
        using enum RemoteLog::Failure;
        case None:
            if (answer.httpStatus != kHttpOk)
                Log::Warning("Unable to send log to cloudWatch: status {}", answer.httpStatus);
            // The next line has to carry this token, so it is stored before the line counts as
            // done.
            Preferences::SetString(kSequencePreference, answer.sequenceToken);
            break;
        case StreamNotFound: return CreateStream(client, stream);
        case InvalidSequenceToken:
            Log::Info("Invalid token");
            Preferences::SetString(kSequencePreference, answer.sequenceToken);
            return Next::Retry;
        case DataAlreadyAccepted: Log::Info("Data already accepted"); break;
        case InvalidParameter: Log::Info("{}", line); break;
        case TimedOut:
        case Other: Log::Warning("{}", answer.error); break;
    }
    return Next::Done;
}

}  // namespace

void UploadLines(const std::string& logGroup, const std::string& playerId, const std::vector<std::string>& lines) {
    if (playerId.empty()) return Log::Warning("Unable to send log to cloudWatch: no player is logged in");
    const RemoteLog::Client client{Settings::Text("remoteLog.accessKeyId"), Settings::Text("remoteLog.secretAccessKey"),
                                   Settings::Text("remoteLog.region")};
    for (const std::string& line : lines) {
        // A third Retry drops the line, and the next one starts with a full count.
        for (int sends = 0; sends < kMostSends; ++sends) {
            if (Attempt(client, {logGroup, playerId}, line) == Next::Done) break;
        }
    }
}

}  // namespace Vantrel::AmazonCloudWatch
