/*
 * Checks the text a player sees: placeholders, the translation files, the choice of language and
 * the writing of numbers and dates. The format and parser tests work on plain strings. The
 * language tests ship ciphered string files in a temporary bundle, set a device or picked language
 * and then ask for texts, so their results depend on what was shipped and on the cache.
 */
#include "game/base/Text.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/DataUtil.h"
#include "game/base/Localization.h"
#include "game/base/NumberUtil.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace bramfin {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Format, FillsPlaceholdersAsPrintfWould) {
    EXPECT_EQ(format("Lv.%d %s", 7, std::string("Tollop")), "Lv.7 Tollop");
    EXPECT_EQ(format("%02d:%02d|%04d|%-3d|%3s|%+d", 5, 12, -7, 1, "a", 2), "05:12|-007|1  |  a|+2");
    EXPECT_EQ(format("%.0f %% %.2f %x", 12.6F, 3, 255), "13 % 3.00 ff");
    EXPECT_EQ(format("%llu", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(format("%2$s has %1$03d", 4, "Tench"), "Tench has 004");
}

TEST(Format, SurvivesAnyTranslation) {
    // The argument's own type decides how it is written, so a translation that swaps %s and %d
    // does no harm.
    EXPECT_EQ(format("%s and %d", 3, "x"), "3 and x");
    // A placeholder without an argument stays in the text as it was written.
    EXPECT_EQ(format("%d %s %9$d", 1), "1 %s %9$d");
    // printf would read "% d" in "50% dearer" as a number with a blank flag. Here it stays text,
    // and the 2 goes to the real %d.
    EXPECT_EQ(format("50% dearer, %n %d%", 2), "50% dearer, %n 2%");
    EXPECT_EQ(format("%s", "%s"), "%s");
    // A width of eleven digits must not produce a text of that length.
    EXPECT_LT(format("%99999999999d", 1).size(), 1000U);
}

// Of two definitions the parsed table keeps the first. The commented pair, the line with // in its
// value and the line without an equals sign give no entry, and \n in a value becomes a line break.
TEST(Localization, ReadsTheLineSyntax) {
    const auto table = Localization::parse(R"(/* "comment" = "no"; */
"a" = "one\ntwo";
"b"="x = "y"";
c = bare;
"a" = "second";
"link" = "http://example.invalid";
no equals sign
keyed=text;
	"empty" = "";)");
    // The character before "=" is taken for the blank of " = ", even where it is a letter.
    EXPECT_THAT(table, ElementsAre(Pair("a", "one\ntwo"), Pair("b", "x = \"y\""), Pair("c", "bare"), Pair("empty", ""),
                                   Pair("keye", "text")));
}

class LanguageTest : public ::testing::Test {
protected:
    // Ships strings for English and Japanese alone, so that another device language has to fall
    // back.
    LanguageTest() {
        rill::FileUtilsApple::setBundleRoot(bundle_.path());
        LanguageUtils::setResourceSearchPaths();
        ship(Language::English, R"("yes" = "Yes";)");
        ship(Language::Japanese, R"("yes" = "はい";)");
    }

    void ship(Language language, std::string_view strings) {
        bundle_.writeResource(Localization::getStringFilePath(language), Localization::applyCipher(strings));
    }

    test::GameEnvironment environment_;
    rill::test::TempFolder bundle_;
};

TEST_F(LanguageTest, FollowsThePickThenAShippedDeviceLanguageThenEnglish) {
    LanguageUtils::setDeviceLanguage(Language::French);
    EXPECT_EQ(text("yes", "?"), "Yes");

    LanguageUtils::setDeviceLanguage(Language::Japanese);
    EXPECT_EQ(text("yes", "?"), "はい");
    EXPECT_FALSE(LanguageUtils::isNonJapaneseLanguage());
    EXPECT_EQ(DataUtil::getLocalizedImagePath("logo"), "logo_ja.png");

    LanguageUtils::setPickedLanguage(Language::English);
    EXPECT_EQ(text("yes", "?"), "Yes");
    EXPECT_NE(LanguageUtils::getFontPath(), LanguageUtils::getFontPathForLanguage(Language::Japanese));

    // The pick still outranks the Japanese device language here, so the picture name has no _ja.
    LanguageUtils::setPickedLanguage(static_cast<Language>(7));
    EXPECT_EQ(DataUtil::getLocalizedImagePath("logo"), "logo.png");

    // Spanish has one picture for every platform; the others have this platform's.
    EXPECT_EQ(DataUtil::getPlatformImagePath("share"), "share_ios.png");
    LanguageUtils::setPickedLanguage(Language::Spanish);
    EXPECT_EQ(DataUtil::getPlatformImagePath("share"), "share.png");
}

TEST_F(LanguageTest, TheCallThatLoadsTheFileAnswersWithTheLastDefinition) {
    ship(Language::English, "\"twice\" = \"first\";\n\"twice\" = \"last\";\n\"blank\" = \"\";\n");
    LanguageUtils::setPickedLanguage(Language::English);
    // Empties the cache so that the next text() call has to load the file shipped above.
    Localization::clearCache();
    EXPECT_EQ(text("twice", "?"), "last");
    EXPECT_EQ(text("twice", "?"), "first");
    Localization::clearCache();
    // The loading call treats an empty text as missing and gives the default; the next call finds
    // the entry and returns it empty. That call did the loading, so "twice" already answers
    // "first" below.
    EXPECT_EQ(text("blank", "?"), "?");
    EXPECT_EQ(text("blank", "?"), "");
    EXPECT_EQ(text("twice", "?"), "first");
}

TEST_F(LanguageTest, ReportsAMissingKeyAndGivesTheDefault) {
    std::vector<std::string> missing;
    Localization::setMissingKeyHandler([&](std::string_view key) { missing.emplace_back(key); });
    // An empty key gives an empty text and is not reported as missing.
    EXPECT_EQ(text("yes", "?") + text("no", "いいえ") + text(""), "Yesいいえ");
    EXPECT_THAT(missing, ElementsAre("no"));
}

// In the table an underscore stands for a no-break space, which could not be told from a blank.
// Spanish leaves four digits ungrouped, and German coins are grouped with points while its other
// numbers use spaces.
TEST_F(LanguageTest, NumbersAndDatesFollowEachLanguagesCustoms) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "9,999 -45,678 1,000,005 12,345,678,901 1,234.56 m 07/05/2016"},
        {Language::French, "9_999 -45_678 1_000_005 12_345_678_901 1_234,56 m 05/07/2016"},
        {Language::Italian, "9.999 -45.678 1.000.005 12.345.678.901 1.234,56 m 05/07/2016"},
        {Language::German, "9_999 -45_678 1.000.005 12_345_678_901 1_234,56 m 05.07.2016"},
        {Language::Spanish, "9999 -45678 1_000_005 12_345_678_901 1234,56 m 05-07-2016"},
        {Language::Japanese, "9,999 -45,678 1,000,005 12,345,678,901 1,234.56 m 2016/07/05"},
    };
    for (const auto& [language, withUnderscores] : cases) {
        std::string expected;
        for (const char character : std::string_view(withUnderscores))
            expected += character == '_' ? std::string("\u00a0") : std::string(1, character);
        LanguageUtils::setPickedLanguage(language);
        EXPECT_EQ(format("%s %s %s %s %s %s", NumberUtil::formatNumber(9999), NumberUtil::formatDia(-45678),
                         NumberUtil::formatCoin(1'000'005), NumberUtil::formatLongLong(12'345'678'901),
                         NumberUtil::formatMeters(123456), NumberUtil::formatDate(2016, 7, 5)),
                  expected);
    }
}

