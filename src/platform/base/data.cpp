/*
 * Turns YAML text into a tree of `Data` and answers questions about its values. `Parse` loads the
 * text with yaml-cpp, and `DataParser` copies the nodes recursively, giving each value its line
 * and a shared pointer to the file's name. Accessors check the kind first and report through
 * `Fail`, which puts that place before the message. Errors of the YAML library are turned into the
 * same `ContentError`.
 */
#include "platform/base/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Vantrel {

class DataParser {
public:
    explicit DataParser(std::string_view fileName) : file_(std::make_shared<std::string>(fileName)) {}

    Data At(int line) const {
        Data data;
        data.file_ = file_;
        // yaml-cpp counts lines from 0, people from 1.
        data.line_ = line + 1;
        return data;
    }

    Data Convert(const YAML::Node& node, int depth) const {
        Data data = At(node.Mark().line);
        // An alias can make a node contain itself.
        if (depth > kDeepest) data.Fail("nested too deeply");
        if (node.IsScalar()) {
            data.kind_ = Data::Kind::Scalar;
            data.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind_ = Data::Kind::List;
            for (const auto& item : node) data.items_.push_back(Convert(item, depth + 1));
        } else if (node.IsMap()) {
            data.kind_ = Data::Kind::Map;
            for (const auto& entry : node) {
                const Data key = Convert(entry.first, depth + 1);
                // A repeated key is refused at its second place instead of replacing the first
                // value. A key that is itself a list or map already fails in `Text`.
                if (data.Find(key.Text())) key.Fail(fmt::format("'{}' is given twice", key.Text()));
                Data value = Convert(entry.second, depth + 1);
                if (!value.IsScalar()) value.line_ = key.line_;
                data.entries_.push_back({key.Text(), std::move(value)});
            }
        }
        return data;
    }

private:
    static constexpr int kDeepest = 100;
    std::shared_ptr<const std::string> file_;
};

namespace {

template <class T>
T ParseWhole(const Data& data, std::string_view expected) {
    const std::string& text = data.Text();
    T value{};
    // The whole text has to be used up: "12px" stops after 12 and is refused, and so are an empty
    // text, a leading space or plus sign, and a number out of range. A null value reads as empty
    // text and fails here too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        data.Fail(fmt::format("'{}' is not {}", text, expected));
    return value;
}

}  // namespace

Data::Data(std::string text, const Data& origin) : Data(Kind::Scalar, origin) { text_ = std::move(text); }

Data::Data(Kind kind, const Data& origin) : kind_(kind), line_(origin.line_), file_(origin.file_) {}

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    const DataParser parser(fileName);
    try {
        return parser.Convert(YAML::Load(std::string(yaml)), 0);
    } catch (const YAML::Exception& error) {
        // `Fail` never returns, so no result is needed here. A `ContentError` from `Convert` is
        // not a `YAML::Exception` and passes through with its own line.
        parser.At(error.mark.line).Fail(error.msg);
    }
}

Data Data::ParseFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

const std::string& Data::Text() const {
    // Null passes this check and gives an empty text.
    if (IsList() || IsMap()) Fail("expected a single value");
    return text_;
}

bool Data::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("'{}' is neither true nor false", Text()));
    return Text() == "true";
}

long long Data::Integer() const { return ParseWhole<long long>(*this, "a whole number"); }

double Data::Number() const { return ParseWhole<double>(*this, "a number"); }

const std::vector<Data>& Data::Items() const {
    if (IsScalar() || IsMap()) Fail("expected a list");
    return items_;
}

const std::vector<Data::Entry>& Data::Entries() const {
    if (IsScalar() || IsList()) Fail("expected names with values");
    return entries_;
}

// Searches in file order, which `entries_` keeps; keys are not sorted or indexed.
const Data* Data::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* value = Find(key);
    // Blames the place of the map, as a missing value has none.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Data::Append(Data item) {
    // Lets a list be built up from a null value; `Set` does the same for a map.
    kind_ = Kind::List;
    items_.push_back(std::move(item));
}

void Data::Set(std::string_view key, Data value) {
    kind_ = Kind::Map;
    // An existing key keeps its position and gets the new value. The cast merely undoes the const
    // that `Find` adds, since this method may change the object.
    if (const Data* existing = Find(key)) {
        *const_cast<Data*>(existing) = std::move(value);
    } else {
        entries_.push_back({std::string(key), std::move(value)});
    }
}

// A value made in code without an origin shows as "(code):0".
std::string Data::Where() const { return fmt::format("{}:{}", file_ ? *file_ : "(code)", line_); }

void Data::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

}  // namespace Vantrel
