// Changes to the player's profile, and the rules for names.
#include "client/game_client.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/request.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

using Result = GameClient::PlayerValidationResult;

// Both limits are inclusive and counted in UTF-16 units: names of 3 and of 16 units pass.
constexpr int kShortestName = 3;
constexpr int kLongestName = 16;
constexpr int kFewestAlphanumerics = 3;

// The ranges are spelled out because std::isalnum depends on the locale and is undefined for
// negative char values, which the bytes of non-ASCII UTF-8 text can be.
bool IsAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsAllowedInName(char c) { return IsAlphanumeric(c) || c == '_' || c == ' ' || c == '.' || c == '-'; }

/// The server counts UTF-16 units.
int Utf16Length(std::string_view text) {
    int length = 0;
    // A character above U+FFFF takes a surrogate pair, so fifteen letters and one emoji of that
    // kind make 17 units, one too many.
    for (const char32_t character : Utf8::Decode(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

Result Refuse(std::string_view key, std::string_view defaultText) {
    return {false, Localizable::Localize(key, {}, defaultText)};
}

}  // namespace

// The first rule broken decides the message. "a_b" is long enough but has only two alphanumerics,
// so it gets the third refusal; "Ana!" passes the first three checks and fails on the exclamation
// mark.
Result GameClient::ValidateNewName(std::string_view name) {
    if (Utf16Length(name) < kShortestName) {
        return Refuse("register.error.insufficientCharacters", "Please use at least 3 characters.");
    }
    if (Utf16Length(name) > kLongestName) {
        return Refuse("register.error.tooMuchCharacters", "Name is too long. Maximum of 16 characters allowed.");
    }
    // This counts bytes, not characters. That works because every byte of a multi-byte UTF-8
    // character is 0x80 or above and so is never taken for a letter or digit.
    if (std::count_if(name.begin(), name.end(), IsAlphanumeric) < kFewestAlphanumerics) {
        return Refuse("register.error.insufficientAlphanumeric",
                      "Name must contain at least 3 English alphanumeric characters (A-Z, a-z or 0-9).");
    }
    if (!std::all_of(name.begin(), name.end(), IsAllowedInName)) {
        return Refuse("register.error.nonAlphanumeric",
                      "Name must only contain English alphanumeric characters (A-Z, a-z or 0-9), whitespace or the "
                      "following special characters: . _ -");
    }
    // A space at either end is accepted with a note, so a message in the result does not mean
    // refusal; callers must look at the flag. The name itself is not trimmed here.
    if (!name.starts_with(' ') && !name.ends_with(' ')) return {true};
    return {true, Localizable::Localize("register.note.leadTrailSpaces", {},
                                        "Please note that leading/trailing whitespaces will be removed.")};
}

/// Each request adds one registration of its handler, and each run of the handler takes one away.
template <class Reply>
Result GameClient::SendProfileRequest(const RequestPtr& request, MessageHandler handler) {
    // When no reply of the right class will come, the handler gets a refusal in its place.
    const auto refuse = [this, handler](const std::string& status) {
        // The refusal has the class the handler expects, so it passes the handler's type check and
        // takes the same path as a real reply: the registration is removed and the event raised.
        const auto refusal = std::make_shared<Reply>();
        refusal->responseStatus = status;
        (this->*handler)(refusal);
    };
    const auto onReply = [refuse](const ResponsePtr& reply) {
        // A reply of the right class is left alone here, since the handler gets it through
        // OnMessageEvent; passing it on as well would handle it twice.
        if (!reply->Is<Reply>()) refuse(FailureStatus(*reply));
    };
    // The handler is registered only after a successful send, so a failed one leaves no
    // registration behind and is reported by the result alone.
    if (!SendRequest(this, request, onReply, refuse)) return {false, "Cannot send request to server."};
    GameSocket::Current->OnMessageEvent.Add(this, handler);
    return {true};
}

// The handler listens to all messages of the socket, so one of another class is ignored and the
// registration stays. Success and refusal both end in the event; only a confirmed success updates
// the account, and it does so first, so that listeners see the new data.
template <class Reply>
void GameClient::HandleProfileReply(const ResponsePtr& message, MessageHandler handler, const ReplyEvent& event,
                                    std::string_view successLine) {
    const auto reply = model::As<Reply>(message);
    if (!reply) return;
    if (IsConfirmedSuccess(*reply)) {
        if (!successLine.empty()) Log::Write(LogLevel::Info, successLine);
        UpdateAccount(reply->responsePlayer);
    }
    // Removal comes before the event, so a listener that sends another request of this kind does
    // not lose its new registration.
    GameSocket::Current->OnMessageEvent.Remove(this, handler);
    event.Raise(message);
}

// An invalid name is not sent. After a successful send the validation result is returned rather
// than the send result, because it may carry the note about spaces.
Result GameClient::DoRequestSetName(const std::string& name) {
    const Result validation = ValidateNewName(name);
    if (!validation.result) return validation;
    const Result sent = SendProfileRequest<model::ResponseSetName>(std::make_shared<model::RequestSetName>(name),
                                                                   &GameClient::OnSetNameResponse);
    return sent.result ? validation : sent;
}

Result GameClient::RequestSetAvatar(const std::string& avatar) {
    return SendProfileRequest<model::ResponseSetAvatar>(std::make_shared<model::RequestSetAvatar>(avatar),
                                                        &GameClient::OnSetAvatarResponse);
}

// A frame travels as a border request, so the reply class named here and in OnSetFrameResponse
// must both be ResponseEquipBorder.
Result GameClient::RequestSetFrame(const std::string& frame) {
    return SendProfileRequest<model::ResponseEquipBorder>(std::make_shared<model::RequestEquipBorder>(frame),
                                                          &GameClient::OnSetFrameResponse);
}

Result GameClient::RequestSetSparkle(const WireString& sparkle) {
    return SendProfileRequest<model::ResponseEquipSparkle>(std::make_shared<model::RequestEquipSparkle>(sparkle),
                                                           &GameClient::OnSetSparkleResponse);
}

Result GameClient::RequestSetFCMToken(const std::string& token) {
    return SendProfileRequest<model::ResponseSetFCMToken>(std::make_shared<model::RequestSetFCMToken>(token),
                                                          &GameClient::OnSetFCMTokenResponse);
}

// The handler passes itself along so that its own registration can be removed; it must be the same
// member that DoRequestSetName registered.
void GameClient::OnSetNameResponse(const ResponsePtr& message) {
    HandleProfileReply<model::ResponseSetName>(message, &GameClient::OnSetNameResponse, OnResponseSetNameEvent);
}

void GameClient::OnSetAvatarResponse(const ResponsePtr& message) {
    HandleProfileReply<model::ResponseSetAvatar>(message, &GameClient::OnSetAvatarResponse, OnResponseSetAvatarEvent);
}

void GameClient::OnSetFrameResponse(const ResponsePtr& message) {
    HandleProfileReply<model::ResponseEquipBorder>(message, &GameClient::OnSetFrameResponse, OnResponseSetFrameEvent,
                                                   "Response Success!");
}

void GameClient::OnSetSparkleResponse(const ResponsePtr& message) {
    HandleProfileReply<model::ResponseEquipSparkle>(message, &GameClient::OnSetSparkleResponse,
                                                    OnResponseSetSparkleEvent, "Response Success!");
}

void GameClient::OnSetFCMTokenResponse(const ResponsePtr& message) {
    HandleProfileReply<model::ResponseSetFCMToken>(message, &GameClient::OnSetFCMTokenResponse,
                                                   OnResponseSetFCMTokenEvent, "ResponseSetFCMToken Success!");
}

}  // namespace Vantrel::Kestova
