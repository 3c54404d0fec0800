#include "engine/core/Utf.h"

#include <gtest/gtest.h>

namespace rill::StringUtils {
namespace {

TEST(Utf, ConvertsSequencesOfEveryLengthBothWays) {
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
    for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "a\xE9\xAD", "\x80", "\xF4\x90\x80\x80", "\xC3("}) {
        std::u16string out = u"kept";
        EXPECT_FALSE(UTF8ToUTF16(text, out));
        EXPECT_EQ(out, u"kept");
    }
    std::string out;
    EXPECT_FALSE(UTF16ToUTF8(std::u16string(1, 0xD83D), out));
}

} // namespace
} // namespace rill::StringUtils
