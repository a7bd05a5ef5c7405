// One list of fields per class gives both reading it from a content file and copying it with its template.
//
//     void Spinner::Describe(Fields& f) {
//         f("speed", speed)("target", target);   // `spinner: 90` is short for the first field
//         f.Method("Stop", this, &Spinner::Stop);  // a layout can bind a control to it
//     }
//
// A field can be a bool, number, text, named enum, vector, rectangle, colour, `Data`, a `Ref` (to a node or component
// by its name, to an asset by its key), a struct with a `Describe`, or a list, map or optional of those. For another
// type, declare `void ReadValue(const Data&, T&, const ReadContext&)` beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/data.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace Vantrel {

class Fields;

/// An object that content files can fill: a component, an asset, a flow action.
class Described : public Object {
public:
    /// An override calls its base's first.
    virtual void Describe(Fields&) {}
};

/// Turns the names in a content file into objects. Layouts and graphs each extend it.
class ReadContext {
public:
    /// Tells whether an object is of the class that a field wants.
    using Accepts = bool (*)(Object&);

    virtual ~ReadContext() = default;
    /// The object that `name` stands for; throws a `ContentError` when there is none.
    [[nodiscard]] virtual Ref<Object> Resolve(const Data& name, Accepts accepts, const std::type_info& wanted) const;

    /// Lets colour fields take the theme's names besides "#rrggbb".
    static void SetColorLookup(std::function<std::optional<Color>(std::string_view)> lookup);
};

/// The copy of each node and component of a template, so that references within the template follow the copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

template <class T>
concept HasFields = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// The fields and methods of one object.
class Fields {
public:
    using BoundMethod = std::function<void(const Data& argument)>;

    template <HasFields T>
    static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }

    template <class T>
    Fields& operator()(std::string_view name, T& value);
    /// A callback field that names the values it hands over, for a reader that keeps them: a screen's row stores them
    /// in the graph's variables of these names.
    template <class T, class... Names>
    Fields& operator()(std::string_view name, T& value, std::string_view gives, Names... more) {
        (*this)(name, value);
        fields_.back().gives = {gives, std::string_view(more)...};
        return *this;
    }

    /// Offers a method without parameters, or with one that is read like a field.
    template <class T, class Base, class Result, class... Parameter>
    Fields& Method(std::string_view name, T* object, Result (Base::*method)(Parameter...));

    /// Runs once the fields have been read from a file. It may refuse them with `Data::Fail`.
    Fields& AfterRead(std::function<void(const Data&)> check);

    /// Refuses names that are not fields. A value that is no map goes to the first field.
    void Read(const Data& data, const ReadContext& context = {}) const;
    /// Both must describe objects of one class.
    void CopyTo(const Fields& other, const CopyMap& copies) const;
    void Remap(const CopyMap& copies) const;
    [[nodiscard]] BoundMethod FindMethod(std::string_view name) const;

    /// One field, for a reader that binds fields to something else than a file.
    struct Field {
        std::string_view name;
        void* value;
        const std::type_info* type;
        void (*read)(const Data&, void*, const ReadContext&);
        void (*copy)(const void* from, void* to);
        void (*remap)(void*, const CopyMap&);
        std::vector<std::string_view> gives;
    };
    [[nodiscard]] const std::vector<Field>& All() const { return fields_; }

private:
    Fields& Add(Field field);
    Fields& AddMethod(std::string_view name, BoundMethod method);

    std::vector<Field> fields_;
    std::vector<std::pair<std::string_view, BoundMethod>> methods_;
    std::vector<std::function<void(const Data&)>> checks_;
};

