// A parsed content file: a tree of texts, lists and maps in which every value knows its file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

/// A mistake in a content file. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Asking a value for what it is not throws a `ContentError`.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Data() = default;
    /// A scalar, or an empty list or map, that blames its mistakes on the place of `origin`.
    Data(std::string text, const Data& origin);
    Data(Kind kind, const Data& origin);

    static Data Parse(std::string_view yaml, std::string_view fileName);
    static Data ParseFile(const std::string& path);

    [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return kind_ == Kind::Scalar; }
    [[nodiscard]] bool IsList() const { return kind_ == Kind::List; }
    [[nodiscard]] bool IsMap() const { return kind_ == Kind::Map; }

    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] long long Integer() const;
    [[nodiscard]] double Number() const;

    /// Null counts as an empty list, and as an empty map.
    [[nodiscard]] const std::vector<Data>& Items() const;
    [[nodiscard]] const std::vector<Entry>& Entries() const;
    /// A map's value; null when there is none, or when this is no map.
    [[nodiscard]] const Data* Find(std::string_view key) const;
    /// A map's value that must be there.
    [[nodiscard]] const Data& operator[](std::string_view key) const;

    void Append(Data item);
    void Set(std::string_view key, Data value);

    /// "file:line".
    [[nodiscard]] std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class DataParser;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<Data> items_;
    std::vector<Entry> entries_;
};

struct Data::Entry {
    std::string key;
    Data value;
};

}  // namespace Vantrel
