/*
 * Checks that loading settings creates or completes the file when that is harmless and otherwise
 * throws without touching it. The database key is the value at stake: once written it has to come
 * back unchanged from later loads. The tests work on real files in a temporary folder.
 */
#include "game/base/Settings.h"

#include "engine/io/WholeFile.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace bramfin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string contentOf(const std::string& path) {
    return std::string(rill::asText(rill::readWholeFile(path)));
}

TEST(Settings, TheFirstLaunchWritesAPrivateFileWithAKeyOfItsOwn) {
    const rill::test::TempFolder folder;
    const std::string path = folder.path("config/settings.json");
    const std::string key = Settings::load(path).databaseKey;
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Settings::load(path).databaseKey, key);
    EXPECT_NE(Settings::load(folder.path("other.json")).databaseKey, key);
}

TEST(Settings, APartialFileIsCompletedAndLosesNothing) {
    const rill::test::TempFolder folder;
    // The file has no key, so the first load draws one and writes it back. The known height and
    // the unknown note must both survive that rewrite.
    const std::string path = folder.write("settings.json", R"({"window_height": 900, "note": "mine"})");
    const std::string key = Settings::load(path).databaseKey;
    EXPECT_EQ(Settings::load(path).databaseKey, key);
    EXPECT_EQ(Settings::load(path).windowHeight, 900);
    EXPECT_NE(contentOf(path).find("mine"), std::string::npos);
}

TEST(Settings, ABrokenFileIsRefusedAndLeftAlone) {
    const rill::test::TempFolder folder;
    // Besides broken syntax and wrong types, this covers text after the first object, a number too
    // big for its field, one too big for a double even under an unknown name, and keys of the
    // wrong form.
    for (const char* broken :
         {"", "{", "[]", "{} {}", R"({"window_height": "tall"})", R"({"window_height": 1e99})", R"({"a": 1e999})",
          R"({"server_url": 1})", R"({"database_key": "abc"})", R"({"backup_key": "'; --"})"}) {
        const std::string path = folder.write("settings.json", broken);
        EXPECT_THROW(Settings::load(path), SettingsError) << broken;
        EXPECT_EQ(contentOf(path), broken);
    }
}

TEST(Settings, DrawsNoKeyBesideASaveThatNeedsTheOneThatIsMissing) {
    const rill::test::TempFolder folder;
    const std::string save = folder.write("save", "the save");
    const std::string path = folder.path("settings.json");
    // Runs once with no settings file and once with one that lacks the key. A fresh key would not
    // fit the existing save, so both must throw.
    for (const std::optional<std::string>& settings : {std::optional<std::string>(), std::optional(R"({"a": 1})"s)}) {
        fs::remove(path);
        if (settings)
            folder.write("settings.json", *settings);
        try {
            Settings::load(path, save);
            ADD_FAILURE() << "a key was drawn for a save that has one";
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(save),
                                                     testing::HasSubstr(settings ? "has no" : "is missing")));
        }
        EXPECT_EQ(fs::exists(path), settings.has_value());
        // A missing file reads as empty text here, which is why the first case compares with "".
        EXPECT_EQ(contentOf(path), settings.value_or(""));
        EXPECT_EQ(contentOf(save), "the save");
    }
    // The settings file still lacks its key, but no save exists at the path given now, so a key
    // may be drawn.
    EXPECT_EQ(Settings::load(path, folder.path("no save")).databaseKey.size(), 64u);
    EXPECT_TRUE(fs::exists(path));
}

} // namespace
} // namespace bramfin
