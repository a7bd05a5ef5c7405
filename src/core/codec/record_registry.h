// The record classes that the wire names, by their full names.
#pragma once

#include <typeindex>

#include "core/codec/record.h"

namespace Vantrel {

class RecordRegistry {
public:
    /// A class that is added later takes over a name that another had.
    template <class T>
    void Add(std::string fullName) {
        entries_.push_back({std::move(fullName), typeid(T), []() -> Record { return std::make_shared<T>(); }});
    }

    /// Null for a name that no class has.
    [[nodiscard]] std::shared_ptr<model::TaggedModel> Create(std::string_view fullName) const;
    /// A class that was never added goes by its name in the code.
    [[nodiscard]] std::string NameOf(const std::type_info& type) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    using Record = std::shared_ptr<model::TaggedModel>;
    struct Entry {
        std::string name;
        std::type_index type;
        Record (*create)();
    };

    std::vector<Entry> entries_;
};

}  // namespace Vantrel
