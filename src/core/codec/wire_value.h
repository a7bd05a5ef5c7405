// A JSON value of the server protocol: the step between a record and its text.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel {

/// Text that is no JSON, or a value that does not fit its field.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Input larger than its reader takes, found before more of it was read.
class WireTooLong : public WireError {
public:
    using WireError::WireError;
};

/// Asking a value for what it is not throws a `WireError`.
class WireValue {
public:
    /// `Written` is JSON written before, which a writer copies as it stands; a reader never makes one.
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object, Written };
    using Member = std::pair<std::string, WireValue>;

    WireValue() = default;
    explicit WireValue(Kind kind) : kind_(kind) {}
    template <std::integral T>
    WireValue(T value) : kind_(std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer), integer_(value) {}
    WireValue(double value) : kind_(Kind::Real), real_(value) {}
    WireValue(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    WireValue(const char* value) : WireValue(std::string(value)) {}

    /// JSON that was written already, such as a large record that has not changed since: `ToJson` copies it.
    [[nodiscard]] static WireValue Written(std::string json);

    /// Also takes names and strings in single quotes. Refuses documents that are unreasonably deep or wide.
    static WireValue Parse(std::string_view json);
    [[nodiscard]] std::string ToJson() const;
    /// Adds this value's JSON to the text.
    void AppendJson(std::string& json) const { Write(json); }
    /// Adds a text as a JSON string, quoted and escaped.
    static void AppendText(std::string& json, std::string_view text);
    /// A string as it stands, nothing for null, and any other value as JSON.
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool IsString() const { return kind_ == Kind::String; }
    [[nodiscard]] bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int64_t Integer() const;
    [[nodiscard]] double Real() const;
    /// Any value but an array or an object, as `ToString` gives it.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] const std::vector<WireValue>& Items() const;
    [[nodiscard]] const std::vector<Member>& Members() const;
    /// Null when there is no such member, or when this is no object.
    [[nodiscard]] const WireValue* Find(std::string_view name) const;

    WireValue& Append(WireValue item);
    WireValue& Append(std::string name, WireValue value);
    /// Makes this the first member, in place of any of that name.
    void PutFirst(std::string_view name, WireValue value);
    /// Gives the member of that name another value, where it stands; false when there is none.
    bool Replace(std::string_view name, WireValue value);

private:
    void Expect(bool fits, const char* wanted) const;
    void Write(std::string& json) const;

    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<WireValue> items_;
    std::vector<Member> members_;
};

}  // namespace Vantrel