TEST_F(LanguageTest, UnitsCutToThreeDigits) {
    // Digits are cut and not rounded: 9,999,999 gives 9.99M, not 10.0M. Above T there is no
    // further unit, so the number before it may grow to four digits.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {9'999'999, "9.99M"},
        {1'239'000'000'000, "1.23T"},
        {1'234'000'000'000'000, "1234T"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumberUtil::formatWithUnit(value), expected);
    EXPECT_EQ(NumberUtil::formatCP(12345), "VP 12.3k");
    // The argument counts hundredths of a metre, so 7 is 0.07.
    EXPECT_EQ(NumberUtil::formatMeters(7), "0.07 m");
    // The smallest int has no positive counterpart of its type, so negating it as an int would
    // overflow.
    EXPECT_EQ(NumberUtil::groupThousands(std::numeric_limits<int>::min(), ","), "-2,147,483,648");
}

// The parts of seven are counted from the right. "1234567x90" splits into "123" and "4567x90"; the
// second stops at 4567, and 123 * 10,000,000 + 4567 = 1,230,004,567.
TEST(NumberUtil, ReadsLongNumbersSevenDigitsAtATime) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0},
        {"123456", 123456},
        {"-12", -12},
        {"0000001", 1},
        {"12345678", 12'345'678},
        {"1767225600", 1'767'225'600},
        {"1234567890123456", 1'234'567'890'123'456},
        {"12a4567890", 124'567'890}, // Each part stops at its first letter.
        {"1234567x90", 1'230'004'567},
    };
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(NumberUtil::parseLongLong(digits), expected) << digits;
}

} // namespace
} // namespace bramfin
