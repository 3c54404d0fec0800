#include "engine/core/Value.h"

#include "engine/core/Data.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace rill {
namespace {

TEST(Value, ConvertsBetweenAllTypes) {
    const struct {
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        const char* asString;
    } cases[] = {
        {Value(), 0, 0, false, ""},
        {Value(std::uint8_t{65}), 65, 65, true, "A"},
        {INT_MIN, INT_MIN, INT_MIN, true, "-2147483648"},
        {-3.75f, -3, -3.75, true, "-3.7500000"},
        {0.5, 0, 0.5, true, "0.5000000000000000"},
        {1e10, INT_MAX, 1e10, true, "10000000000.0000000000000000"},
        {true, 1, 1, true, "true"},
        {"  -42xyz", -42, -42, true, "  -42xyz"},
        {"1.123456789", 1, 1.1234567, true, "1.123456789"},
        {"-99999999999", INT_MIN, -99999999999.0, true, "-99999999999"},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {"FALSE", 0, 0, true, "FALSE"},
        {static_cast<const char*>(nullptr), 0, 0, true, ""},
        {Value(ValueVector{1, 2}), 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.value.getDescription());
        EXPECT_EQ(expected.value.asInt(), expected.asInt);
        EXPECT_DOUBLE_EQ(expected.value.asDouble(), expected.asDouble);
        EXPECT_EQ(expected.value.asBool(), expected.asBool);
        EXPECT_EQ(expected.value.asString(), expected.asString);
    }
    EXPECT_EQ(Value(NAN).asInt(), 0);
    EXPECT_TRUE(Value(-1.7e308).asString().ends_with(".0000000000000000"));
}

TEST(Value, CopiesAreDeepAndMovesEmptyTheSource) {
    Value tree(ValueMap{{"list", Value(ValueVector{Value(ValueMap{{"n", 1}}), "two"})}});
    Value copy = tree;
    copy.asValueMap()["list"].asValueVector()[0].asValueMap()["n"] = 5;
    EXPECT_EQ(tree.getDescription(), "\n{\n\tlist: \n\t[\n\t\t0: \n\t\t{\n\t\t\tn: 1\n\t\t}\n\t\t1: two\n\t]\n}\n");

    const Value taken = std::move(copy);
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_EQ(taken.getType(), Value::Type::Map);

    tree = tree.asValueMap()["list"];
    tree = std::move(tree.asValueVector()[1]);
    EXPECT_EQ(tree.asString(), "two");
}

TEST(Value, AssigningTextMakesAStringAndANumberStaysANumber) {
    Value value = 7;
    value = 0;
    EXPECT_EQ(value.getType(), Value::Type::Integer);
    value = "seven";
    EXPECT_EQ(value.getType(), Value::Type::String);
    value = static_cast<const char*>(nullptr);
    EXPECT_EQ(value.getType(), Value::Type::String);
    EXPECT_EQ(value.asString(), "");
    value = std::string("eight");
    value = value;
    value = value.asString().substr(1);
    EXPECT_EQ(value.asString(), "ight");
}

TEST(Value, AContainerOfTheWrongTypeIsEmptyAndHarmless) {
    Value text = "text";
    text.asValueMap()["lost"] = 1;
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(std::as_const(text).asValueVector().empty());
    EXPECT_EQ(text.asString(), "text");

    Value none;
    none.asValueVector().emplace_back(1);
    EXPECT_EQ(none.asValueVector().size(), 1u);
}

TEST(Data, OwnsItsBlockUntilItIsGivenAway) {
    Data data(asBytes("old contents"));
    Data other(asBytes("abcdef"));
    data = std::move(other);
    EXPECT_TRUE(other.isNull()); // NOLINT(bugprone-use-after-move): what a move leaves behind is the point here

    data.copy(data.getBytes() + 2, 3);
    EXPECT_EQ(asText(data), "cde");

    other.adopt(data.getBytes(), data.getSize());
    data.adopt(nullptr, 0);
    data.clear();
    EXPECT_EQ(asText(other), "cde");
}

} // namespace
} // namespace rill
