// Turns records into JSON values and back, by walking the one list of fields that each record gives.
#pragma once

#include <fmt/format.h>

#include <utility>

#include "core/codec/record.h"
#include "core/codec/wire_value.h"

namespace Vantrel {

// Declared ahead of WireFields because its access table calls these templates, and they in turn
// call Describe with a WireFields: nested records recurse through both.
template <class T>
[[nodiscard]] WireValue ToWire(const T& value);
template <class T>
void FromWire(const WireValue& wire, T& value);
/// Adds the JSON of `ToWire(value)` to the text, with no tree between.
template <class T>
void AppendWire(const T& value, std::string& json);

/// What a record's `Describe` is given: `f("cardID", cardID)` reads that field, or writes it.
class WireFields {
public:
    template <class T>
    void operator()(const char* name, T& field) {
        // The address loses its type here, so the table must be the one for exactly this T; its
        // functions cast the pointer back without a check.
        Visit(name, &field, kAccess<T>);
    }

    /// Adds the members of a record that `Describe` gives it to the text, after `{` and any that came before; a
    /// member named `skipped` is left out.
    WireFields(std::string& json, bool first, std::string_view skipped = {})
        : json_(&json), first_(first), skipped_(skipped) {}

private:
    template <class T>
    friend WireValue ToWire(const T&);
    template <class T>
    friend void AppendWire(const T&, std::string&);
    template <class T>
    friend void FromWire(const WireValue&, T&);

    /// One table for each type of field keeps the long field lists cheap to compile.
    struct Access {
        WireValue (*write)(const void* field);
        void (*read)(const WireValue& wire, void* field);
        // Used for a member that the JSON leaves out, when the record asks for that; it assigns
        // T() and so also empties lists, strings and pointers.
        void (*zero)(void* field);
        void (*append)(const void* field, std::string& json);
    };
    // One constant table exists per field type, and Visit sees only the four function pointers. A
    // new kind of field therefore needs a branch in ToWire, AppendWire and FromWire, not a change
    // here.
    template <class T>
    static constexpr Access kAccess = {
        [](const void* field) { return ToWire(*static_cast<const T*>(field)); },
        [](const WireValue& wire, void* field) { FromWire(wire, *static_cast<T*>(field)); },
        [](void* field) { *static_cast<T*>(field) = T(); },
        [](const void* field, std::string& json) { AppendWire(*static_cast<const T*>(field), json); }};

    // Leaves source_ and json_ null, which Visit takes as the order to collect members in
    // written_.
    WireFields() = default;
    // The reading form. It throws unless the source is an object, so a null is refused for a
    // record held by value.
    WireFields(const WireValue& source, bool zeroOmitted);
    void Visit(const char* name, void* field, const Access& access);

