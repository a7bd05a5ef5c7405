// Uploading lines to the hosted log service, with its sequence token kept in a preference between uploads.
#pragma once

#include <string>
#include <vector>

namespace Vantrel::AmazonCloudWatch {

/// Holds the frame until every line is answered, so keep the list short. Failures are only logged.
void UploadLines(const std::string& logGroup, const std::string& playerId, const std::vector<std::string>& lines);

}  // namespace Vantrel::AmazonCloudWatch
