#include "engine/core/Value.h"

#include "engine/math/Scalar.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <utility>

namespace rill {

const Value Value::Null;
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;

namespace {

constexpr int kFloatDecimals = 7;
constexpr int kDoubleDecimals = 16;

template <typename T>
constexpr bool kIsBox = false;
template <typename T>
constexpr bool kIsBox<std::unique_ptr<T>> = true;

/// What the payload has boxed, if that is a T.
template <typename T, typename Payload>
T* unbox(const Payload& payload) {
    const auto* box = std::get_if<std::unique_ptr<T>>(&payload);
    return box ? box->get() : nullptr;
}

template <typename Container, typename Payload>
const Container& containerOr(const Payload& payload, const Container& fallback) {
    const auto* held = unbox<Container>(payload);
    return held ? *held : fallback;
}

template <typename Container, typename Payload>
Container& changeableContainer(Payload& payload) {
    if (std::holds_alternative<std::monostate>(payload)) {
        payload = std::make_unique<Container>();
    }
    if (auto* held = unbox<Container>(payload)) {
        return *held;
    }
    thread_local Container discarded;
    discarded.clear();
    return discarded;
}

/// Every scalar fits a double exactly; the rest counts as zero.
template <typename Payload>
double scalarOf(const Payload& payload) {
    return std::visit(
        []<typename T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else {
                return 0.0;
            }
        },
        payload);
}

std::string fixedText(double number, int decimals) {
    constexpr int kSignPointAndUnits = 3;
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDoubleDecimals + kSignPointAndUnits> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, decimals);
    return {text.data(), written.ptr};
}

void describe(const Value& value, std::size_t depth, std::string& out);

template <typename Container>
void describeContainer(const Container& container, std::string_view brackets, std::size_t depth, std::string& out) {
    const auto describeEntry = [&](const Value& key, const Value& entry) {
        out.append(depth + 1, '\t').append(key.asString()).append(": ");
        describe(entry, depth + 1, out);
    };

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
    case Value::Type::Vector:
        return describeContainer(value.asValueVector(), "[]", depth, out);
    case Value::Type::Map:
        return describeContainer(value.asValueMap(), "{}", depth, out);
    case Value::Type::IntKeyMap:
        return describeContainer(value.asIntKeyMap(), "{}", depth, out);
    default:
        out += value.asString() + '\n';
    }
}

} // namespace

Value::Value() noexcept = default;
Value::Value(int number) noexcept : payload_(number) {}
Value::Value(float number) noexcept : payload_(number) {}
Value::Value(double number) noexcept : payload_(number) {}
Value::Value(std::uint8_t byte) noexcept : payload_(byte) {}
Value::Value(const char* text) : Value(std::string(text ? text : "")) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : payload_(std::make_unique<std::string>(std::move(text))) {}
Value::Value(ValueVector elements) : payload_(std::make_unique<ValueVector>(std::move(elements))) {}
Value::Value(ValueMap entries) : payload_(std::make_unique<ValueMap>(std::move(entries))) {}
Value::Value(ValueMapIntKey entries) : payload_(std::make_unique<ValueMapIntKey>(std::move(entries))) {}
Value::Value(Value&& other) noexcept : payload_(std::exchange(other.payload_, {})) {}
Value::~Value() = default;

Value::Value(const Value& other) {
    std::visit(
        [this]<typename T>(const T& held) {
            if constexpr (kIsBox<T>) {
                payload_ = std::make_unique<typename T::element_type>(*held);
            } else {
                payload_ = held;
            }
        },
        other.payload_);
}

Value& Value::operator=(const Value& other) {
    if (const auto* otherText = unbox<std::string>(other.payload_); otherText && unbox<std::string>(payload_)) {
        return assignText(*otherText);
    }
    // A container is copied before the old payload goes, not into it: the source may be one of its own elements.
    if (this != &other) {
        *this = Value(other);
    }
    return *this;
}

Value& Value::assignText(std::string_view text) {
    if (auto* held = unbox<std::string>(payload_)) {
        held->assign(text);
    } else {
        payload_ = std::make_unique<std::string>(text);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    payload_ = std::exchange(other.payload_, {});
    return *this;
}

int Value::asInt() const {
    constexpr int kDecimal = 10;
    const auto* text = unbox<std::string>(payload_);
    return saturate<int>(text ? static_cast<double>(std::strtoll(text->c_str(), nullptr, kDecimal))
                              : scalarOf(payload_));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    const auto* text = unbox<std::string>(payload_);
    return text ? utils::atof(*text) : scalarOf(payload_);
}

bool Value::asBool() const {
    const auto* text = unbox<std::string>(payload_);
    return text ? *text != "0" && *text != "false" : scalarOf(payload_) != 0.0;
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Byte:
        return {static_cast<char>(asInt())};
    case Type::Integer:
        return std::to_string(asInt());
    case Type::Float:
        return fixedText(asDouble(), kFloatDecimals);
    case Type::Double:
        return fixedText(asDouble(), kDoubleDecimals);
    case Type::Boolean:
        return asBool() ? "true" : "false";
    case Type::String:
        return *unbox<std::string>(payload_);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return containerOr(payload_, ValueVectorNull);
}

const ValueMap& Value::asValueMap() const {
    return containerOr(payload_, ValueMapNull);
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return containerOr(payload_, ValueMapIntKeyNull);
}

ValueVector& Value::asValueVector() {
    return changeableContainer<ValueVector>(payload_);
}

ValueMap& Value::asValueMap() {
    return changeableContainer<ValueMap>(payload_);
}

ValueMapIntKey& Value::asIntKeyMap() {
    return changeableContainer<ValueMapIntKey>(payload_);
}

std::string Value::getDescription() const {
    std::string description = "\n";
    describe(*this, 0, description);
    return description;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : Value::Null;
}

} // namespace rill
