/*
 * Turns the JSON tree into text, converts leaves to numbers and flags, and edits objects and
 * arrays. Both text forms go through the four-argument `Serialize`, which cuts at a depth or calls
 * the virtual `Write`; containers call it again for their children, one level deeper. Adding or
 * removing a child raises a version counter that enumerators compare when they step. An object
 * keeps a vector for order and a map from key to position, and the two must change together.
 */
#include "core/json/json_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>

#include "core/json/object_pool.h"
#include "core/json/tokenizer.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"

namespace Vantrel::VantrelJSON {
namespace {

constexpr int kReadableDepth = 5;
constexpr int kIndent = 4;

void WriteQuoted(std::string& builder, std::string_view text) {
    builder.append("\"").append(Tokenizer::Escape(text)).append("\"");
}

}  // namespace

std::string& JSONNode::Serialize(std::string& builder, int level, int maxLevel, bool compact) const {
    // With a `maxLevel` of 5, nodes at levels 0 to 4 are written, and one at level 5 leaves only
    // its `CutText`.
    if (maxLevel >= 0 && level >= maxLevel) return builder += CutText();
    Write(builder, level, maxLevel, compact);
    return builder;
}

std::string JSONNode::ToString() const {
    return Utilities::BuildText([this](std::string& builder) { Serialize(builder, 0, kReadableDepth, false); });
}

std::string JSONNode::Serialize() const {
    return Utilities::BuildText([this](std::string& builder) { Serialize(builder, 0, -1, true); });
}

const JSONArray* JSONNode::AsArray() const { return dynamic_cast<const JSONArray*>(this); }

const JSONClass* JSONNode::AsObject() const { return dynamic_cast<const JSONClass*>(this); }

bool JSONData::Equals(const JSONNode& other) const {
    // Text and float are both compared because each can hide a difference: the integers 16777216
    // and 16777217 share a float, while close floats can share their seven digits.
    return typeid(*this) == typeid(other) && Value() == other.Value() && AsFloat() == other.AsFloat();
}

void JSONData::Write(std::string& builder, int, int, bool) const { builder += Value(); }

int JSONString::AsInt() const { return Strings::ParseInt(aString_).value_or(0); }

float JSONString::AsFloat() const {
    const double value = Strings::ParseDouble(Strings::Replace(aString_, ",", "")).value_or(0);
    // 1e39 does not fit a float and gives 0, as does NaN, for which the comparison is false.
    return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : 0;
}

// A text that does not parse as a flag counts as true unless it is empty.
bool JSONString::AsBool() const { return Strings::ParseBool(aString_).value_or(!aString_.empty()); }

void JSONString::Write(std::string& builder, int, int, bool) const { WriteQuoted(builder, aString_); }

std::string JSONNumber::Value() const { return aFloat_ == 0 ? fmt::to_string(aInt_) : fmt::format("{:.7G}", aFloat_); }

int JSONNumber::AsInt() const { return aInt_ != 0 ? aInt_ : TruncateToInt(aFloat_); }

void JSONNull::Write(std::string& builder, int level, int, bool) const {
    // A null at the root leaves the text empty; inside a container the word is needed to fill its
    // place.
    if (level > 0) builder += Value();
}

JSONContainer::Enumerator& JSONContainer::Enumerator::operator++() {
    // The check comes on stepping, so a loop that removes a child and leaves at once does not
    // throw. Replacing a child by index does not raise the version.
    if (version_ != container_.version_)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    ++index_;
    return *this;
}

void JSONContainer::PadPrefix(std::string& builder, int level) { builder.append(std::max(level, 0) * kIndent, ' '); }

void JSONContainer::Write(std::string& builder, int level, int maxLevel, bool compact) const {
    const auto breakLine = [&](int depth) {
        if (!compact) PadPrefix(builder += '\n', depth);
    };
    const JSONClass* object = AsObject();
    builder += object ? '{' : '[';
    for (int index = 0; index < Count(); ++index) {
        if (index > 0) builder += ',';
        breakLine(level + 1);
        if (object) {
            WriteQuoted(builder, object->GetDictionary()[index].first);
            builder += compact ? ":" : ": ";
        }
        const JSONNodePtr child = Item(index);
        (child ? child : std::make_shared<JSONNull>())->Serialize(builder, level + 1, maxLevel, compact);
    }
    if (Count() > 0) breakLine(level);
    builder += object ? '}' : ']';
}

void JSONArray::Add(JSONNodePtr item) {
    array_.push_back(std::move(item));
    Changed();
}

JSONNodePtr JSONArray::Remove(int index) {
    JSONNodePtr removed = array_.at(index);
    array_.erase(array_.begin() + index);
    Changed();
    return removed;
}

JSONNodePtr JSONArray::Remove(const JSONNodePtr& item) {
    // `item` may refer to an element of `array_`, which the removal below destroys, so a copy is
    // kept. The caller gets it back even when nothing matched.
    const JSONNodePtr wanted = item;
    const auto found = std::find_if(array_.begin(), array_.end(), [&](const JSONNodePtr& node) {
        return node && wanted ? node->Equals(*wanted) : node == wanted;
    });
    if (found != array_.end()) Remove(static_cast<int>(found - array_.begin()));
    return wanted;
}

void JSONArray::SetItem(int index, JSONNodePtr value) {
    if (Holds(index)) array_[index] = std::move(value);
}

void JSONClass::Add(const std::string& key, JSONNodePtr item) {
    if (indexes_.contains(key))
        throw std::invalid_argument(fmt::format("Exception while trying to add {} to JSONClass. ", key));
    // The position freed last is filled first. From a, b, c, removing index 0 and then index 1
    // leaves b, with 0 and 1 in `freed_`; adding x puts it at 1 and adding y at 0, which gives y,
    // b, x. Entries are appended only when `freed_` is empty, so the stored positions stay valid.
    const int index = freed_.empty() ? Count() : freed_.back();
    if (!freed_.empty()) freed_.pop_back();
    obj_.emplace(obj_.begin() + index, key, std::move(item));
    Reindex(index);
}

void JSONClass::Add(JSONNodePtr item) { Add(Device::NewGuid(), std::move(item)); }

JSONNodePtr JSONClass::Remove(const std::string& key) {
    if (!indexes_.contains(key))
        throw std::out_of_range(fmt::format("The given key '{}' was not present in the JSONClass.", key));
    return Remove(IndexOf(key));
}

JSONNodePtr JSONClass::Remove(int index) {
    if (!Holds(index)) return nullptr;
    const auto [key, removed] = obj_[index];
    indexes_.erase(key);
    obj_.erase(obj_.begin() + index);
    freed_.push_back(index);
    Reindex(index);
    return removed;
}

JSONNodePtr JSONClass::Remove(const JSONNodePtr& item) {
    const auto found = std::find_if(obj_.begin(), obj_.end(), [&](const auto& entry) { return entry.second == item; });
    // Objects match by pointer, where arrays compare leaves by value. With no match the position
    // equals `Count()`, which `Remove` answers with null.
    return Remove(static_cast<int>(found - obj_.begin()));
}

void JSONClass::SetItem(int index, JSONNodePtr value) {
    if (Holds(index)) obj_[index].second = std::move(value);
}

void JSONClass::SetItem(const std::string& key, JSONNodePtr value) {
    if (indexes_.contains(key)) return SetItem(IndexOf(key), std::move(value));
    Add(key, std::move(value));
}

std::vector<std::string> JSONClass::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : obj_) keys.push_back(entry.first);
    return keys;
}

int JSONClass::IndexOf(const std::string& key) const {
    const auto found = indexes_.find(key);
    return found == indexes_.end() ? -1 : found->second;
}

void JSONClass::Reindex(int from) {
    // Entries before `from` have not moved. The loop also records the position of a new key.
    for (int index = from; index < Count(); ++index) indexes_[obj_[index].first] = index;
    Changed();
}

}  // namespace Vantrel::VantrelJSON
