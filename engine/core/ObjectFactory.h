#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace rill {

class Ref;

/// The list of classes that have put themselves under their names as the program starts, each with the function
/// that makes one.
class ObjectFactory {
public:
    using Instance = Ref* (*)();
    using InstanceFunc = std::function<Ref*()>;

    /// A static one per class puts the class on the list.
    struct TypeEntry {
        TypeEntry(std::string name, Instance create);

        std::string className;
        Instance createFunction = nullptr;
        InstanceFunc createFunctor; ///< Empty: every class is made by its function.
    };

    static ObjectFactory* getInstance();

    /// Keeps a copy of the entry, unless its name is on the list already: the first entry of a name stays.
    void registerType(const TypeEntry& entry);

    const std::unordered_map<std::string, TypeEntry>& getTypes() const { return types_; }

    virtual ~ObjectFactory();

private:
    ObjectFactory();

    std::unordered_map<std::string, TypeEntry> types_;
};

} // namespace rill
