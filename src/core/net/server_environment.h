// The deployment that this build talks to, with a fallback server address for each deployment.
#pragma once

#include "platform/content/asset.h"

namespace Vantrel::Kestova {

NAMED_ENUM(EServerEnvironment, Develop, Staging, Twin, Production);

class ServerEnvironment final : public Asset {
public:
    struct ServerUrl {
        EServerEnvironment Environement = EServerEnvironment::Develop;
        std::string Url;  ///< scheme and host
        int Port = 0;

        [[nodiscard]] std::string FullUrl() const { return Url + ":" + std::to_string(Port); }
        [[nodiscard]] std::string ToString() const { return std::string(NameOf(Environement)); }
        void Describe(Fields& f) { f("Environement", Environement)("Url", Url)("Port", Port); }
    };

    /// The first one enabled.
    static inline Ref<ServerEnvironment> Current;

    EServerEnvironment Environment = EServerEnvironment::Develop;
    std::vector<ServerUrl> Urls;

    /// The first address listed for the environment, by default this build's.
    [[nodiscard]] std::optional<std::string> GetFullUrl(std::optional<EServerEnvironment> environment = {}) const;
    /// The current environment as the discovery endpoint names it.
    [[nodiscard]] static std::string GetShortEnvironment();

    void Describe(Fields& f) override { f("Environment", Environment)("Urls", Urls); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova
