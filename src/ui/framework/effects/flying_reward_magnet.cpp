/*
 * Runs reward bursts: particles spread out from a start point, fly to an end point, and the first
 * to land sets off the label change, the punch and the sound. Magnets enter a shared map by node
 * name in OnCreate, and the static Spawn calls look them up there. SpawnEffect starts one Fly
 * routine for each particle; each takes a node from the pool, and Land is reached at the end of
 * its flight. Arrived is shared by all particles of a magnet and lets only the first landing
 * through.
 */
#include "ui/framework/effects/flying_reward_magnet.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel {
namespace {

constexpr float kLeastRadius = 200, kGreatestRadius = 300;
constexpr float kBurstSecondsPerUnit = 0.0025f;
constexpr float kPullSecondsPerUnit = 0.0005f, kLeastPullSeconds = 0.5f;
constexpr float kPunch = 1.1f, kPunchSeconds = 0.5f;

// A destroyed magnet is not taken out; its entry stays, as an empty reference, until it is
// replaced or the map is reset.
EngineLocal<std::map<std::string, Ref<FlyingRewardMagnet>>> registeredListOfMagnets;

}  // namespace

void FlyingRewardMagnet::RegisterMagnet(const std::string& name, const Ref<FlyingRewardMagnet>& magnet) {
    (*registeredListOfMagnets)[name] = magnet;
}

Ref<FlyingRewardMagnet> FlyingRewardMagnet::RegisterMagnet(const std::string& name, const Ref<Node>& particleTemplate,
                                                           const Ref<Node>& destination, const Ref<Text>& label) {
    // The parts are filled in through the callback because OnCreate reads them. OnCreate also
    // registers the magnet, so that is not done here.
    return Node::Create(name)->AddComponent<FlyingRewardMagnet>([&](FlyingRewardMagnet& magnet) {
        magnet.ParticleTemplate = particleTemplate;
        magnet.DestinationObject = destination;
        magnet.Label = label;
    });
}

Ref<FlyingRewardMagnet> FlyingRewardMagnet::GetMagnet(const std::string& name) {
    const auto entry = registeredListOfMagnets->find(name);
    return entry == registeredListOfMagnets->end() ? nullptr : entry->second;
}

void FlyingRewardMagnet::ResetAllMagnets() {
    // The map is emptied before the first node is destroyed, so nothing that happens during
    // destruction can change what this loop walks over.
    for (const auto& [name, magnet] : std::exchange(*registeredListOfMagnets, {})) {
        if (magnet) magnet->GetNode()->Destroy();
    }
}

void FlyingRewardMagnet::Spawn(const std::string& name, const Burst& burst) {
    const auto magnet = GetMagnet(name);
    if (!magnet) return;
    magnet->SpawnEffect(burst.start, burst.end, burst.particleCount, burst.durationOfSpawning, burst.delayBeforeStart);
    magnet->Label_SetTextChange(burst.newText, burst.delayBeforeText);
}

void FlyingRewardMagnet::SpawnFull(const std::string& name, const Burst& burst, const Ref<Node>& particleTemplate,
                                   const Ref<Node>& destination, const Ref<Text>& label) {
    // A magnet that exists keeps its own template, destination and label; the ones passed in are
    // then ignored.
    if (!GetMagnet(name)) RegisterMagnet(name, particleTemplate, destination, label);
    Spawn(name, burst);
}

void FlyingRewardMagnet::SpawnEffect(Vec3 start, Vec3 end, int particleCount, float durationOfSpawning,
                                     float delayBeforeStart) {
    // Lets the next landing count as the first again. With no particles nothing lands, and the
    // label keeps its text.
    Arrived = false;
    for (int i = 0; i < particleCount; ++i) {
        StartRoutine(Fly(start, end, Random::Shared().Value() * durationOfSpawning + delayBeforeStart));
    }
    SoundDesigner::SoundManager::PostEvent("BurstBonus");
}

void FlyingRewardMagnet::SpawnEffectFlyToSelf(Vec3 start, int particleCount, float duration, float delayBeforeStart) {
    const Vec3 end = (DestinationObject ? DestinationObject : GetNode())->Position();
    SpawnEffect(start, end, particleCount, duration, delayBeforeStart);
}

void FlyingRewardMagnet::Label_SetTextChange(std::string text, float delayAfterParticleArrival) {
    // Only stored here and read by Land. It stays set, so a later burst shows it again unless it
    // is changed.
    Label_DesiredText = std::move(text);
    Label_DelayAfterParticleArrival = delayAfterParticleArrival;
}

