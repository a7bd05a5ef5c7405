// The one way in which server records become text and back, plain or packed.
#pragma once

#include "core/codec/codec_util.h"
#include "core/codec/record_registry.h"
#include "core/codec/wire_fields.h"

/// The readers answer null for the text "null" or no text, and throw a `WireError` for one that is malformed or does
/// not fit. A tagged record is made as the class that its tag names.
namespace Vantrel::JsonUtil {

/// The value's tree. Tagged records at the top, or in a list or map at the top, name their class first.
template <class T>
[[nodiscard]] WireValue ToTree(const T& value) {
    if constexpr (std::derived_from<T, model::TaggedModel>) {
        WireValue tree = ToWire(value);
        tree.PutFirst(T::kTag, T::Classes().NameOf(typeid(value)));
        return tree;
    } else if constexpr (wire::Pointer<T>) {
        return value ? ToTree(*value) : WireValue();
    } else if constexpr (requires { requires wire::Pointer<typename T::mapped_type>; }) {
        WireValue object(WireValue::Kind::Object);
        for (const auto& [key, record] : value) object.Append(ToWire(key).Text(), ToTree(record));
        return object;
    } else if constexpr (requires { requires wire::Pointer<typename T::value_type>; }) {
        WireValue array(WireValue::Kind::Array);
        for (const auto& record : value) array.Append(ToTree(record));
        return array;
    } else {
        return ToWire(value);
    }
}

/// Adds the JSON of `ToTree(value)` to the text, with no tree between.
template <class T>
void AppendTree(const T& value, std::string& json) {
    if constexpr (std::derived_from<T, model::TaggedModel>) {
        json += '{';
        WireValue::AppendText(json, T::kTag);
        json += ':';
        WireValue::AppendText(json, T::Classes().NameOf(typeid(value)));
        WireFields writer(json, false, T::kTag);
        const_cast<T&>(value).Describe(writer);  // writing changes no field
        json += '}';
    } else if constexpr (wire::Pointer<T>) {
        if (value) {
            AppendTree(*value, json);
        } else {
            json += "null";
        }
    } else if constexpr (requires { requires wire::Pointer<typename T::mapped_type>; }) {
        json += '{';
        for (const auto& [key, record] : value) {
            if (json.back() != '{') json += ',';
            WireValue::AppendText(json, ToWire(key).Text());
            json += ':';
            AppendTree(record, json);
        }
        json += '}';
    } else if constexpr (requires { requires wire::Pointer<typename T::value_type>; }) {
        json += '[';
        for (const auto& record : value) {
            if (json.back() != '[') json += ',';
            AppendTree(record, json);
        }
        json += ']';
    } else {
        AppendWire(value, json);
    }
}

template <class T>
[[nodiscard]] std::shared_ptr<T> FromTree(const WireValue& tree) {
    if (tree.IsNull()) return nullptr;
    std::shared_ptr<T> value;
    if constexpr (std::derived_from<T, model::TaggedModel>) {
        const WireValue* tag = tree.Find(T::kTag);
        if (const auto named = tag ? T::Classes().Create(tag->Text()) : nullptr) {
            value = model::As<T>(named);
            if (!value) throw WireError(tag->Text() + " is not a " + T::Classes().NameOf(typeid(T)));
        }
    }
    if (!value) value = std::make_shared<T>();

    if constexpr (requires { requires wire::Pointer<typename T::value_type>; }) {
        for (const WireValue& item : tree.Items()) {
            if (!item.IsNull()) value->push_back(FromTree<typename T::value_type::element_type>(item));
        }
    } else if constexpr (requires { requires wire::Pointer<typename T::mapped_type>; }) {
        for (const auto& [name, member] : tree.Members()) {
            if (member.IsNull()) continue;
            (*value)[wire::ReadKey<typename T::key_type>(name)] =
                FromTree<typename T::mapped_type::element_type>(member);
        }
    } else {
        FromWire(tree, *value);
    }
    return value;
}

/// Compressed JSON as a string literal of base64, quotes included; and back.
[[nodiscard]] WireString Pack(std::string_view json);
[[nodiscard]] std::optional<std::string> Unpack(std::string_view packed);
/// For outside input: nullopt for no text, a `WireTooLong` beyond `most` bytes inflated, a `WireError` for the rest.
[[nodiscard]] std::optional<std::string> UnpackAtMost(std::string_view packed, size_t most);
[[nodiscard]] std::string ReadFile(const std::string& path);

template <class T>
[[nodiscard]] std::string ToJson(const T& value) {
    std::string json;
    AppendTree(value, json);
    return json;
}
template <class T>
[[nodiscard]] std::shared_ptr<T> FromJson(std::string_view json) {
    return json.empty() ? nullptr : FromTree<T>(WireValue::Parse(json));
}
template <class T>
[[nodiscard]] std::shared_ptr<T> FromJsonFile(const std::string& path) {
    return FromJson<T>(ReadFile(path));
}

template <class T>
[[nodiscard]] Bytes CompressJson(const T& value) {
    return CodecUtil::Compress(ToJson(value));
}
template <class T>
[[nodiscard]] WireString CompressJsonAsString(const T& value) {
    return Pack(ToJson(value));
}
/// These two also answer null, after a line in the log, for bytes that do not inflate.
template <class T>
[[nodiscard]] std::shared_ptr<T> DecompressJson(const Bytes& bytes) {
    return FromJson<T>(CodecUtil::Decompress(bytes).value_or(""));
}
template <class T>
[[nodiscard]] std::shared_ptr<T> DecompressJson(std::string_view packed) {
    return FromJson<T>(Unpack(packed).value_or(""));
}
/// Throws for a text that does not inflate, as `UnpackAtMost` does.
template <class T>
[[nodiscard]] std::shared_ptr<T> DecompressJsonAtMost(std::string_view packed, size_t most) {
    return FromJson<T>(UnpackAtMost(packed, most).value_or(""));
}

/// A copy that shares nothing with the original.
template <class T>
[[nodiscard]] std::shared_ptr<T> CloneObject(const T& value) {
    return FromTree<T>(ToTree(value));
}

}  // namespace Vantrel::JsonUtil
