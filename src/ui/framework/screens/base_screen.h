// The simple screens of the results and the lessons: no states and no stack, and a registry of them by name.
#pragma once

#include <map>

#include "ui/framework/screens/node_extensions.h"

namespace Vantrel {

class BaseScreen : public Component {
public:
    /// The descendant of that name, remembered once found. A miss is logged.
    Ref<Node> Get(const std::string& name);

    virtual void ShowAnimation() {}
    virtual void HideAnimation() {}

private:
    std::map<std::string, Ref<Node>> cachedGet_;
};

/// A layout for this registry carries its `BaseScreen` component, and is known by its catalogue key.
namespace BaseScreenManager {

/// Completes in a later frame.
void Load(const std::string& address);
void Unload(const std::string& address);
/// The template's root; logs a miss.
[[nodiscard]] Ref<Node> GetLoadedScreen(const std::string& address);

/// Empty when the template is not loaded. The caller shows the screen.
Ref<BaseScreen> InstantiateScreen(const std::string& name);
[[nodiscard]] Ref<BaseScreen> GetScreen(const std::string& name);
/// Also unloads the screen's template.
void DestroyScreen(const Ref<BaseScreen>& screen, float delaySeconds);

}  // namespace BaseScreenManager
}  // namespace Vantrel
