/*
 * Builds small projects in a temporary folder, packs their staging tree into a bundle and looks at
 * the result. Some tests read the bundle back through the game's own loaders; the others run the
 * content checks and compare the faults they report. The checks work on an Inspection, which is
 * made only after packing, so a test has to stage and write everything before it asks for faults.
 * ElementsAre pins the number and the order of the faults, so one fault too many fails a test as
 * surely as one too few.
 */
#include "engine/io/FileUtils.h"
#include "engine/renderer/ImageScramble.h"
#include "game/base/DataUtil.h"
#include "tests/game/flipbook/FlbWriter.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Checks.h"
#include "tools/content/Files.h"
#include "tools/content/Packer.h"

#include <gmock/gmock.h>

namespace bramfin::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A small project with its staging tree and its bundle.
class BundleTest : public testing::Test {
protected:
    void stage(const std::string& name, std::string_view bytes) {
        const auto path = project_.write("staging/" + name, bytes);
        // Sets the file a minute back, so that a later plain write to the same path, which carries
        // the present time, is clearly newer.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::minutes(1));
    }

    // The texts go to two places: the source, which faults name with file and line, and the staged
    // copy, which is packed.
    void stageStrings(const std::string& language, std::string_view lines) {
        project_.write("content/strings/" + language + "/all.strings", lines);
        stage("localized_strings/Localized_" + language, lines);
    }

    // Gives the number of files packed. By default the rules count as older than any file, so they
    // cause no repacking.
    int pack(fs::file_time_type rulesChanged = fs::file_time_type::min()) {
        return packBundle(project_.path("staging"), project_.path("bundle"), rulesChanged);
    }

    Inspection inspect() {
        pack();
        return {project_.path(), project_.path("bundle")};
    }

    // Takes a plain function pointer, so a lambda fits only if it captures nothing.
    std::vector<std::string> faultsOf(void (*check)(Inspection&)) {
        auto inspection = inspect();
        check(inspection);
        return inspection.faults();
    }

    rill::test::TempFolder project_;
};

TEST_F(BundleTest, TheGamesLoadersReadWhatWasPacked) {
    stage("master/fields.json", R"([{"id": 7}])");
    stage("data/data.sql", "CREATE TABLE t (a);");
    stage("json/coppa_list.json", "[]");
    stage("json/swf/hero.json", "{}");
    stage("images/a.png", "picture");
    stageStrings("en", "\"ok\" = \"OK\";\n");
    // Packs the bundle, so it must come before the loads below.
    const auto inspection = inspect();
    const auto* files = rill::FileUtils::getInstance();

    EXPECT_EQ(DataUtil::loadMasterData("fields.json").at(0).at("id").asString(), "7");
    EXPECT_EQ(DataUtil::readSchemaScript(), "CREATE TABLE t (a);");
    EXPECT_EQ(DataUtil::readEncryptedFile(DataUtil::getEncryptedJsonPath("coppa_list.json")), "[]");
    EXPECT_EQ(files->getStringFromFile("json/swf/hero.json"), "{}");
    EXPECT_EQ(inspection.english().at("ok"), "OK");
    // The list pairs the stored path of a file with its logical name, one pair to a line.
    EXPECT_THAT(readFile(project_.path("bundle/names.txt")),
                HasSubstr(DataUtil::getAssetPath("images/a.png") + " images/a.png\n"));

    // A picture is stored as a signature followed by a scrambled body. The key is applied to the
    // part after the signature, in place, and gives back the staged bytes.
    auto image = files->getDataFromFile("images/a.png");
    ASSERT_TRUE(rill::scramble::hasSignature(image));
    const auto body = std::span(image).subspan(rill::scramble::kSignature.size());
    rill::scramble::applyKey(body);
    EXPECT_EQ(rill::asText(body), "picture");
}

TEST_F(BundleTest, RepacksOnlyWhatChangedAndDropsWhatIsGone) {
    stage("a.txt", "a");
    stage("b.txt", "b");
    EXPECT_EQ(pack(), 2);
    EXPECT_EQ(pack(), 0);
    // Rules that are newer than everything force both files to be packed again, though neither has
    // changed.
    EXPECT_EQ(pack(fs::file_time_type::max()), 2);

    // Written directly and not through stage(), which would set its time back.
    project_.write("staging/a.txt", "changed");
    fs::remove(project_.path("staging/b.txt"));
    // Only the changed file is counted. The removal of b.txt shows below, where a single stored
    // file is left.
    EXPECT_EQ(pack(), 1);
    const auto stored = filesBelow(project_.path("bundle/myassets"));
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(readFile(stored[0]), "changed");
}

