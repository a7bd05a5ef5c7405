/*
 * Splits a curve key's text at its first blank into a time and an optional ease.
 */
#include "platform/animation/curve.h"

namespace Vantrel {

std::pair<float, Ease> ReadKeyTime(const Data::Entry& entry, float earliest) {
    const size_t blank = entry.key.find(' ');
    const float time = ReadAs<float>(Data(entry.key.substr(0, blank), entry.value));
    // Equal times pass and make a jump: `Evaluate` takes the later of the two keys from that time
    // on.
    if (time < earliest) entry.value.Fail("the key '" + entry.key + "' is earlier than the one before it");
    return {time,
            blank == std::string::npos ? Ease::Linear : ReadAs<Ease>(Data(entry.key.substr(blank + 1), entry.value))};
}

}  // namespace Vantrel
