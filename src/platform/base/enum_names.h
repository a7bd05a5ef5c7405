// Enumerations that know their members' names, for the wire, the content files and the log.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantrel {

/// The names and values of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        long long value;
    };

    /// `declaration` is the text between the braces; a value, where given, is a decimal number.
    EnumTable(std::string_view typeName, std::string_view declaration);

    [[nodiscard]] std::string_view TypeName() const { return typeName_; }
    [[nodiscard]] std::span<const Member> Members() const { return members_; }
    [[nodiscard]] std::string_view NameOf(long long value) const;
    [[nodiscard]] std::optional<long long> ValueOf(std::string_view name) const;

private:
    std::string_view typeName_;
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

/// The member's name; empty for a value that no member has.
template <NamedEnum E>
[[nodiscard]] std::string_view NameOf(E value) {
    return EnumTableOf(value).NameOf(static_cast<long long>(value));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E()).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E()).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace Vantrel

#define VANTREL_DECLARE_ENUM(linkage, Name, text, ...)        \
    enum class Name { __VA_ARGS__ };                          \
    linkage const ::Vantrel::EnumTable& EnumTableOf(Name) {   \
        static const ::Vantrel::EnumTable table(#Name, text); \
        return table;                                         \
    }                                                         \
    static_assert(true)

/// Declares an `enum class` with names: `NAMED_ENUM(Suit, DIAMOND, CLUB, JOKER = 9);`
/// A trailing underscore, for a name that C++ has taken (`EOF_`), is not part of the name.
#define NAMED_ENUM(Name, ...) VANTREL_DECLARE_ENUM([[maybe_unused]] inline, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) VANTREL_DECLARE_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)