TEST_F(BundleTest, NamesTheFaultsOfStringFiles) {
    // The same font serves both languages. It has to lack the Hangul syllable U+D55C, which the
    // Japanese text uses further down.
    const auto font = readFile("/usr/share/fonts/opentype/mplus/Mplus1-Black.otf");
    stage(LanguageUtils::getFontPathForLanguage(Language::English), font);
    stage(LanguageUtils::getFontPathForLanguage(Language::Japanese), font);
    stageStrings("en", R"(// A comment.
"link" = "http://a";
"count" = "%d of %s";
"count" = "Another";
"tag" = "[[tollop_name]] won";
"order" = "%d of %s, 100%%";
"plain" = "A 10% share";
"only" = "Here";
)");
    // "count" swaps %s and %d without numbering them, which is a fault; "order" swaps them as %2$s
    // and %1$d, which is allowed. "tag" has lost [[tollop_name]], and "only" is not there at all.
    stageStrings("jp", R"("count" = "%sの%d";
"tag" = "勝ち";
"order" = "%2$sの%1$d";
"plain" = "한";
)");
    EXPECT_THAT(faultsOf(checkStrings),
                ElementsAre(HasSubstr("content/strings/en/all.strings:2: \"link\""),
                            "content/strings/en/all.strings:4: count: already has another text",
                            "Localized_zh: language_Chinese_tw: the game offers a language without texts",
                            "Localized_fr: language_French: the game offers a language without texts",
                            "Localized_it: language_Italian: the game offers a language without texts",
                            "Localized_ge: language_German: the game offers a language without texts",
                            "Localized_sp: language_Spanish: the game offers a language without texts",
                            "Localized_ko: language_Korean: the game offers a language without texts",
                            "Localized_jp: count: other placeholders than the English", "Localized_jp: only: missing",
                            "Localized_jp: tag: other placeholders than the English",
                            "Localized_jp: plain: the font lacks U+D55C",
                            "Localized_zh_cn: language_Chinese_cn: the game offers a language without texts"));
}

TEST_F(BundleTest, NamesWhatTheCodeAsksForInVain) {
    stage("images/here.png", "");
    stageStrings("en", "\"here\" = \"Here\";\n");
    project_.write("game/Screen.cpp", R"(/// Such as "images/example.png".
show("images/here.png", "images/gone.png");
say(text("here", ""), row.text("name"), text("prefix_" + id), text(
    "gone", ""));
loadMasterData("gone.json");
)");
    EXPECT_THAT(faultsOf(checkCode),
                ElementsAre("game/Screen.cpp:2: images/gone.png: not in the bundle",
                            HasSubstr("game/Screen.cpp:5: gone.json"), "game/Screen.cpp:4: gone: no English text"));
}

TEST_F(BundleTest, NamesWhatTheCodePutsTogetherOrPlaysWithoutARule) {
    using bramfin::test::FlbWriter;
    // An animation with a single label, "wait".
    stage("actors/frog_1.flb", FlbWriter({}).i16(1).u8(FlbWriter::kLabel).text("wait").bytes);
    stage("images/logo_en.png", "");
    stageStrings("en", "");
    // The rules fill in the patterns: 1 turns frog_%d into frog_1, and en turns logo_%s into
    // logo_en. Both files are staged, so the rules themselves raise no fault.
    project_.write("content/checks/a.rules", "labels 1 actors/frog_%d.flb wait\nresource en images/logo_%s.png\n");
    // Each line pairs a name that a rule covers with one that none does: frog and toad, logo and
    // title, wait and croak. The call for croak sits inside the callback of another call and must
    // still be found.
    project_.write("game/Screen.cpp", R"(load("actors/frog_%d.flb", "actors/toad_%d.flb");
show(localized("images/logo"), localized("images/title"));
frog->playAnimation("wait", [] { frog->playAnimation("croak", true); });
)");
    // Both checks share one Inspection and the rules go first, because the check of the code asks
    // which patterns and labels the rules have covered.
    const auto both = [](Inspection& inspection) {
        checkRules(inspection);
        checkCode(inspection);
    };
    EXPECT_THAT(faultsOf(both), ElementsAre("game/Screen.cpp:1: actors/toad_%d.flb: no rule in content/checks",
                                            HasSubstr(":2: images/title: "), HasSubstr(":3: croak: ")));
}

TEST_F(BundleTest, AppliesTheRules) {
    // The 0 in the first row is no dangling id under "needs?". In the second row "1,9" is a list:
    // 1 exists, 9 does not.
    stage("master/rods.json", R"([{"id": 1, "needs": 0, "name": "rod"}, {"id": 2, "needs": "1,9", "name": "gone"}])");
    stage("images/rod_01.png", "");
    stageStrings("en", "\"rod\" = \"Rod\";\n");
    // The range 1..2 with %02d asks for rod_01.png, which is staged, and rod_02.png, which is not.
    // A rule that names an unknown column or verb is itself a fault, and the rules around it are
    // still applied.
    project_.write("content/checks/a.rules", R"(id rods:needs? rods:id  # A comment.
text rods:name
resource 1..2 images/rod_%02d.png
text rods:typo
unknown verb
)");
    EXPECT_THAT(faultsOf(checkRules), ElementsAre("content/checks/a.rules:1: rods:needs?: dangling id 9",
                                                  "content/checks/a.rules:2: gone: no English text",
                                                  "content/checks/a.rules:3: images/rod_02.png: not in the bundle",
                                                  HasSubstr("lacks the column typo"), HasSubstr("not a rule")));
}

TEST_F(BundleTest, FindsLabelsThatAnAnimationLacks) {
    using bramfin::test::FlbWriter;
    stage("frog_1.flb", FlbWriter({}).i16(1).u8(FlbWriter::kLabel).text("wait").bytes);
    stageStrings("en", "");
    // The first rule names one file and two labels, of which only croak is lacking. The second
    // runs over 1 and 2; frog_1.flb satisfies it and frog_2.flb does not exist.
    project_.write("content/checks/a.rules", "labels frog_1.flb wait croak\nlabels 1..2 frog_%d.flb wait\n");
    EXPECT_THAT(faultsOf(checkRules), ElementsAre("content/checks/a.rules:1: frog_1.flb: no label croak",
                                                  "content/checks/a.rules:2: frog_2.flb: not in the bundle"));
}

} // namespace
} // namespace bramfin::content
