#include "engine/io/PropertyList.h"

#include <plist/plist.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <memory>

namespace rill::PropertyList {
namespace {

/// Deeper containers are left out, which bounds the recursion here and in whatever walks the result.
constexpr int kMaxDepth = 128;

struct Free {
    void operator()(void* block) const { std::free(block); }
};

struct FreeNode {
    void operator()(plist_t node) const { plist_free(node); }
};

using OwnedNode = std::unique_ptr<void, FreeNode>;

/// libplist reads and prints reals in the thread's locale; this keeps their separator a point.
class NeutralLocaleScope {
public:
    NeutralLocaleScope() = default;
    NeutralLocaleScope(const NeutralLocaleScope&) = delete;
    NeutralLocaleScope& operator=(const NeutralLocaleScope&) = delete;

    ~NeutralLocaleScope() {
        uselocale(previous_);
        freelocale(neutral_);
    }

private:
    locale_t neutral_ = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t previous_ = uselocale(neutral_);
};

template <typename T>
T read(void (*getter)(plist_t, T*), plist_t node) {
    T result{};
    getter(node, &result);
    return result;
}

std::string xmlOf(plist_t node) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    const std::unique_ptr<char, Free> ownedXml(xml);
    return xml ? std::string(xml, length) : std::string();
}

Value toValue(plist_t node, int depth);

ValueMap toValueMap(plist_t dictionary, int depth) {
    ValueMap map;
    const std::unique_ptr<void, Free> iterator(read(plist_dict_new_iter, dictionary));
    while (true) {
        char* key = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &key, &entry);
        const std::unique_ptr<char, Free> ownedKey(key);
        if (!key || !entry) {
            return map;
        }
        if (Value value = toValue(entry, depth + 1); !value.isNull()) {
            map[key] = std::move(value);
        }
    }
}

ValueVector toValueVector(plist_t array, int depth) {
    ValueVector vector;
    for (std::uint32_t i = 0, size = plist_array_get_size(array); i < size; ++i) {
        if (Value value = toValue(plist_array_get_item(array, i), depth + 1); !value.isNull()) {
            vector.push_back(std::move(value));
        }
    }
    return vector;
}

Value toValue(plist_t node, int depth) {
    switch (depth <= kMaxDepth ? plist_get_node_type(node) : PLIST_NONE) {
    case PLIST_STRING:
        return plist_get_string_ptr(node, nullptr);
    case PLIST_BOOLEAN:
        return read(plist_get_bool_val, node) != 0;
    case PLIST_UINT:
        return static_cast<int>(read(plist_get_uint_val, node));
    case PLIST_REAL:
        return read(plist_get_real_val, node);
    case PLIST_DICT:
        return Value(toValueMap(node, depth));
    case PLIST_ARRAY:
        return Value(toValueVector(node, depth));
    default:
        return {};
    }
}

OwnedNode toNode(const Value& value);

OwnedNode toDictionary(const ValueMap& map) {
    OwnedNode dictionary(plist_new_dict());
    for (const auto& [key, value] : map) {
        if (OwnedNode node = toNode(value)) {
            plist_dict_set_item(dictionary.get(), key.c_str(), node.release());
        }
    }
    return dictionary;
}

OwnedNode toArray(const ValueVector& vector) {
    OwnedNode array(plist_new_array());
    for (const Value& value : vector) {
        if (OwnedNode node = toNode(value)) {
            plist_array_append_item(array.get(), node.release());
        }
    }
    return array;
}

OwnedNode toNode(const Value& value) {
    switch (value.getType()) {
    case Value::Type::Integer:
        return OwnedNode(plist_new_uint(static_cast<std::uint64_t>(value.asInt())));
    case Value::Type::Float:
    case Value::Type::Double:
        return OwnedNode(plist_new_real(value.asDouble()));
    case Value::Type::Boolean:
        return OwnedNode(plist_new_bool(value.asBool()));
    case Value::Type::String:
        return OwnedNode(plist_new_string(value.asString().c_str()));
    case Value::Type::Map:
        return toDictionary(value.asValueMap());
    case Value::Type::Vector:
        return toArray(value.asValueVector());
    default:
        return nullptr;
    }
}

} // namespace

Value parse(std::string_view document) {
    if (document.empty() || document.size() > std::numeric_limits<std::uint32_t>::max()) {
        return {};
    }
    // The number parsers of libplist stop at a terminator rather than at the given length.
    const std::string terminated(document);
    const NeutralLocaleScope locale;
    plist_t root = nullptr;
    plist_from_memory(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const OwnedNode ownedRoot(root);
    // libplist takes in a key with a zero byte, and then aborts when it is asked for that key.
    if (!root || (document.starts_with("bplist") ? xmlOf(root) : terminated).find('\0') != std::string::npos) {
        return {};
    }
    return toValue(root, 0);
}

std::string toXml(const Value& root) {
    const OwnedNode node = toNode(root);
    if (!node) {
        return {};
    }
    const NeutralLocaleScope locale;
    return xmlOf(node.get());
}

} // namespace rill::PropertyList
