// The classes that content files can name: components, data assets and flow actions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/base/fields.h"
#include "platform/base/type_name.h"

namespace Vantrel {

/// Each family (`Component`, `Asset`, `FlowAction`) has names of its own, and declares itself as `Family`.
class Registry {
public:
    using Factory = std::function<std::unique_ptr<Described>()>;

    /// The running engine's registry.
    static Registry& Current();

    /// Under the class's own name, without its namespaces: `registry.Add<Spinner>()`.
    template <class T>
    Registry& Add() {
        return Add<T>(TypeName(typeid(T)));
    }
    /// Under another name than the class's.
    template <class T>
    Registry& Add(std::string name) {
        return AddFactory(typeid(typename T::Family), typeid(T), std::move(name), &Make<T>);
    }
    /// For classes that a table makes: `Add<FlowAction>("Close" + name, [row] { return std::make_unique<Close>(row);
    /// })`.
    template <class T>
    Registry& Add(std::string name, Factory factory) {
        return AddFactory(typeid(typename T::Family), typeid(T), std::move(name), std::move(factory));
    }

    /// Null for a name that the family does not have.
    template <class Family>
    [[nodiscard]] std::unique_ptr<Family> Create(std::string_view name) const {
        const Factory factory = Find(typeid(Family), name);
        return std::unique_ptr<Family>(factory ? static_cast<Family*>(factory().release()) : nullptr);
    }
    [[nodiscard]] Factory Find(std::type_index family, std::string_view name) const;

    template <class T>
    static std::unique_ptr<Described> Make() {
        return std::unique_ptr<Described>(new T());
    }

private:
    struct Entry {
        const std::type_info* type;
        Factory factory;
    };
    /// A name taken by another class of the family throws `std::logic_error`: content that names it would get one of
    /// the two by the order of registration.
    Registry& AddFactory(std::type_index family, const std::type_info& type, std::string name, Factory factory);

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> families_;
};

}  // namespace Vantrel
