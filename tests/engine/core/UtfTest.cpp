/*
 * Pins the conversions between UTF-8, UTF-16 and UTF-32 and the two character classifiers. The
 * whole-string functions are checked for their answer and for what they leave in the output. The
 * pointer-based convertUTF8ToUTF16 is checked for how far it moves its source and target before it
 * stops, which is what a caller needs in order to resume.
 */
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

#include <tuple>

namespace rill::StringUtils {
namespace {

TEST(Utf, ConvertsSequencesOfEveryLengthBothWays) {
    // The characters take 1, 2, 3 and 4 bytes, ten in all. The last one lies above U+FFFF, so
    // UTF-16 needs a surrogate pair for it: five units there against four in UTF-32.
    const std::string utf8 = "aé魚🐟";
    std::u16string utf16;
    std::u32string utf32;
    ASSERT_TRUE(UTF8ToUTF16(utf8, utf16) && UTF8ToUTF32(utf8, utf32));
    EXPECT_EQ(utf16, u"aé魚🐟");
    EXPECT_EQ(utf32, U"aé魚🐟");

    std::string from16;
    std::string from32;
    ASSERT_TRUE(UTF16ToUTF8(utf16, from16) && UTF32ToUTF8(utf32, from32));
    EXPECT_EQ(from16, utf8);
    EXPECT_EQ(from32, utf8);
}

TEST(Utf, MalformedInputLeavesTheOutputAlone) {
    // In order: an overlong zero, an encoded surrogate, a sequence cut short, a continuation byte
    // without a lead, a value above U+10FFFF, and a lead byte followed by plain text.
    for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "a\xE9\xAD", "\x80", "\xF4\x90\x80\x80", "\xC3("}) {
        std::u16string out = u"kept";
        EXPECT_FALSE(UTF8ToUTF16(text, out));
        EXPECT_EQ(out, u"kept");
    }
    std::string out;
    // A high surrogate with no low half after it.
    EXPECT_FALSE(UTF16ToUTF8(std::u16string(1, 0xD83D), out));
}

TEST(Utf, ConversionStopsAtTheSequenceItCannotTake) {
    struct Case {
        std::string text;
        std::size_t room;
        ConversionResult result;
        std::size_t taken;
        std::u16string written;
    };
    // With room for two units, 'a' takes one and the fish needs two, so the conversion stops after
    // one byte and writes no half pair. The lead byte F8 asks for five bytes: with four present
    // the source counts as exhausted, with all five as illegal, so length is judged before
    // legality.
    const Case cases[] = {
        {"a\xC3\xA9", 4, ConversionResult::Complete, 3, u"a\u00E9"},
        {"a\xF0\x9F\x90\x9F", 4, ConversionResult::Complete, 5, u"a\U0001F41F"},
        {"a\xF0\x9F\x90\x9F", 2, ConversionResult::TargetExhausted, 1, u"a"},
        {"ab", 1, ConversionResult::TargetExhausted, 1, u"a"},
        {"a\xE9\xAD", 4, ConversionResult::SourceExhausted, 1, u"a"},
        {"a\xF8\x88\x80\x80", 4, ConversionResult::SourceExhausted, 1, u"a"},
        {"a\xF8\x88\x80\x80\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
        {"a\xC0\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
        {"a\xED\xA0\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
        {"a\xF4\x90\x80\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
        {"a\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
        {"a\xE0\x9F\x80", 4, ConversionResult::SourceIllegal, 1, u"a"},
    };
    for (const auto& [text, room, result, taken, written] : cases) {
        std::u16string output(room, u'\0');
        const char* source = text.data();
        char16_t* target = output.data();
        // Source and target are moved by the call, so their distance from the start gives the
        // bytes taken and the units written.
        EXPECT_EQ(convertUTF8ToUTF16(source, text.data() + text.size(), target, output.data() + room,
                                     ConversionMode::Lenient),
                  result)
            << testing::PrintToString(text);
        EXPECT_EQ(static_cast<std::size_t>(source - text.data()), taken) << testing::PrintToString(text);
        EXPECT_EQ(std::u16string(output.data(), target), written) << testing::PrintToString(text);
    }
    EXPECT_EQ(static_cast<int>(ConversionResult::SourceIllegal), 3);

    std::u16string out = u"kept";
    // Empty input is a success and clears the output, unlike malformed input, which keeps it.
    EXPECT_TRUE(UTF8ToUTF16("", out));
    EXPECT_TRUE(out.empty());
}

TEST(Utf, SpacesAndCjkAreTheStatedSets) {
    // Many rows sit on either side of a range's end, such as 0x2FDF inside and 0x2FE0 outside.
    // 0x3000 belongs to both sets. 0x12E80 and 0x13000 share their low 16 bits with 0x2E80 and
    // 0x3000, so narrowing the character to 16 bits would fail here.
    const std::tuple<char32_t, bool, bool> cases[] = {
        {U'\t', true, false},    {U'\r', true, false},    {U' ', true, false},    {0x85, true, false},
        {0xA0, true, false},     {0x1680, true, false},   {0x200A, true, false},  {0x200B, false, false},
        {0x2029, true, false},   {0x202F, true, false},   {0x205F, true, false},  {0x3000, true, true},
        {U'a', false, false},    {0x2E80, false, true},   {0x2FDF, false, true},  {0x2FE0, false, false},
        {0x2FF0, false, true},   {0x3042, false, true},   {0x9FBF, false, true},  {0x9FC0, false, false},
        {0xAC00, false, true},   {0xD7AF, false, true},   {0xD7B0, false, false}, {0xF900, false, true},
        {0xFAFF, false, true},   {0xFE30, false, true},   {0xFE4F, false, true},  {0xFE50, false, false},
        {0x12E80, false, false}, {0x13000, false, false},
    };
    for (const auto& [character, space, cjk] : cases) {
        EXPECT_EQ(isUnicodeSpace(character), space) << std::hex << static_cast<std::uint32_t>(character);
        EXPECT_EQ(isCJKUnicode(character), cjk) << std::hex << static_cast<std::uint32_t>(character);
    }
}

} // namespace
} // namespace rill::StringUtils
