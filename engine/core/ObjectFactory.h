#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rill {

class Ref;

/// Makes objects by the name of their class, for the classes that have put themselves on its list.
class ObjectFactory {
public:
    using Instance = std::function<Ref*()>;

    /// Puts a class on the list as the program starts: a static `TypeEntry` per class.
    struct TypeEntry {
        TypeEntry(std::string_view name, Instance create);
    };

    static ObjectFactory& getInstance();

    void registerType(std::string_view name, Instance create);
    /// An autoreleased object of the class, or null for a name not on the list.
    Ref* createObject(std::string_view name) const;

private:
    std::map<std::string, Instance, std::less<>> types_;
};

} // namespace rill
