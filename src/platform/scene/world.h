// Everything that is in play: the root nodes of the loaded scenes, and the running of their components.
#pragma once

#include "platform/scene/node.h"

namespace Vantrel {

enum class SceneMode { Single, Additive };

class World final : public Object {
public:
    World();
    static World& Current();

    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    /// The first active node of that name or "a/b" path, anywhere.
    [[nodiscard]] Ref<Node> Find(std::string_view path) const;
    /// The components of a class or interface on active nodes.
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> all;
        for (const auto& root : roots_) {
            if (!root->ActiveSelf()) continue;
            for (const Ref<T>& component : root->GetComponentsInChildren<T>()) all.push_back(component);
        }
        return all;
    }
    template <class T>
    [[nodiscard]] Ref<T> FindFirst() const {
        const auto all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    /// The scene that was last loaded singly; new root nodes belong to it.
    [[nodiscard]] const std::string& ActiveScene() const { return activeScene_; }
    /// At the end of the frame, copies the children of `blueprint` in as the scene's roots. A single load first
    /// destroys the other scenes. Game code calls `LoadScene` of platform/content/layout.h.
    void LoadScene(std::string name, Ref<Node> blueprint, SceneMode mode);
    void UnloadScene(std::string_view name);
    /// Raised with the scene's name, after its creation hooks and before its start hooks.
    Signal<const std::string&> sceneLoaded;

    /// The window reports these; running components hear of each change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Destroys every node now, with its hooks. Not for use inside a frame.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct SceneLoad {
        std::string name;
        Ref<Node> blueprint;
        SceneMode mode;
    };

    void Enlist(Component& component);
    void Update();
    void StartComponents();
    template <class Hook>
    void ForEachStarted(const char* hookName, Hook hook);
    void EndFrame();
    void DestroyDoomed();
    static void End(const std::vector<Ref<Component>>& components);
    void Load(const SceneLoad& load);

    std::vector<std::unique_ptr<Node>> roots_;
    std::string activeScene_ = "Empty";
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> updated_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<SceneLoad> loads_;
    double fixedTime_ = 0;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace Vantrel
