// The engine's life. A program, and each test, makes one.
#pragma once

namespace Vantrel {

/// Starts with an empty scene and a catalogue that knows layouts and data assets. When it ends, every node and asset
/// is destroyed with its hooks, and every `EngineLocal` is reset.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
};

}  // namespace Vantrel
