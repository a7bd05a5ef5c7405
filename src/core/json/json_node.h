// The nodes of a local JSON document: objects, arrays and the four kinds of leaf.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantrel::VantrelJSON {

class JSONArray;
class JSONClass;
class JSONNode;
using JSONNodePtr = std::shared_ptr<JSONNode>;

/// What a kind of node has no use for does nothing, and answers null, 0 or false.
class JSONNode {
public:
    virtual ~JSONNode() = default;

    virtual void Add(const std::string& /*key*/, JSONNodePtr /*item*/) {}
    virtual void Add(JSONNodePtr /*item*/) {}
    virtual JSONNodePtr Remove(const std::string& /*key*/) { return nullptr; }
    virtual JSONNodePtr Remove(int /*index*/) { return nullptr; }
    virtual JSONNodePtr Remove(const JSONNodePtr& /*item*/) { return nullptr; }

    /// Null when there is no such child: test before use.
    [[nodiscard]] virtual JSONNodePtr Item(int /*index*/) const { return nullptr; }
    [[nodiscard]] virtual JSONNodePtr Item(const std::string& /*key*/) const { return nullptr; }
    virtual void SetItem(int /*index*/, JSONNodePtr /*value*/) {}
    virtual void SetItem(const std::string& /*key*/, JSONNodePtr /*value*/) {}

    [[nodiscard]] virtual std::string Value() const { return {}; }
    [[nodiscard]] virtual int Count() const { return 0; }

    /// Appends the node's text. A negative `maxLevel` cuts nothing.
    std::string& Serialize(std::string& builder, int level, int maxLevel, bool compact) const;
    /// Indented, and cut at a depth of five: for people.
    [[nodiscard]] std::string ToString() const;
    /// Compact and whole.
    [[nodiscard]] std::string Serialize() const;

    [[nodiscard]] virtual int AsInt() const { return 0; }
    [[nodiscard]] virtual float AsFloat() const { return 0; }
    [[nodiscard]] virtual bool AsBool() const { return Count() > 0; }
    /// The node itself, or null when it is of another kind.
    [[nodiscard]] const JSONArray* AsArray() const;
    [[nodiscard]] const JSONClass* AsObject() const;

    /// Leaves are equal by kind and value, containers by identity.
    [[nodiscard]] virtual bool Equals(const JSONNode& other) const { return this == &other; }

protected:
    virtual void Write(std::string& builder, int level, int maxLevel, bool compact) const = 0;
    /// What stands for the node below the depth cut.
    [[nodiscard]] virtual std::string_view CutText() const { return {}; }
};

/// The base of the leaves, which never change.
class JSONData : public JSONNode {
public:
    bool Equals(const JSONNode& other) const override;

protected:
    void Write(std::string& builder, int level, int maxLevel, bool compact) const override;
};

class JSONString final : public JSONData {
public:
    explicit JSONString(std::string text = {}) : aString_(std::move(text)) {}
    std::string Value() const override { return aString_; }
    int AsInt() const override;
    float AsFloat() const override;
    bool AsBool() const override;

private:
    void Write(std::string& builder, int level, int maxLevel, bool compact) const override;
    std::string aString_;
};

class JSONNumber final : public JSONData {
public:
    explicit JSONNumber(int value = 0) : aInt_(value) {}
    explicit JSONNumber(float value) : aFloat_(value) {}
    std::string Value() const override;
    int AsInt() const override;
    float AsFloat() const override { return aFloat_ != 0 ? aFloat_ : static_cast<float>(aInt_); }
    bool AsBool() const override { return aInt_ != 0 || aFloat_ != 0; }

private:
    int aInt_ = 0;
    float aFloat_ = 0;
};

class JSONBoolean final : public JSONData {
public:
    explicit JSONBoolean(bool value = false) : aBool_(value) {}
    std::string Value() const override { return aBool_ ? "true" : "false"; }
    int AsInt() const override { return aBool_; }
    float AsFloat() const override { return aBool_; }
    bool AsBool() const override { return aBool_; }

private:
    bool aBool_;
};

class JSONNull final : public JSONData {
public:
    std::string Value() const override { return "null"; }

private:
    void Write(std::string& builder, int level, int maxLevel, bool compact) const override;
};

/// What objects and arrays share: `for (const JSONNodePtr& child : container)`, and the layout of their text.
class JSONContainer : public JSONNode {
public:
    /// Stepping after a child was added or removed throws. It must not outlive its container.
    class Enumerator {
    public:
        explicit Enumerator(const JSONContainer& container) : container_(container), version_(container.version_) {}
        JSONNodePtr operator*() const { return container_.Item(index_); }
        Enumerator& operator++();
        bool operator==(std::default_sentinel_t) const { return index_ >= container_.Count(); }

    private:
        const JSONContainer& container_;
        unsigned version_;
        int index_ = 0;
    };

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }
    [[nodiscard]] Enumerator begin() const { return GetEnumerator(); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    static void PadPrefix(std::string& builder, int level);

protected:
    [[nodiscard]] bool Holds(int index) const { return index >= 0 && index < Count(); }
    void Changed() { ++version_; }

private:
    void Write(std::string& builder, int level, int maxLevel, bool compact) const override;

    unsigned version_ = 0;
};

class JSONArray final : public JSONContainer {
public:
    void Add(const std::string& /*key*/, JSONNodePtr item) override { Add(std::move(item)); }
    void Add(JSONNodePtr item) override;
    JSONNodePtr Remove(const std::string& /*key*/) override { return std::make_shared<JSONNull>(); }
    /// Throws for a position outside the array.
    JSONNodePtr Remove(int index) override;
    JSONNodePtr Remove(const JSONNodePtr& item) override;
    using JSONNode::Item;
    JSONNodePtr Item(int index) const override { return Holds(index) ? array_[index] : nullptr; }
    using JSONNode::SetItem;
    void SetItem(int index, JSONNodePtr value) override;
    int Count() const override { return static_cast<int>(array_.size()); }

private:
    std::string_view CutText() const override { return "JSONArray"; }
    std::vector<JSONNodePtr> array_;
};

/// An object. Its entries keep the order in which they were added, but a new key takes the place that was freed last.
class JSONClass final : public JSONContainer {
public:
    using Dictionary = std::vector<std::pair<std::string, JSONNodePtr>>;

    /// Throws for a key that is already there.
    void Add(const std::string& key, JSONNodePtr item) override;
    /// Adds under a random GUID.
    void Add(JSONNodePtr item) override;
    /// Throws for a key that is not there.
    JSONNodePtr Remove(const std::string& key) override;
    JSONNodePtr Remove(int index) override;
    JSONNodePtr Remove(const JSONNodePtr& item) override;
    JSONNodePtr Item(int index) const override { return Holds(index) ? obj_[index].second : nullptr; }
    JSONNodePtr Item(const std::string& key) const override { return Item(IndexOf(key)); }
    void SetItem(int index, JSONNodePtr value) override;
    void SetItem(const std::string& key, JSONNodePtr value) override;
    int Count() const override { return static_cast<int>(obj_.size()); }

    [[nodiscard]] std::vector<std::string> GetKeys() const;
    [[nodiscard]] const Dictionary& GetDictionary() const { return obj_; }

private:
    std::string_view CutText() const override { return "JSONClass"; }
    [[nodiscard]] int IndexOf(const std::string& key) const;
    void Reindex(int from);

    Dictionary obj_;
    std::unordered_map<std::string, int> indexes_;
    /// Where entries were removed. Taken last first, each position means again what it meant at its removal.
    std::vector<int> freed_;
};

}  // namespace Vantrel::VantrelJSON
