#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    enum class Type : std::int32_t {
        NONE = 0,
        BYTE = 1,
        INTEGER = 2,
        FLOAT = 3,
        DOUBLE = 4,
        BOOLEAN = 5,
        STRING = 6,
        VECTOR = 7,
        MAP = 8,
        INT_KEY_MAP = 9,
    };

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
    Value(Bool flag) noexcept : type_(Type::BOOLEAN) {
        payload_.boolVal = flag;
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    /// Both assignments accept a source that lies inside this value's own container. A copy between values of one
    /// type keeps this value's string or container and assigns into it.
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

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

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

    /// As above, to change. A value of type NONE becomes the container; for any other mismatch the value
    /// stays as it is and whatever is put into the result is discarded.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    /// The whole tree as indented lines, for diagnostics.
    std::string getDescription() const;

private:
    /// The datum, by the type; all zero for NONE. Texts and containers are owned, each by one value only.
    union Payload {
        std::uint8_t byteVal;
        int intVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        std::string* strVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        ValueMapIntKey* intKeyMapVal;
    };

    Value& assignText(std::string_view text);
    /// Destroys what is owned, and leaves NONE with an all-zero payload.
    void clear() noexcept;
    /// Takes over the other's payload and leaves it NONE. What this value owned goes only afterwards.
    void take(Value& other) noexcept;

    Payload payload_{.doubleVal = 0};
    Type type_ = Type::NONE;
};

extern const ValueVector ValueVectorNull;
extern const ValueMap ValueMapNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

/// The entry under the key, or Value::Null. Unlike indexing, this works on a const map and adds nothing.
const Value& valueAt(const ValueMap& map, const std::string& key);

} // namespace rill
