#include "engine/scene/Node.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <span>
#include <vector>

namespace rill {

namespace {

using Callback = std::function<bool(Node*)>;

/// What the names at one level of a search must match. The expression is compiled when the first name is tried, so
/// a level that no search reaches never compiles.
class NamePattern {
public:
    explicit NamePattern(std::string_view pattern) : pattern_(pattern) {}

    bool matches(const std::string& name) const {
        // By far the commonest pattern needs no compiling: it takes every name without a line break.
        if (pattern_ == ".*")
            return name.find_first_of("\n\r") == std::string::npos;
        if (!expression_)
            expression_.emplace(pattern_.begin(), pattern_.end());
        return std::regex_match(name, *expression_);
    }

private:
    std::string_view pattern_;
    mutable std::optional<std::regex> expression_;
};

void appendLevels(std::string_view path, std::vector<NamePattern>& levels) {
    for (std::size_t slash = 0; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1))
        levels.emplace_back(path.substr(0, slash));
    levels.emplace_back(path);
}

/// Whether `search` answers true for a child. It asks on a copy of the list, since the callback may change the tree,
/// and skips a child that an earlier callback took out of it, which is no longer a descendant.
template <class Search>
bool anyChild(const Node& parent, Search search) {
    const Vector<Node*> children = parent.getChildren(); // NOLINT(performance-unnecessary-copy-initialization)
    return std::any_of(children.begin(), children.end(),
                       [&](Node* child) { return child->getParent() && search(child); });
}

bool searchPath(const Node& parent, std::span<const NamePattern> levels, const Callback& callback) {
    return anyChild(parent, [&](Node* child) {
        if (!levels.front().matches(child->getName()))
            return false;
        return levels.size() == 1 ? callback(child) : searchPath(*child, levels.subspan(1), callback);
    });
}

bool searchEverywhere(const Node& parent, std::span<const NamePattern> levels, const Callback& callback) {
    return searchPath(parent, levels, callback) ||
           anyChild(parent, [&](const Node* child) { return searchEverywhere(*child, levels, callback); });
}

} // namespace

void Node::enumerateChildren(std::string_view pattern, const Callback& callback) const {
    const std::size_t length = pattern.size();
    const bool recursive = length > 2 && pattern.starts_with("//");
    if (recursive)
        pattern.remove_prefix(2);
    // Looked for in what the two slashes leave, so that "//.." is a name of two characters anywhere.
    std::vector<NamePattern> levels;
    if (length > 3 && pattern.ends_with("/..")) {
        pattern.remove_suffix(3);
        levels.emplace_back("[[:alnum:]]+");
    }
    appendLevels(pattern, levels);
    (recursive ? searchEverywhere : searchPath)(*this, levels, callback);
}

} // namespace rill