void ReadValue(const Data& data, bool& value, const ReadContext&);
void ReadValue(const Data& data, int& value, const ReadContext&);
void ReadValue(const Data& data, int64_t& value, const ReadContext&);
void ReadValue(const Data& data, float& value, const ReadContext&);
void ReadValue(const Data& data, double& value, const ReadContext&);
void ReadValue(const Data& data, std::string& value, const ReadContext&);
void ReadValue(const Data& data, Data& value, const ReadContext&);
/// `[x, y]`, or one number for both.
void ReadValue(const Data& data, Vec2& value, const ReadContext&);
/// `[x, y, z]`; `[x, y]` leaves z as it is; one number stands for all three.
void ReadValue(const Data& data, Vec3& value, const ReadContext&);
/// Three angles, or one about z.
void ReadValue(const Data& data, Quaternion& value, const ReadContext&);
void ReadValue(const Data& data, Rect& value, const ReadContext&);
/// "#rrggbb", "#rrggbbaa", a name of the theme, or `[colour, alpha]`.
void ReadValue(const Data& data, Color& value, const ReadContext&);
/// Takes a member's name in any case, with or without underscores.
long long ReadEnum(const Data& data, const EnumTable& table);

template <NamedEnum E>
void ReadValue(const Data& data, E& value, const ReadContext&) {
    value = static_cast<E>(ReadEnum(data, EnumTableOf(value)));
}
template <HasFields T>
void ReadValue(const Data& data, T& value, const ReadContext& context) {
    Fields::Of(value).Read(data, context);
}
template <class T>
void ReadValue(const Data& data, Ref<T>& value, const ReadContext& context) {
    const auto accepts = [](Object& object) { return IsA<T>(object); };
    value = data.Text().empty() ? Ref<T>() : context.Resolve(data, accepts, typeid(T)).template As<T>();
}
template <class T>
void ReadValue(const Data& data, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (!data.IsNull()) ReadValue(data, value.emplace(), context);
}
/// A single value stands for a list of one.
template <class T>
void ReadValue(const Data& data, std::vector<T>& list, const ReadContext& context) {
    list.clear();
    const auto append = [&](const Data& item) {
        T value{};
        ReadValue(item, value, context);
        list.push_back(std::move(value));
    };
    if (data.IsScalar() || data.IsMap()) return append(data);
    for (const Data& item : data.Items()) append(item);
}
template <class K, class V>
void ReadValue(const Data& data, OrderedMap<K, V>& map, const ReadContext& context) {
    map.clear();
    for (const Data::Entry& entry : data.Entries()) {
        K key{};
        ReadValue(Data(entry.key, entry.value), key, context);
        ReadValue(entry.value, map[key], context);
    }
}

/// Reads a value that refers to no node or asset.
template <class T>
[[nodiscard]] T ReadAs(const Data& data) {
    T value{};
    ReadValue(data, value, ReadContext());
    return value;
}

Ref<Object> CopyOf(Object* original, const CopyMap& copies);

template <class T>
void RemapValue(Ref<T>& value, const CopyMap& copies) {
    if (const Ref<Object> copy = CopyOf(dynamic_cast<Object*>(value.Get()), copies)) value = copy.As<T>();
}
template <class T>
void RemapValue(T& value, const CopyMap& copies) {
    if constexpr (HasFields<T>) {
        Fields::Of(value).Remap(copies);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) RemapValue(*value, copies);
    } else if constexpr (requires { value.begin()->second; }) {
        for (auto& entry : value) RemapValue(entry.second, copies);
    } else if constexpr (requires {
                             requires std::is_class_v<typename T::value_type>;
                             value.begin();
                         }) {
        for (auto& item : value) RemapValue(item, copies);
    }
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& value) {
    return Add(
        {name,
         &value,
         &typeid(T),
         [](const Data& data, void* to, const ReadContext& context) { ReadValue(data, *static_cast<T*>(to), context); },
         [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
         [](void* copied, const CopyMap& copies) { RemapValue(*static_cast<T*>(copied), copies); },
         {}});
}

template <class T, class Base, class Result, class... Parameter>
Fields& Fields::Method(std::string_view name, T* object, Result (Base::*method)(Parameter...)) {
    return AddMethod(name, Guard(object, [object, method]([[maybe_unused]] const Data& argument) {
                         (void)(object->*method)(ReadAs<std::remove_cvref_t<Parameter>>(argument)...);
                     }));
}

}  // namespace Vantrel
