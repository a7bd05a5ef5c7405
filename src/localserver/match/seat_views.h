// Copies of a match's records with nothing in them that one seat may not know.
#pragma once

#include "core/model/match.h"

namespace Vantrel::Kestova::LocalServer {

/// Only the seat that receives bombs learns which of its cards they landed on.
[[nodiscard]] std::shared_ptr<model::ResponseMatchAction> SeenBy(int seat, const model::ResponseMatchAction& action);
[[nodiscard]] std::shared_ptr<model::ResponseTileSwap> SeenBy(int seat, const model::ResponseTileSwap& swap);
/// The other hands are empty until the match has ended.
[[nodiscard]] std::shared_ptr<model::Match> SeenBy(int seat, const model::Match& match);

}  // namespace Vantrel::Kestova::LocalServer
