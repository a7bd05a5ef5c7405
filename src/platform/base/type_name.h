// Readable names of C++ types, for log lines and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Vantrel {

/// The name without its namespaces or a pointer's star: "LoginScreenController".
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace Vantrel
