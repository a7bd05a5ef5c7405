// What the records that travel as JSON are made of. A record is a struct with `void Describe(WireFields&)`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"

namespace Vantrel {

class RecordRegistry;
class WireFields;

/// Assigned to a `Nullable`, makes it present and empty.
inline constexpr struct PresentTag { explicit PresentTag() = default; } kPresent{};

/// A text, list or map that may be absent, which the wire tells from empty. While absent it reads as empty; it is
/// present once it has been given a value, or holds anything.
template <class Value>
class Nullable : public Value {
public:
    Nullable() = default;
    Nullable(std::nullopt_t) {}
    Nullable(PresentTag) : present_(true) {}
    Nullable(Value value) : Value(std::move(value)), present_(true) {}
    Nullable(std::initializer_list<typename Value::value_type> items) : Value(items), present_(true) {}
    Nullable(const char* text) requires std::is_same_v<Value, std::string> : Value(text), present_(true) {}
    Nullable(std::string_view text) requires std::is_same_v<Value, std::string> : Value(text), present_(true) {}
    template <std::same_as<std::optional<Value>> Optional>
    Nullable(const Optional& value) : Value(value.value_or(Value())), present_(value.has_value()) {}

    [[nodiscard]] bool IsNull() const { return !present_ && this->empty(); }
    [[nodiscard]] bool HasValue() const { return !IsNull(); }

private:
    bool present_ = false;
};

using WireString = Nullable<std::string>;
/// A list or map that was read never holds a null record.
template <class T>
using WireList = Nullable<std::vector<T>>;
template <class K, class V>
using WireMap = Nullable<OrderedMap<K, V>>;

namespace model {

/// The root of the server's records. When one is read, a member that the text omits is zero, whatever its initialiser
/// says; a record that does not derive from `Model` keeps its initialisers.
struct Model {};

/// A record whose class is named on the wire. The root of such a family has `kTag`, the property that names the
/// class, and `Classes()`, the registry that knows the names.
struct TaggedModel : Model {
    virtual ~TaggedModel() = default;
    virtual void Describe(WireFields& f) = 0;

    /// This record as a `T`, or null if it is none.
    template <class T>
    [[nodiscard]] const T* As() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    [[nodiscard]] bool Is() const {
        return As<T>() != nullptr;
    }
};

/// The checked cast of a shared message: null if it is no `T`.
template <class T, std::derived_from<TaggedModel> From>
[[nodiscard]] std::shared_ptr<T> As(const std::shared_ptr<From>& record) {
    return std::dynamic_pointer_cast<T>(record);
}

}  // namespace model
}  // namespace Vantrel
