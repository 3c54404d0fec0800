/*
 * Holds one datum as a type tag beside an 8-byte union, and converts it to number, flag, text or
 * container on request. Scalars sit in the union itself; strings and containers live on the heap
 * behind a pointer that belongs to one value. The tag decides which union member may be read and
 * whether something must be deleted, so payload and tag change together. Copying allocates anew,
 * while move assignment and assignment across types go through take(), which relies on clear().
 * Reading a container under the wrong type falls back to shared empty objects, and writing to one
 * falls back to a scratch container.
 */
#include "engine/core/Value.h"

#include "engine/math/Scalar.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

namespace rill {

// The const accessors and valueAt() return references to these four, so they have to exist
// independently of the value that was asked.
const Value Value::Null;
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;

static_assert(sizeof(Value) == 16, "an 8-byte payload and a 32-bit type, padded");

namespace {

// The decimals are fixed, so a very small number loses its digits: 1e-8f becomes "0.0000000".
constexpr int kFloatDecimals = 7;
constexpr int kDoubleDecimals = 16;

// Writes plain decimal notation without an exponent. std::to_chars ignores the locale, so the
// separator is a point everywhere.
std::string fixedText(double number, int decimals) {
    constexpr int kSignPointAndUnits = 3;
    // Room for the longest result: the lowest double has a sign, 309 digits before the point, the
    // point and 16 decimals, which is 308 + 16 + 3 = 327 characters. This is why the error code
    // below needs no check; more decimals than kDoubleDecimals would break that.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDoubleDecimals + kSignPointAndUnits> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, decimals);
    // std::to_chars writes no terminating zero, so the end comes from the pointer it returns.
    return {text.data(), written.ptr};
}

// Declared ahead because describe() and describeContainer() call each other, one level deeper for
// each nested container.
void describe(const Value& value, std::size_t depth, std::string& out);

// Writes one line per entry between two bracket lines. A vector holding 7 at depth 0 gives "[",
// then a tab and "0: 7", then "]". Map entries come in the order of the hash table, which is not
// sorted.
template <typename Container>
void describeContainer(const Container& container, std::string_view brackets, std::size_t depth, std::string& out) {
    // The key is taken as a Value so that vector indices, integer keys and text keys all pass
    // through asString().
    const auto describeEntry = [&](const Value& key, const Value& entry) {
        out.append(depth + 1, '\t').append(key.asString()).append(": ");
        describe(entry, depth + 1, out);
    };

    // A nested container follows its key on the same line, so the line is ended first to give the
    // bracket a line of its own.
    if (depth > 0) {
        out += '\n';
    }
    out.append(depth, '\t').append({brackets.front(), '\n'});
    if constexpr (std::is_same_v<Container, ValueVector>) {
        for (int index = 0; const Value& element : container) {
            describeEntry(index++, element);
        }
    } else {
        for (const auto& [key, entry] : container) {
            describeEntry(key, entry);
        }
    }
    out.append(depth, '\t').append({brackets.back(), '\n'});
}

void describe(const Value& value, std::size_t depth, std::string& out) {
    switch (value.getType()) {
    case Value::Type::VECTOR:
        return describeContainer(value.asValueVector(), "[]", depth, out);
    case Value::Type::MAP:
        return describeContainer(value.asValueMap(), "{}", depth, out);
    case Value::Type::INT_KEY_MAP:
        return describeContainer(value.asIntKeyMap(), "{}", depth, out);
    default:
        // A value of type NONE has empty text and so leaves just the line end after its key.
        out += value.asString() + '\n';
    }
}

} // namespace

Value::Value() noexcept = default;

Value::Value(int number) noexcept : type_(Type::INTEGER) {
    payload_.intVal = number;
}

Value::Value(float number) noexcept : type_(Type::FLOAT) {
    payload_.floatVal = number;
}

Value::Value(double number) noexcept : type_(Type::DOUBLE) {
    payload_.doubleVal = number;
}

Value::Value(std::uint8_t byte) noexcept : type_(Type::BYTE) {
    payload_.byteVal = byte;
}

Value::Value(const char* text) : Value(std::string(text ? text : "")) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

// Texts and containers come in by value and are moved to the heap, so a temporary hands over its
// buffer without its contents being copied.
Value::Value(std::string text) : type_(Type::STRING) {
    payload_.strVal = new std::string(std::move(text));
}

Value::Value(ValueVector elements) : type_(Type::VECTOR) {
    payload_.vectorVal = new ValueVector(std::move(elements));
}

Value::Value(ValueMap entries) : type_(Type::MAP) {
    payload_.mapVal = new ValueMap(std::move(entries));
}

Value::Value(ValueMapIntKey entries) : type_(Type::INT_KEY_MAP) {
    payload_.intKeyMapVal = new ValueMapIntKey(std::move(entries));
}

// Copying a container runs this constructor again for each element, which makes the copy deep. If
// an allocation throws, the destructor does not run for the unfinished object, so the type set
// ahead of the payload does no harm.
Value::Value(const Value& other) : type_(other.type_) {
    switch (other.type_) {
    case Type::STRING:
        payload_.strVal = new std::string(*other.payload_.strVal);
        break;
    case Type::VECTOR:
        payload_.vectorVal = new ValueVector(*other.payload_.vectorVal);
        break;
    case Type::MAP:
        payload_.mapVal = new ValueMap(*other.payload_.mapVal);
        break;
    case Type::INT_KEY_MAP:
        payload_.intKeyMapVal = new ValueMapIntKey(*other.payload_.intKeyMapVal);
        break;
    default:
        payload_ = other.payload_;
        break;
    }
}

Value::Value(Value&& other) noexcept : payload_(other.payload_), type_(other.type_) {
    // The source must forget the pointer, or both destructors would delete the same object.
    other.payload_ = {.doubleVal = 0};
    other.type_ = Type::NONE;
}

Value::~Value() {
    clear();
}

// Deleting a container destroys its elements, which clear themselves in turn. Ending as NONE makes
// a second call harmless and lets the callers set a new payload afterwards.
void Value::clear() noexcept {
    switch (type_) {
    case Type::STRING:
        delete payload_.strVal;
        break;
    case Type::VECTOR:
        delete payload_.vectorVal;
        break;
    case Type::MAP:
        delete payload_.mapVal;
        break;
    case Type::INT_KEY_MAP:
        delete payload_.intKeyMapVal;
        break;
    default:
        break;
    }
    payload_ = {.doubleVal = 0};
    type_ = Type::NONE;
}

// Everything needed from `other` is in locals before clear() runs, because clear() may destroy
// `other` itself, as when a value is assigned the moved first element of its own vector. After
// that call `other` must not be touched.
void Value::take(Value& other) noexcept {
    const Payload payload = other.payload_;
    const Type type = other.type_;
    other.payload_ = {.doubleVal = 0};
    other.type_ = Type::NONE;
    clear();
    payload_ = payload;
    type_ = type;
}

Value& Value::operator=(const Value& other) {
    if (this == &other)
        return *this;
    // What is copied is copied whole before anything of this value goes: the source may lie inside it.
    if (type_ != other.type_) {
        // A failed allocation throws here, while this value is still unchanged; take() cannot
        // fail.
        Value copy(other);
        take(copy);
        return *this;
    }
    // The types are equal from here on, so the tag stays. The string or container object stays
    // too, so a reference to the container remains good, though references to its old elements do
    // not.
    switch (type_) {
    case Type::STRING:
        payload_.strVal->assign(*other.payload_.strVal);
        break;
    case Type::VECTOR:
        *payload_.vectorVal = ValueVector(*other.payload_.vectorVal);
        break;
    case Type::MAP:
        *payload_.mapVal = ValueMap(*other.payload_.mapVal);
        break;
    case Type::INT_KEY_MAP:
        *payload_.intKeyMapVal = ValueMapIntKey(*other.payload_.intKeyMapVal);
        break;
    default:
        payload_ = other.payload_;
        break;
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    // The other is taken before what this value owns goes: it may lie inside it.
    if (this != &other)
        take(other);
    return *this;
}

Value& Value::assignText(std::string_view text) {
    if (type_ == Type::STRING) {
        payload_.strVal->assign(text);
        return *this;
    }
    // Made before this value's own payload goes, in which the characters may lie.
    auto* copy = new std::string(text);
    // This resets the tag to NONE, so the pointer and the new type have to be set after it.
    clear();
    payload_.strVal = copy;
    type_ = Type::STRING;
    return *this;
}

int Value::asInt() const {
    switch (type_) {
    case Type::BYTE:
        return payload_.byteVal;
    case Type::INTEGER:
        return payload_.intVal;
    case Type::FLOAT:
        return saturate<int>(payload_.floatVal);
    case Type::DOUBLE:
        return saturate<int>(payload_.doubleVal);
    case Type::BOOLEAN:
        return payload_.boolVal ? 1 : 0;
    case Type::STRING: {
        constexpr int kDecimal = 10;
        // strtoll stops at the first character that is no digit and clamps to its own range:
        // "12abc" gives 12, "3.9" gives 3 and "abc" gives 0. "3000000000" still fits a long long
        // and is then limited to 2147483647. Rounding to double matters only far beyond the range
        // of int.
        return saturate<int>(static_cast<double>(std::strtoll(payload_.strVal->c_str(), nullptr, kDecimal)));
    }
    default:
        return 0;
    }
}

// Floats are returned as they are; types without a case of their own take the route through
// asDouble(), which also supplies the zero for NONE and containers.
float Value::asFloat() const {
    switch (type_) {
    case Type::FLOAT:
        return payload_.floatVal;
    case Type::STRING:
        return static_cast<float>(utils::atof(*payload_.strVal));
    default:
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BYTE:
        return payload_.byteVal;
    case Type::INTEGER:
        return payload_.intVal;
    case Type::FLOAT:
        return payload_.floatVal;
    case Type::DOUBLE:
        return payload_.doubleVal;
    case Type::BOOLEAN:
        return payload_.boolVal ? 1.0 : 0.0;
    case Type::STRING:
        return utils::atof(*payload_.strVal);
    default:
        return 0;
    }
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BYTE:
        return payload_.byteVal != 0;
    case Type::INTEGER:
        return payload_.intVal != 0;
    case Type::FLOAT:
        return payload_.floatVal != 0.0f;
    case Type::DOUBLE:
        return payload_.doubleVal != 0.0;
    case Type::BOOLEAN:
        return payload_.boolVal;
    case Type::STRING:
        // The comparison is exact, so "", "0.0" and "False" all count as true.
        return *payload_.strVal != "0" && *payload_.strVal != "false";
    default:
        return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BYTE:
        // The braces build a string of exactly one character: 65 gives "A", and 0 gives a text of
        // length one rather than an empty one.
        return {static_cast<char>(payload_.byteVal)};
    case Type::INTEGER:
        return std::to_string(payload_.intVal);
    case Type::FLOAT:
        return fixedText(payload_.floatVal, kFloatDecimals);
    case Type::DOUBLE:
        return fixedText(payload_.doubleVal, kDoubleDecimals);
    case Type::BOOLEAN:
        return payload_.boolVal ? "true" : "false";
    case Type::STRING:
        return *payload_.strVal;
    default:
        return {};
    }
}

// A container of another type reads as empty, and one changed through a mismatch changes nothing.

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? *payload_.vectorVal : ValueVectorNull;
}