    // Not owned: the value must outlive this object, which holds because FromWire uses the reader
    // only within its own call.
    const WireValue* source_ = nullptr;
    bool zeroOmitted_ = false;
    WireValue written_{WireValue::Kind::Object};
    // Tested before source_ in Visit, so a set json_ decides the mode by itself.
    std::string* json_ = nullptr;
    // True until a member has been appended to the text. A caller that has already put members
    // after the brace must pass false, or the comma between them is missing.
    bool first_ = true;
    // A view, so the caller's text must live as long as the fields are being described.
    std::string_view skipped_;
};

namespace wire {

// These concepts sort types by the members they have, not by name. A type may fit more than one,
// so the order of the branches that test them decides, and what fits none is treated as a list.
template <class T>
concept Record = requires(T& value, WireFields& fields) {
    value.Describe(fields);
};
template <class T>
concept MayBeAbsent = requires(T value) {
    value.HasValue();
};
template <class T>
concept Pointer = requires {
    typename T::element_type;
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

[[nodiscard]] WireValue WriteDate(DateTime date);
[[nodiscard]] std::optional<DateTime> ReadDate(const WireValue& wire);
[[nodiscard]] WireValue WriteEnum(const EnumTable& table, long long value);
[[nodiscard]] std::optional<long long> ReadOptionalEnum(const EnumTable& table, const WireValue& wire);
/// Falls back on a member called "Unknown".
[[nodiscard]] long long ReadEnum(const EnumTable& table, const WireValue& wire);
[[nodiscard]] WireValue NumberInKey(const std::string& key);

template <class T>
void ReadOptional(const WireValue& wire, std::optional<T>& value) {
    // Emptied first, so that an enum or a date that cannot be read leaves no old value behind.
    // Other types throw on a value of the wrong kind.
    value.reset();
    if constexpr (NamedEnum<T>) {
        if (const auto member = ReadOptionalEnum(EnumTableOf(T()), wire)) value = static_cast<T>(*member);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = ReadDate(wire);
    } else if (!wire.IsNull()) {
        // The new value is made in place and then filled, so a record starts from its defaults and
        // not from what the optional held before.
        FromWire(wire, value.emplace());
    }
}

template <class Key>
Key ReadKey(const std::string& name) {
    Key key{};
    // JSON names are text, so an integral key is parsed first and then passes the same range check
    // as a field: "300" throws for an 8-bit key. An enum key goes through ReadEnum, where an
    // unfamiliar name may become Unknown.
    FromWire(std::is_integral_v<Key> ? NumberInKey(name) : WireValue(name), key);
    return key;
}

/// A map in which a null record has a meaning says so with a member `kKeepsNulls`.
template <Map T>
void ReadMap(const WireValue& wire, T& map) {
    constexpr bool kDropsNulls = Pointer<typename T::mapped_type> && !requires { T::kKeepsNulls; };
    // Entries are added to what the map holds; FromWire hands over an empty one. A name that
    // occurs twice is read into the same element.
    for (const auto& [name, member] : wire.Members()) {
        if (kDropsNulls && member.IsNull()) continue;
        FromWire(member, map[ReadKey<typename T::key_type>(name)]);
    }
}

template <class T>
void ReadList(const WireValue& wire, std::vector<T>& list) {
    for (const WireValue& member : wire.Items()) {
        // Null pointers are dropped and the rest close up, so [a, null, b] gives two items and
        // positions may shift. In a list of strings a null stays, as an empty string.
        if (Pointer<T> && member.IsNull()) continue;
        T item{};
        FromWire(member, item);
        list.push_back(std::move(item));
    }
}

}  // namespace wire

template <class T>
WireValue ToWire(const T& value) {
    if constexpr (wire::MayBeAbsent<T>) {
        // Comes before the other tests, so that an absent list or map is written as null and a
        // present but empty one as [] or {}.
        if (value.IsNull()) return {};
    }
    if constexpr (wire::Record<T>) {
        WireFields writer;
        const_cast<T&>(value).Describe(writer);  // writing changes no field
        // The move is needed because written_ is a member and not a local variable: a plain return
        // would copy the whole tree.
        return std::move(writer.written_);
    } else if constexpr (std::is_same_v<T, float>) {
        // This branch must stand before the next one, since a float also converts to WireValue,
        // through double.
        return WireValue::Parse(fmt::to_string(value)).Real();  // 0.1f is "0.1", not the double nearest to it
    } else if constexpr (std::is_convertible_v<T, WireValue>) {
        return WireValue(value);
    } else if constexpr (NamedEnum<T>) {
        return wire::WriteEnum(EnumTableOf(value), static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return wire::WriteDate(value);
    } else if constexpr (wire::Pointer<T> || wire::Optional<T>) {
        return value ? ToWire(*value) : WireValue();
    } else if constexpr (wire::Map<T>) {
        WireValue object(WireValue::Kind::Object);
        // Text turns any plain key into a name: the number 7 becomes "7" and a named enum value
        // its name. A key that is written as an array or object throws.
        for (const auto& [key, member] : value) object.Append(ToWire(key).Text(), ToWire(member));
        return object;
    } else {
        WireValue array(WireValue::Kind::Array);
        // The element type is spelled out because std::vector<bool> yields proxies; with auto,
        // ToWire would be called for the proxy type.
        for (const typename T::value_type& item : value) array.Append(ToWire(item));
        return array;
    }
}

// Mirrors ToWire branch by branch and has to give the same JSON; a change to one of them belongs
// in both.
template <class T>
void AppendWire(const T& value, std::string& json) {
    if constexpr (wire::MayBeAbsent<T>) {
        if (value.IsNull()) {
            json += "null";
            return;
        }
    }
    if constexpr (wire::Record<T>) {
        json += '{';
        WireFields writer(json, true);
        const_cast<T&>(value).Describe(writer);  // writing changes no field
        json += '}';
    } else if constexpr (std::is_same_v<T, float> || NamedEnum<T> || std::is_same_v<T, DateTime> ||
                         (std::is_convertible_v<T, WireValue> && !std::derived_from<T, std::string>)) {
        // These values are small, so they take the way through a WireValue and share its
        // formatting. Strings are kept out of this branch and are escaped straight from the field,
        // without a copy.
        ToWire(value).AppendJson(json);
    } else if constexpr (std::derived_from<T, std::string>) {
        WireValue::AppendText(json, value);
    } else if constexpr (wire::Pointer<T> || wire::Optional<T>) {
        if (value) {
            AppendWire(*value, json);
        } else {
            json += "null";
        }
    } else if constexpr (wire::Map<T>) {
        json += '{';
        for (const auto& [key, member] : value) {
            // A comma is due unless the opening brace was the last thing written. No finished JSON
            // value ends in an opening brace or bracket, so the last character is enough to tell.
            if (json.back() != '{') json += ',';
            if constexpr (std::derived_from<typename T::key_type, std::string>) {
                WireValue::AppendText(json, key);
            } else {
                WireValue::AppendText(json, ToWire(key).Text());
            }
            json += ':';
            AppendWire(member, json);
        }
        json += '}';
    } else {
        json += '[';
        for (const typename T::value_type& item : value) {
            if (json.back() != '[') json += ',';
            AppendWire(item, json);
        }
        json += ']';
    }
}

template <class T>
void FromWire(const WireValue& wire, T& value) {
    if constexpr (wire::Record<T>) {
        // Records derived from model::Model have omitted members set to zero; all others keep what
        // their fields held.
        WireFields reader(wire, std::derived_from<T, model::Model>);
        value.Describe(reader);
    } else if constexpr (std::is_same_v<T, WireValue>) {
        value = wire;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = wire.Bool();
    } else if constexpr (std::is_integral_v<T>) {
        // For an 8-bit unsigned field 255 passes, while 256 and -1 throw. The branch for bool
        // stands earlier because std::in_range does not accept that type.
        if (!std::in_range<T>(wire.Integer())) throw WireError("number out of range");
        value = static_cast<T>(wire.Integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(wire.Real());
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(wire::ReadEnum(EnumTableOf(value), wire));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // A date that is missing or unreadable becomes a default DateTime and raises no error.
        value = wire::ReadDate(wire).value_or(DateTime());
    } else if constexpr (wire::Optional<T>) {
        // Tested ahead of the null check below, so that ReadOptional alone decides what leaves an
        // optional empty.
        wire::ReadOptional(wire, value);
    } else if (wire.IsNull()) {
        // A test at run time in the middle of a chain decided at compile time: for pointers,
        // strings, maps and lists null means the empty value. The types handled above deal with
        // null in their own way.
        value = T();
    } else if constexpr (wire::Pointer<T>) {
        // A new object is made each time, so others that share the old one do not see it change.
        value = std::make_shared<typename T::element_type>();
        FromWire(wire, *value);
    } else if constexpr (std::derived_from<T, std::string>) {
        value = wire.Text();
    } else {
        value = T();
        // Follows the reset, which may leave the value absent; without it, an empty [] on the wire
        // could not be told from null.
        if constexpr (wire::MayBeAbsent<T>) value = kPresent;
        if constexpr (wire::Map<T>) {
            wire::ReadMap(wire, value);
        } else {
            wire::ReadList(wire, value);
        }
    }
}

}  // namespace Vantrel
