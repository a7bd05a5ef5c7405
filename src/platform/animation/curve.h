// A value keyed over time.
#pragma once

#include "platform/base/fields.h"
#include "platform/tween/ease.h"

namespace Vantrel {

/// Written as a map from seconds to value, where a time may name the ease that leads up to it:
/// `{ 0: 0, 0.3 OutBack: 1 }`. One value alone is a constant. Outside its keys a curve holds its end values.
template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };
    std::vector<Key> keys;

    [[nodiscard]] float Start() const { return keys.empty() ? 0 : keys.front().time; }
    [[nodiscard]] float End() const { return keys.empty() ? 0 : keys.back().time; }

    [[nodiscard]] T Evaluate(float time, bool stepped = false) const {
        if (keys.empty()) return T{};
        const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end() || stepped) return last.value;
        return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }
};

/// The time and ease of a key such as "0.3 OutBack". Refuses a time before `earliest`.
std::pair<float, Ease> ReadKeyTime(const Data::Entry& entry, float earliest);

template <class T, class Read>
[[nodiscard]] Curve<T> ReadCurve(const Data& data, Read read) {
    if (!data.IsMap()) return {{{0, read(data)}}};
    Curve<T> curve;
    for (const Data::Entry& entry : data.Entries()) {
        const auto [time, ease] = ReadKeyTime(entry, curve.End());
        curve.keys.push_back({time, read(entry.value), ease});
    }
    return curve;
}

template <class T>
void ReadValue(const Data& data, Curve<T>& curve, const ReadContext&) {
    curve = ReadCurve<T>(data, ReadAs<T>);
}

}  // namespace Vantrel
