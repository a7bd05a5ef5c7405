/*
 * Looks up server addresses by deployment and keeps the shared Current pointer in step with the
 * asset being enabled and disabled.
 */
#include "core/net/server_environment.h"

namespace Vantrel::Kestova {

std::optional<std::string> ServerEnvironment::GetFullUrl(std::optional<EServerEnvironment> environment) const {
    for (const ServerUrl& entry : Urls) {
        if (entry.Environement == environment.value_or(Environment)) return entry.FullUrl();
    }
    return std::nullopt;
}

std::string ServerEnvironment::GetShortEnvironment() {
    // Without a current asset this falls back to Develop and answers "dev".
    switch (Current ? Current->Environment : EServerEnvironment::Develop) {
        case EServerEnvironment::Staging: return "stg";
        case EServerEnvironment::Twin: return "twin";
        case EServerEnvironment::Production: return "prod";
        default: return "dev";
    }
}

void ServerEnvironment::OnEnable() {
    if (!Current) Current = this;
}

void ServerEnvironment::OnDisable() {
    // Only the asset that holds the place gives it up; another one already enabled does not step
    // in by itself.
    if (Current == this) Current = nullptr;
}

}  // namespace Vantrel::Kestova
