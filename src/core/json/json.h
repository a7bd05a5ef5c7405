// Reading local JSON documents: texts, shop display data, receipts. Server messages go through `JsonUtil` instead.
//
//     const auto root = JSON::Parse<JSONClass>(text);   // null for an empty text; throws for a broken one
//     const int amount = JSONExtension::GetEntry(root, "amount", 0);
#pragma once

#include <concepts>
#include <typeinfo>

#include "core/json/json_node.h"
#include "core/json/tokenizer.h"

namespace Vantrel::VantrelJSON {

class JSONException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    JSONException(const SymbolToken& at, std::string_view message);
};

/// The node as one kind; null stays null, and another kind throws `std::bad_cast`.
template <std::derived_from<JSONNode> T>
[[nodiscard]] std::shared_ptr<T> CastNode(const JSONNodePtr& node) {
    auto cast = std::dynamic_pointer_cast<T>(node);
    if (node && !cast) throw std::bad_cast();
    return cast;
}

class JSON {
public:
    /// Any value, with comments allowed. Null for an empty document; text after the value is not read.
    [[nodiscard]] static JSONNodePtr Parse(std::string_view text) { return ParseDocument(StripComments(text)); }
    /// A value of one kind, with no comments.
    template <std::derived_from<JSONNode> T>
    [[nodiscard]] static std::shared_ptr<T> Parse(std::string_view text) {
        return CastNode<T>(ParseDocument(text));
    }
    [[nodiscard]] static JSONNodePtr StartParse(Tokenizer& tokenizer);
    [[nodiscard]] static std::string StripComments(std::string_view text);

private:
    static JSONNodePtr ParseDocument(std::string_view text);
};

/// Getters that answer a default for a missing node or child.
class JSONExtension {
public:
    template <class T>
    [[nodiscard]] static T GetEntry(const JSONNodePtr& node, const std::string& key, T defaultValue) {
        return Convert(node ? node->Item(key) : nullptr, std::move(defaultValue));
    }
    template <class T>
    [[nodiscard]] static T GetIndex(const JSONNodePtr& node, int index, T defaultValue) {
        return Convert(node ? node->Item(index) : nullptr, std::move(defaultValue));
    }
    template <std::derived_from<JSONNode> T>
    [[nodiscard]] static std::shared_ptr<T> GetJson(const JSONNodePtr& node, const std::string& key,
                                                    std::shared_ptr<T> defaultValue = {}) {
        const auto child = CastNode<T>(node ? node->Item(key) : nullptr);
        return child ? child : defaultValue;
    }

private:
    template <class T>
    static T Convert(const JSONNodePtr& child, T defaultValue) {
        static_assert(!std::is_pointer_v<T>, "For a text, ask for std::string");
        if (!child) return defaultValue;
        if constexpr (std::same_as<T, int>) return child->AsInt();
        if constexpr (std::same_as<T, float>) return child->AsFloat();
        if constexpr (std::same_as<T, bool>) return child->AsBool();
        if constexpr (std::same_as<T, std::string>) return child->Value();
        return defaultValue;
    }
};

}  // namespace Vantrel::VantrelJSON