const ValueMap& Value::asValueMap() const {
    return type_ == Type::MAP ? *payload_.mapVal : ValueMapNull;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return type_ == Type::INT_KEY_MAP ? *payload_.intKeyMapVal : ValueMapIntKeyNull;
}

namespace {

// There is one scratch container per container type and thread. It is emptied on each call, so
// entries written through an earlier mismatch never show up, and a reference kept from that
// earlier call sees its contents vanish.
template <typename Container>
Container& discarded() {
    thread_local Container container;
    container.clear();
    return container;
}

} // namespace

// Appending to a fresh value works at once, since NONE first turns into an empty vector that the
// value owns. A value holding 5 stays 5, and the appended element lands in the scratch container.
// The two map accessors below follow the same pattern.
ValueVector& Value::asValueVector() {
    if (type_ == Type::NONE)
        *this = Value(ValueVector());
    return type_ == Type::VECTOR ? *payload_.vectorVal : discarded<ValueVector>();
}

ValueMap& Value::asValueMap() {
    if (type_ == Type::NONE)
        *this = Value(ValueMap());
    return type_ == Type::MAP ? *payload_.mapVal : discarded<ValueMap>();
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ == Type::NONE)
        *this = Value(ValueMapIntKey());
    return type_ == Type::INT_KEY_MAP ? *payload_.intKeyMapVal : discarded<ValueMapIntKey>();
}

// The leading line end puts the tree below whatever a log line already holds.
std::string Value::getDescription() const {
    std::string description = "\n";
    describe(*this, 0, description);
    return description;
}

// The reference lasts as long as the entry does. A missing key and a stored value of type NONE
// look alike to the caller.
const Value& valueAt(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : Value::Null;
}

} // namespace rill
