// The receiving end of a reward: particles burst from where it was earned and fly to a counter, which then changes.
#pragma once

#include "core/pool/nodes/node_pool.h"

namespace Vantrel {

class Sprite;
class Text;

/// A magnet is found by the name of its node. Positions are in the world.
class FlyingRewardMagnet final : public Component {
public:
    /// An inactive node with an image.
    Ref<Node> ParticleTemplate;
    /// Where particles land; it jumps when the first does.
    Ref<Node> DestinationObject;
    /// Holds the particles in flight; unless set, the destination's parent.
    Ref<Node> ParentTransform;
    Ref<Text> Label;
    std::string Label_DesiredText;
    float Label_DelayAfterParticleArrival = 0;
    /// Whether the current burst has landed.
    bool Arrived = false;

    /// Replaces any magnet of that name.
    static void RegisterMagnet(const std::string& name, const Ref<FlyingRewardMagnet>& magnet);
    /// Makes a magnet for parts that have none.
    static Ref<FlyingRewardMagnet> RegisterMagnet(const std::string& name, const Ref<Node>& particleTemplate,
                                                  const Ref<Node>& destination, const Ref<Text>& label);
    /// Empty when there is none, or it has been destroyed.
    [[nodiscard]] static Ref<FlyingRewardMagnet> GetMagnet(const std::string& name);
    /// Destroys the node of every registered magnet.
    static void ResetAllMagnets();

    struct Burst {
        int particleCount = 10;
        std::string newText;
        Vec3 start, end;
        float durationOfSpawning = 0, delayBeforeStart = 0, delayBeforeText = 0;
    };
    /// A burst and its label change, on a named magnet; `SpawnFull` first makes the magnet if need be.
    static void Spawn(const std::string& name, const Burst& burst);
    static void SpawnFull(const std::string& name, const Burst& burst, const Ref<Node>& particleTemplate,
                          const Ref<Node>& destination, const Ref<Text>& label);

    /// Each particle leaves at a random moment within `durationOfSpawning`, after the delay.
    void SpawnEffect(Vec3 start, Vec3 end, int particleCount, float durationOfSpawning = 0, float delayBeforeStart = 0);
    void SpawnEffectFlyToSelf(Vec3 start, int particleCount, float duration = 0, float delayBeforeStart = 0);

    /// What the label shows once a burst has landed; an empty text leaves it alone.
    void Label_SetTextChange(std::string text, float delayAfterParticleArrival = 0);
    void Label_SetTextImmediately(std::string text);
    [[nodiscard]] std::string Label_GetText() const;

    void SetParticleImage(const Ref<Sprite>& picture);
    void SetParticleImage(const std::string& libraryName, const std::string& spriteName);
    void SetDestinationObject(const Ref<Node>& node) { DestinationObject = node; }

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnDestroy() override { particlePool_.DestroyAll(); }
    /// The template and its copies, each with an image.
    [[nodiscard]] std::vector<Ref<Node>> Pictures() const;
    Routine Fly(Vec3 start, Vec3 end, float delay);
    void Land();

    NodePool particlePool_;
};

}  // namespace Vantrel
