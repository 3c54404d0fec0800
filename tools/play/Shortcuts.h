#pragma once

#include "tools/play/Command.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace rill {
class Scene;
}

namespace bramfin::play {

class Player;

/// A table of things that scripts call by name. Defining one at file scope adds its rows to those of all other files:
///
///     const Scenes scenes{{"training", [](Command& args) { return router::trainingScene(args.integerOr(1)); }}};
///     const Popups popups{{"settings", [](Command&) { router::openSettings(); }}};
template <class Signature>
class Registry {
public:
    using Row = std::pair<const std::string, std::function<Signature>>;

    Registry(std::initializer_list<Row> more) { rows().insert(more); }

    static const std::function<Signature>& find(const std::string& name) {
        if (const auto found = rows().find(name); found != rows().end())
            return found->second;
        std::string known;
        for (const Row& row : rows())
            known += ' ' + row.first;
        throw Failure("\"" + name + "\" is none of:" + known);
    }

private:
    static auto& rows() {
        static std::map<std::string, std::function<Signature>> table;
        return table;
    }
};

/// For `scene NAME ARGS...`: each gives a new scene.
using Scenes = Registry<rill::Scene*(Command&)>;

/// For `popup NAME ARGS...`: each opens something over the running screen.
using Popups = Registry<void(Command&)>;

/// The commands themselves.
using Commands = Registry<void(Player&, Command&)>;

} // namespace bramfin::play
