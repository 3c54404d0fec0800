/*
 * Writes value trees as XML through libplist, and hands documents to the binary or the XML reader
 * by their first bytes. For writing, toNode and the two container functions call each other down
 * the tree, and each finished node passes into its parent, so that freeing the root frees them
 * all. A null node means that the value is left out.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/PropertyListReaders.h"

#include <plist/plist.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace rill::PropertyList {
namespace {

struct Free {
    void operator()(void* block) const { std::free(block); }
};

struct FreeNode {
    void operator()(plist_t node) const { plist_free(node); }
};

using OwnedNode = std::unique_ptr<void, FreeNode>;

/// libplist prints reals in the thread's locale; this keeps their separator a point.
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
    // Declared before previous_ because members are initialised in this order and uselocale needs
    // the new locale. The destructor goes the other way, restoring the old locale before it frees
    // this one.
    locale_t neutral_ = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t previous_ = uselocale(neutral_);
};

std::string xmlOf(plist_t node) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    // Owned before the copy is made, so that the buffer is freed even if the string throws.
    const std::unique_ptr<char, Free> ownedXml(xml);
    return xml ? std::string(xml, length) : std::string();
}

OwnedNode toNode(const Value& value);

/// A key or a text that XML cannot hold, such as U+0007 or a byte that is not UTF-8, leaves its entry out, so that
/// the file stays readable.
OwnedNode toDictionary(const ValueMap& map) {
    OwnedNode dictionary(plist_new_dict());
    for (const auto& [key, value] : map) {
        if (!detail::isXmlText(key))
            continue;
        if (OwnedNode node = toNode(value)) {
            // The dictionary owns the node from here on; without release it would be freed twice.
            plist_dict_set_item(dictionary.get(), key.c_str(), node.release());
        }
    }
    return dictionary;
}

OwnedNode toArray(const ValueVector& vector) {
    OwnedNode array(plist_new_array());
    for (const Value& value : vector) {
        // A value left out leaves no gap: of three elements with a None in the middle, two remain
        // and the last moves up.
        if (OwnedNode node = toNode(value)) {
            plist_array_append_item(array.get(), node.release());
        }
    }
    return array;
}

OwnedNode toNode(const Value& value) {
    switch (value.getType()) {
    case Value::Type::INTEGER:
        // A negative number is sign-extended to 64 bits. Read back by parse, the low 32 bits of -1
        // are -1 again.
        return OwnedNode(plist_new_uint(static_cast<std::uint64_t>(value.asInt())));
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return OwnedNode(plist_new_real(value.asDouble()));
    case Value::Type::BOOLEAN:
        return OwnedNode(plist_new_bool(value.asBool()));
    case Value::Type::STRING:
        return detail::isXmlText(value.asString()) ? OwnedNode(plist_new_string(value.asString().c_str())) : nullptr;
    case Value::Type::MAP:
        return toDictionary(value.asValueMap());
    case Value::Type::VECTOR:
        return toArray(value.asValueVector());
    default:
        return nullptr;
    }
}

} // namespace

Value parse(std::string_view document) {
    // The test is shorter than the signature parseBinary demands, so another "bplist" version
    // gives None and is not tried as XML.
    return document.starts_with("bplist") ? detail::parseBinary(document) : detail::parseXml(document);
}

std::string toXml(const Value& root) {
    const OwnedNode node = toNode(root);
    // Only a root that cannot be written ends here; an empty map still has a node.
    if (!node) {
        return {};
    }
    const NeutralLocaleScope locale;
    return xmlOf(node.get());
}

} // namespace rill::PropertyList
