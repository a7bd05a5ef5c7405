// The settings of the build: addresses, keys and switches, named by dotted paths ("feedback.endpoint").
// content/settings.yaml gives them; the profile's settings.yaml overrides that, and code overrides both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Settings {

[[nodiscard]] std::string Text(std::string_view name, std::string_view fallback = {});
/// A value of the wrong kind is logged with its file and line, and the fallback answers.
[[nodiscard]] bool Flag(std::string_view name, bool fallback = false);
[[nodiscard]] double Number(std::string_view name, double fallback = 0);
[[nodiscard]] std::vector<std::string> List(std::string_view name);

void Set(std::string_view name, std::string value);
void SetList(std::string_view name, const std::vector<std::string>& values);

/// A development build reports no analytics and uses the test ad units.
[[nodiscard]] inline bool DevelopmentBuild() { return Flag("developmentBuild"); }

}  // namespace Vantrel::Settings
