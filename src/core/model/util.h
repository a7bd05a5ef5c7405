// Small generic records.
#pragma once

#include "core/codec/record.h"

namespace Vantrel::model {

template <class T>
struct NumberRange : Model {
    // Both ends start value-initialised, which is 0 for numbers, and nothing here keeps `min` at
    // or below `max`.
    T min{};
    T max{};

    template <class Fields>
    void Describe(Fields& f) {
        f("min", min);
        f("max", max);
    }
};

template <class T1, class T2>
struct Pair : Model {
    T1 item1{};
    T2 item2{};

    Pair() = default;
    Pair(T1 first, T2 second) : item1(std::move(first)), item2(std::move(second)) {}

    template <class Fields>
    void Describe(Fields& f) {
        f("item1", item1);
        f("item2", item2);
    }
};

template <class T1, class T2, class T3>
struct Triple : Pair<T1, T2> {
    T3 item3{};

    Triple() = default;
    Triple(T1 first, T2 second, T3 third)
        : Pair<T1, T2>(std::move(first), std::move(second)), item3(std::move(third)) {}

    template <class Fields>
    void Describe(Fields& f) {
        f("item3", item3);
        // The fields are described as item3, item1, item2. The call has to name the base: this
        // Describe hides the one in Pair, so a plain call would call itself without end.
        Pair<T1, T2>::Describe(f);
    }
};

}  // namespace Vantrel::model