void FlyingRewardMagnet::Label_SetTextImmediately(std::string text) {
    if (Label) Label->SetText(std::move(text));
}

std::string FlyingRewardMagnet::Label_GetText() const { return Label ? Label->GetText() : ""; }

void FlyingRewardMagnet::SetParticleImage(const Ref<Sprite>& picture) {
    // Pictures has given each node an image, so the component is there. Including the template
    // makes later copies show the picture too.
    for (const Ref<Node>& node : Pictures()) node->GetComponent<Image>()->SetSprite(picture);
}

void FlyingRewardMagnet::SetParticleImage(const std::string& libraryName, const std::string& spriteName) {
    for (const Ref<Node>& node : Pictures()) UIToolKit::SpriteLibrary::SetSpriteForNode(node, libraryName, spriteName);
}

void FlyingRewardMagnet::Describe(Fields& f) {
    f("ParticleTemplate", ParticleTemplate)("DestinationObject", DestinationObject);
    f("ParentTransform", ParentTransform)("Label", Label);
}

void FlyingRewardMagnet::OnCreate() {
    RegisterMagnet(GetNode()->Name(), this);
    particlePool_.Template = ParticleTemplate;
    // A parent that was set wins, then the destination's parent. With neither, the particles go
    // under this node, which gets a canvas if there is none above it.
    if (!ParentTransform && DestinationObject) ParentTransform = DestinationObject->Parent();
    if (ParentTransform) return;
    ParentTransform = GetNode();
    if (!GetNode()->GetComponentInParent<Canvas>()) GetNode()->AddComponent<Canvas>();
}

std::vector<Ref<Node>> FlyingRewardMagnet::Pictures() const {
    // A copy of the list, so adding the template does not put it in the pool.
    std::vector<Ref<Node>> nodes = particlePool_.Pool();
    if (ParticleTemplate) nodes.push_back(ParticleTemplate);
    for (const Ref<Node>& node : nodes) node->GetOrAddComponent<Image>();
    return nodes;
}

Routine FlyingRewardMagnet::Fly(Vec3 start, Vec3 end, float delay) {
    co_await Seconds(delay);
    const Ref<Node> particle = particlePool_.Spawn();
    // Without a particle the reward still counts as landed, so the label changes all the same.
    if (!particle) co_return Land();
    // A reused particle would show for a frame where it last landed.
    particle->SetPosition(start);
    co_await NextFrame();
    // The node may have been destroyed during the frame's wait.
    if (!particle) co_return;

    if (const auto image = particle->GetComponent<Image>()) image->SetColor(Color::White());
    particle->SetParent(ParentTransform);
    Tweens::Kill(particle, true);
    // Set again last, so that neither the new parent nor a tween ended above decides where the
    // flight begins.
    particle->SetPosition(start);

    Random& random = Random::Shared();
    const Vec3 direction = Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)}.Normalized();
    const float radius = random.Range(kLeastRadius, kGreatestRadius);
    // The pull makes up for the burst, so the three moves add up to end - start. From (0, 0) to
    // (1000, 0) with a burst of (0, 300), the pull is (1000, -300).
    const Vec3 burst = direction * radius, pull = end - (start + burst);
    const float seconds = pull.Length() * kPullSecondsPerUnit + kLeastPullSeconds;
    // All three moves run together: half the burst goes out fast, the other half drifts, and the
    // pull starts slowly and takes over.
    Tweens::MoveBy(particle, burst / 2, radius * kBurstSecondsPerUnit).SetEase(Ease::OutExpo);
    Tweens::MoveBy(particle, burst / 2, seconds).SetEase(Ease::Linear);
    Tweens::MoveBy(particle, pull, seconds).SetEase(Ease::InExpo).OnComplete(this, [this, particle] {
        particle->SetActive(false);
        Land();
    });
}

void FlyingRewardMagnet::Land() {
    if (std::exchange(Arrived, true)) return;
    if (Label && !Label_DesiredText.empty()) {
        // The text is read when the delay is over, so one set in the meantime is the one shown.
        CallAfter(Label_DelayAfterParticleArrival, [this] { Label_SetTextImmediately(Label_DesiredText); });
    }
    if (!DestinationObject) return;
    Tweens::PunchScale(DestinationObject, Vec3::All(kPunch), kPunchSeconds);
    SoundDesigner::SoundManager::PostEvent("ZibIncrease");
}

}  // namespace Vantrel
