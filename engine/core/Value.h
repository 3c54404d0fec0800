#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace rill {

class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

/// One number, text or container of further values: the stuff of property lists, table records and event
/// payloads. Copies are deep; a move is cheap and leaves its source without a value.
///
/// The conversions never fail. What cannot be converted gives zero, false or the empty text.
class Value {
public:
    enum class Type { None, Byte, Integer, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    /// For functions that return a reference and have nothing to refer to.
    static const Value Null;

    Value() noexcept;
    Value(int number) noexcept;
    Value(float number) noexcept;
    Value(double number) noexcept;
    /// A null pointer gives the empty text.
    Value(const char* text);
    Value(std::string text);
    explicit Value(std::string_view text);
    explicit Value(std::uint8_t byte) noexcept;
    explicit Value(ValueVector elements);
    explicit Value(ValueMap entries);
    explicit Value(ValueMapIntKey entries);

    /// A template, so that a stray pointer does not turn into a flag.
    template <std::same_as<bool> Bool>
    Value(Bool flag) noexcept : Value() {
        payload_.emplace<bool>(flag);
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    /// Both assignments accept a source that lies inside this value's own container.
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    /// A text value keeps its string and copies the characters into it. A null pointer gives the empty text; the
    /// templates keep a literal 0 from counting as text.
    template <std::same_as<const char*> Text>
    Value& operator=(Text text) {
        return assignText(text ? text : "");
    }
    template <std::same_as<std::string> Text>
    Value& operator=(const Text& text) {
        return assignText(text);
    }
    ~Value();

    Type getType() const { return static_cast<Type>(payload_.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// Truncates toward zero and saturates. A text gives the number at its start.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// Every text is true but "0" and "false".
    bool asBool() const;
    /// A float gets 7 decimals and a double 16; a byte is the character with that code.
    std::string asString() const;

    /// The container that is held, or an empty one for a value of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;

    /// As above, to change. A value of type None becomes the container; for any other mismatch the value
    /// stays as it is and whatever is put into the result is discarded.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    /// The whole tree as indented lines, for diagnostics.
    std::string getDescription() const;

private:
    Value& assignText(std::string_view text);

    /// The alternatives are in the order of Type. The large ones are boxed to keep a value at two words.
    using Payload =
        std::variant<std::monostate, std::uint8_t, int, float, double, bool, std::unique_ptr<std::string>,
                     std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>, std::unique_ptr<ValueMapIntKey>>;

    Payload payload_;
};

extern const ValueVector ValueVectorNull;
extern const ValueMap ValueMapNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

/// The entry under the key, or Value::Null. Unlike indexing, this works on a const map and adds nothing.
const Value& valueAt(const ValueMap& map, const std::string& key);

} // namespace rill
