/*
 * Reads JSON text into objects, and builds and writes objects. A text must pass the depth check
 * before the parser sees it, and the parser's errors and its overflow exception become a short
 * complaint, which is empty on success.
 */
#include "server/protocol/Json.h"

#include "engine/math/Scalar.h"

namespace bramfin::json {
namespace {

/// The parser recurses, so a text of nothing but brackets would overflow its stack.
bool isShallow(std::string_view text) {
    constexpr int kDeepestNesting = 32;
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. A depth of 33 ends the scan and fails the text.
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth <= kDeepestNesting;
}

/// The answer is empty when the text could be read.
std::string parse(std::string_view text, Value& root) {
    if (!isShallow(text))
        return "nested too deeply";
    try {
        std::string complaint;
        picojson::parse(root, text.begin(), text.end(), &complaint);
        // What follows is a quotation, which may hold a key.
        return complaint.substr(0, complaint.find(" near"));
    } catch (const std::overflow_error&) {
        // picojson throws when a number such as 1e999 does not fit a double.
        return "number out of range";
    }
}

} // namespace

std::optional<Object> parseObject(std::string_view text, std::string* complaint) {
    Value root;
    const std::string fault = parse(text, root);
    if (complaint)
        *complaint = fault;
    // A valid text that holds an array or a number also gives nothing, but leaves the complaint
    // empty.
    if (!fault.empty() || !root.is<Object>())
        return std::nullopt;
    return std::move(root.get<Object>());
}

std::optional<int> findInt(const Object& object, const std::string& key) {
    const auto* found = find<double>(object, key);
    return found ? std::optional(rill::saturate<int>(*found)) : std::nullopt;
}

// The texts are copied, so the views need not outlive the call. Of two equal keys the first stays.
Object ofTexts(std::initializer_list<std::pair<const char*, std::string_view>> members) {
    Object object;
    for (const auto& [key, text] : members)
        object.emplace(key, Value(text.data(), text.size()));
    return object;
}

std::string serialize(Object object) {
    Value root(picojson::object_type, false);
    root.get<Object>() = std::move(object);
    return root.serialize();
}

} // namespace bramfin::json
