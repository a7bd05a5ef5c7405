/*
 * Both helpers look the Animator up afresh at each call and return quietly when the node is null
 * or carries none, so callers need no check of their own.
 */
#include "ui/home/animator_flags.h"

#include "platform/animation/animator.h"

namespace Vantrel::Kestova::UI {

void SetAnimatorFlag(const Ref<Node>& node, const std::string& flag, bool value) {
    if (const Ref<Animator> animator = node ? node->GetComponent<Animator>() : nullptr) animator->SetBool(flag, value);
}

void FireAnimatorTrigger(const Ref<Node>& node, const std::string& trigger) {
    if (const Ref<Animator> animator = node ? node->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace Vantrel::Kestova::UI
