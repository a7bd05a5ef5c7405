// Two diagnostics overlays that stay across scenes and drive nothing: the network log and the ping readout.
#pragma once

#include <deque>

#include "core/net/messages_fwd.h"
#include "platform/base/date_time.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Image;
class Text;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

/// The build, the connection's state and its last ten events, for testers.
class NetworkLogScreenController final : public Screen<NetworkLogScreenController> {
public:
    static constexpr ScreenSpec kSpec{"Network Log Screen", ScreenTransition::Fade, Reopen::OptionOnly, 0,
                                      /*useStack=*/false};

    int maxLog = 10;

    /// "ver: 1.4.2(prod build) -- s_env: Production"
    [[nodiscard]] static std::string VersionLine();
    /// "Status: Connected"
    [[nodiscard]] static std::string StatusLine();
    /// The part of a full type name after its last dot.
    [[nodiscard]] static std::string ShortTypeName(std::string_view fullName);

    [[nodiscard]] const std::deque<Ref<Node>>& Rows() const { return logs_; }

private:
    void Bind() override;
    void SlowUpdate() override;
    void OnDestroy() override;

    void Subscribe();
    void AddRow(std::string_view templateName, DateTime time, std::string_view text);
    void OnRequest(const RequestPtr& request);
    void OnResponse(const ResponsePtr& response);

    std::deque<Ref<Node>> logs_;
    std::string sb_;
    bool subscribed_ = false;
};

/// The round trip to the server, refreshed every 5 seconds, with a coloured mark once it is slow.
class PingOverlayController final : public Screen<PingOverlayController> {
public:
    static constexpr ScreenSpec kSpec{"Ping Overlay", ScreenTransition::Fade, Reopen::Initialize, 0,
                                      /*useStack=*/false};
    static constexpr double kPeriodSeconds = 5;
    static constexpr int64_t kWeakMs = 300, kBadMs = 600;
    static constexpr Color kGreen{0, 1, 0, 1}, kYellow{1, 235 / 255.f, 4 / 255.f, 1}, kRed{1, 0, 0, 1},
        kGrey{0.5f, 0.5f, 0.5f, 1};

    /// A second call replaces the running schedule.
    void Initialize(const NoOption& option) override;
    void UpdatePing();

private:
    void Bind() override;
    void Schedule();

    Ref<Image> statusIcon_;
    Ref<Text> pingLabel_;
    Timer schedule_;
};

}  // namespace Vantrel::Kestova::UI
