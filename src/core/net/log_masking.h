// Keeps secrets out of the traffic that is written to the log.
#pragma once

#include <string>

namespace Vantrel::Kestova {

/// A message's compact JSON with the values of tokens, login ids, receipts and codes hidden, at any depth.
[[nodiscard]] std::string MaskSecrets(std::string json);

}  // namespace Vantrel::Kestova
