/*
 * Pins how Value converts, describes, copies and moves what it holds, and how Data owns its block.
 * The Value tests read one value through several accessors, then assign values from inside
 * themselves, where the source must outlive the content it replaces. The Data tests pass one block
 * between buffers, where exactly one of them may free it in the end.
 */
#include "engine/core/Value.h"

#include "engine/core/Data.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

namespace rill {
namespace {

TEST(Value, ConvertsBetweenAllTypes) {
    // Numbers outside the int range are clamped: 1e10 reads as INT_MAX and "-99999999999" as
    // INT_MIN. Floats print seven decimals and doubles sixteen. A text is false just when it is
    // exactly "0" or "false", so "", "no", "0.0" and "FALSE" are all true. A null text pointer
    // gives an empty string, which is true as well, while an empty Value is false. Containers read
    // as zero, false and no text, even when they hold something.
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
        {3.9f, 3, 3.9f, true, "3.9000001"},
        {-3.9f, -3, -3.9f, true, "-3.9000001"},
        {0.1f, 0, 0.1f, true, "0.1000000"},
        {NAN, 0, NAN, true, "nan"},
        {0.5, 0, 0.5, true, "0.5000000000000000"},
        {2.0, 2, 2, true, "2.0000000000000000"},
        {1e10, INT_MAX, 1e10, true, "10000000000.0000000000000000"},
        {true, 1, 1, true, "true"},
        {false, 0, 0, false, "false"},
        {"  -42xyz", -42, -42, true, "  -42xyz"},
        {"1.123456789", 1, 1.1234567, true, "1.123456789"},
        {"-99999999999", INT_MIN, -99999999999.0, true, "-99999999999"},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {"FALSE", 0, 0, true, "FALSE"},
        {"no", 0, 0, true, "no"},
        {"0.0", 0, 0, true, "0.0"},
        {"3.9", 3, 3.9, true, "3.9"},
        {"abc", 0, 0, true, "abc"},
        {"", 0, 0, true, ""},
        {static_cast<const char*>(nullptr), 0, 0, true, ""},
        {Value(ValueVector{1, 2}), 0, 0, false, ""},
        {Value(ValueMap{{"a", 1}}), 0, 0, false, ""},
        {Value(ValueMapIntKey{{3, 1}}), 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.value.getDescription());
        EXPECT_EQ(expected.value.asInt(), expected.asInt);
        // NaN is unequal to itself, so it needs a check of its own.
        if (std::isnan(expected.asDouble))
            EXPECT_TRUE(std::isnan(expected.value.asDouble()));
        else
            EXPECT_DOUBLE_EQ(expected.value.asDouble(), expected.asDouble);
        EXPECT_EQ(expected.value.asBool(), expected.asBool);
        EXPECT_EQ(expected.value.asString(), expected.asString);
    }
    // The text has a sign, 309 digits, a point and 16 decimals, 327 characters in all. Seeing the
    // last decimals shows that no buffer cut it.
    EXPECT_TRUE(Value(-1.7e308).asString().ends_with(".0000000000000000"));
    // The text is cut seven digits after the point, and narrowed only then.
    EXPECT_EQ(Value("1.123456789").asFloat(), 1.1234567f);
}

TEST(Value, TheTypesAreNumberedInTheirOrder) {
    // The numbers themselves are pinned, so a type inserted in the middle of the enumeration fails
    // here.
    const std::pair<Value, int> cases[] = {
        {Value(), 0},           {Value(std::uint8_t{1}), 1},
        {Value(1), 2},          {Value(1.0f), 3},
        {Value(1.0), 4},        {Value(true), 5},
        {Value("1"), 6},        {Value(ValueVector{}), 7},
        {Value(ValueMap{}), 8}, {Value(ValueMapIntKey{}), 9},
    };
    for (const auto& [value, number] : cases)
        EXPECT_EQ(static_cast<int>(value.getType()), number);
}

TEST(Value, TheDescriptionIndentsEachLevelByATab) {
    EXPECT_EQ(Value(ValueMap{}).getDescription(), "\n{\n}\n");
    EXPECT_EQ(Value().getDescription(), "\n\n");
    // A nested container starts on a new line after its key, with its brackets one tab deeper and
    // its entries two. List entries are labelled by their index.
    EXPECT_EQ(Value(ValueMap{{"m", Value(ValueMap{{"a", 1}})}}).getDescription(),
              "\n{\n\tm: \n\t{\n\t\ta: 1\n\t}\n}\n");
    EXPECT_EQ(Value(ValueMapIntKey{{-4, Value(ValueVector{true})}}).getDescription(),
              "\n{\n\t-4: \n\t[\n\t\t0: true\n\t]\n}\n");
}

TEST(Value, ACopyBetweenValuesOfOneTypeAssignsIntoTheContainerThatIsThere) {
    ValueMap sparse;
    // The load factor serves as a mark: copying the map as a whole carries it along, while
    // inserting the entries one by one into another map would not.
    sparse.max_load_factor(0.5f);
    sparse.emplace("a", 1);
    Value map(sparse);
    EXPECT_EQ(map.asValueMap().max_load_factor(), 0.5f);
    Value other(ValueMap{{"b", 2}});
    const ValueMap* held = &other.asValueMap();
    other = map;
    // The same address before and after shows that the map was assigned into, not replaced by a
    // new one.
    EXPECT_EQ(&other.asValueMap(), held);
    EXPECT_EQ(other.asValueMap().max_load_factor(), 0.5f);
    EXPECT_EQ(other.getDescription(), "\n{\n\ta: 1\n}\n");

    Value list(ValueVector{Value(ValueVector{2, 3})});
    const ValueVector* items = &list.asValueVector();
    // The list goes from [[2, 3]] to [2, 3]. The source is an element of the vector being
    // overwritten, so it has to be saved before the old elements go.
    list = list.asValueVector()[0]; // From inside itself.
    EXPECT_EQ(&list.asValueVector(), items);
    EXPECT_EQ(list.getDescription(), "\n[\n\t0: 2\n\t1: 3\n]\n");
    // Here the type changes too: the vector that holds the source gives way to the integer 3.
    list = std::move(list.asValueVector()[1]);
    EXPECT_EQ(list.asInt(), 3);
}

TEST(Value, CopiesAreDeepAndMovesEmptyTheSource) {
    Value tree(ValueMap{{"list", Value(ValueVector{Value(ValueMap{{"n", 1}}), "two"})}});
    Value copy = tree;
    // The change is made at the third level of the copy, so a container shared at any level would
    // show n: 5 in the original.
    copy.asValueMap()["list"].asValueVector()[0].asValueMap()["n"] = 5;
    EXPECT_EQ(tree.getDescription(), "\n{\n\tlist: \n\t[\n\t\t0: \n\t\t{\n\t\t\tn: 1\n\t\t}\n\t\t1: two\n\t]\n}\n");

    const Value taken = std::move(copy);
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_EQ(taken.getType(), Value::Type::MAP);

    // Both sources live inside the value they are assigned to, and each step changes its type: map
    // to vector, then vector to string.
    tree = tree.asValueMap()["list"];
    tree = std::move(tree.asValueVector()[1]);
    EXPECT_EQ(tree.asString(), "two");
}

TEST(Value, AssigningTextMakesAStringAndANumberStaysANumber) {
    Value value = 7;
    // A literal 0 is also a null pointer constant, yet it has to pick the integer and not the
    // text.
    value = 0;
    EXPECT_EQ(value.getType(), Value::Type::INTEGER);
    value = "seven";
    EXPECT_EQ(value.getType(), Value::Type::STRING);
    value = static_cast<const char*>(nullptr);
    EXPECT_EQ(value.getType(), Value::Type::STRING);
    EXPECT_EQ(value.asString(), "");
    value = std::string("eight");
    value = value;
    // The self-assignment above must keep "eight", or there would be no "ight" left to cut from
    // it.
    value = value.asString().substr(1);
    EXPECT_EQ(value.asString(), "ight");
}

TEST(Value, AContainerOfTheWrongTypeIsEmptyAndHarmless) {
    Value text = "text";
    // The write must not reach the text, nor turn up in the empty map that the next call returns.
    text.asValueMap()["lost"] = 1;
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(std::as_const(text).asValueVector().empty());
    EXPECT_EQ(text.asString(), "text");

    Value none;
    // A null value, unlike a text, becomes the container it is asked for and keeps what is added.
    none.asValueVector().emplace_back(1);
    EXPECT_EQ(none.asValueVector().size(), 1u);
}

TEST(Data, OwnsItsBlockUntilItIsGivenAway) {
    Data data(asBytes("old contents"));
    Data other(asBytes("abcdef"));
    data = std::move(other);
    EXPECT_TRUE(other.isNull()); // NOLINT(bugprone-use-after-move): what a move leaves behind is the point here

    // The source lies inside the block being replaced: three bytes from offset 2 of "abcdef" give
    // "cde". Freeing the old block before copying would read dead memory.
    data.copy(data.getBytes() + 2, 3);
    EXPECT_EQ(asText(data), "cde");

    // For a moment both buffers hold the same pointer. Adopting null makes data let go without
    // freeing, so the clear that follows leaves the block to other.
    other.adopt(data.getBytes(), data.getSize());
    data.adopt(nullptr, 0);
    data.clear();
    EXPECT_EQ(asText(other), "cde");
}

TEST(Data, ANullBufferIsOneWithoutAPointerOrWithoutBytes) {
    Data data(asBytes("held"));
    data.copy(data.getBytes(), 0);
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(data.getBytes(), nullptr);
    // A negative size counts as no bytes.
    data.copy(asBytes("held").data(), -1);
    EXPECT_TRUE(data.isNull());

    // A block that is only lent: it is given back before the buffer goes, which then frees nothing.
    std::uint8_t lent[] = {1, 2, 3};
    Data borrowed;
    // Adopting keeps the pointer even with a size of zero, though the buffer counts as null;
    // copying zero bytes above left no pointer.
    borrowed.adopt(lent, 0);
    EXPECT_TRUE(borrowed.isNull());
    EXPECT_EQ(borrowed.getBytes(), lent);
    borrowed.adopt(lent, 3);
    EXPECT_FALSE(borrowed.isNull());
    borrowed.adopt(nullptr, 0);
    EXPECT_TRUE(borrowed.isNull());

    // The inner assignment fills data and yields it again, so the outer move takes the three bytes
    // straight back out.
    Data moved(std::move(data = Data(asBytes("abc"))));
    EXPECT_TRUE(data.isNull()); // NOLINT(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_EQ(moved.getSize(), 3);
}

} // namespace
} // namespace rill
