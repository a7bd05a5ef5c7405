#include "core/net/log_masking.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kSecretFields[] = {
    "requestLoginAccessToken",
    // A guest's token is only a digest of the login id, which can also be the device's id.
    "requestLoginUserID",
    "requestExistingUserID",
    "requestDeviceID",
    "requestIAPReceipt",
    "requestRedemptionCode",
    "requestPlayerFCMToken",
    "requestPlayerSecret",
    "playerFCMToken",
    "playerSecret",
    // Packed records that hold the two fields above.
    "responsePlayerData",
    "responseReconnectTableData",
};

/// The position of the quote that ends the string whose characters begin at `start`.
size_t EndOfString(const std::string& json, size_t start) {
    size_t end = start;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    return end;
}

}  // namespace

std::string MaskSecrets(std::string json) {
    for (const char* field : kSecretFields) {
        const std::string opening = '"' + std::string(field) + "\":\"";
        for (size_t at = 0; (at = json.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            json.replace(at, EndOfString(json, at) - at, "***");
        }
    }
    return json;
}

}  // namespace Vantrel::Kestova
