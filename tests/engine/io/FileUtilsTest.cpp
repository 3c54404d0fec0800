#include "engine/io/FileUtils.h"

#include "engine/io/FileUtilsApple.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

namespace rill {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class FileUtilsTest : public testing::Test {
protected:
    FileUtilsTest() { FileUtilsApple::setBundleRoot(bundle.path()); }
    ~FileUtilsTest() override {
        FileUtils::setMissingResourceHandler({});
        FileUtils::destroyInstance();
    }

    test::TempFolder bundle;
    test::TempFolder home;
    FileUtils& files = (FileUtils::destroyInstance(), *FileUtils::getInstance());
};

TEST_F(FileUtilsTest, FindsResourcesUnderTheirHashedNames) {
    const std::string path = bundle.write("myassets/900150983cd24fb0d6963f7d28e17f72", "text\0rest"s);
    bundle.write("pages/help.html", "help");

    EXPECT_EQ(files.fullPathForFilename("abc", 1), path);
    EXPECT_EQ(files.getStringFromFile("abc"), "text");
    EXPECT_EQ(files.getDataFromFile("abc").getSize(), 9u);
    EXPECT_EQ(files.getFileSize("abc"), 9);
    EXPECT_FALSE(files.isFileExist("pages/help.html"));
    EXPECT_EQ(files.fullPathForFilename("pages/help.html", 0), bundle.path("pages/help.html"));
    files.setSearchPaths({bundle.path()});
    EXPECT_TRUE(files.isDirectoryExist("pages"));
    EXPECT_EQ(files.getFullPathCache().at("pages"), bundle.path("pages"));

    EXPECT_EQ(files.fullPathForFilename("/no/such/file", 1), "/no/such/file");
    EXPECT_EQ(files.getFileSize("/no/such/file"), -1);
    EXPECT_EQ(files.getFileSize("unknown"), 0);
    EXPECT_GT(files.getFileSize(bundle.path("pages")), 0);
    EXPECT_TRUE(files.getDataFromFile(bundle.path("pages")).isNull());

    for (const auto& [name, mode, size] : {std::tuple{"abc", "rb", 9}, {"abc", "r+b", 9}, {"unknown", "rb", 0}}) {
        ssize_t read = -1;
        const std::unique_ptr<unsigned char, decltype(&std::free)> block(files.getFileData(name, mode, &read),
                                                                         std::free);
        EXPECT_EQ(read, size) << name << " " << mode;
        EXPECT_EQ(block != nullptr, size > 0) << name << " " << mode;
    }
    ssize_t read = -1;
    std::free(files.getFileData("abc", "wb", &read));
    EXPECT_EQ(read, 0);
    EXPECT_EQ(files.getFileSize("abc"), 0);
}

TEST_F(FileUtilsTest, MakesEachFolderOfAPathAndTakesABackslashForASeparator) {
    ASSERT_TRUE(files.createDirectory(home.path("a\\b/c")));
    EXPECT_TRUE(files.isDirectoryExist(home.path("a\\")));
    EXPECT_TRUE(files.isDirectoryExist(home.path("a\\b/c/")));
    EXPECT_TRUE(files.createDirectory(home.path("a\\b/c")));

    home.write("file", "x");
    EXPECT_FALSE(files.createDirectory(home.path("file")));
    EXPECT_FALSE(files.createDirectory(home.path("file/below/")));
}

TEST_F(FileUtilsTest, SearchesInOrderAndRemembersOnlyHits) {
    files.setSearchPaths({home.path(), "json"});
    files.setSearchResolutionsOrder({"hd"});
    EXPECT_THAT(files.getSearchPaths(), ElementsAre(home.path(), "json/", ""));
    EXPECT_FALSE(files.isFileExist("a"));

    bundle.writeResource("a", "top");
    EXPECT_EQ(files.getStringFromFile("a"), "top");

    const std::string digest = FileUtils::hashedName("a").substr(std::size("myassets"));
    for (const std::string& better :
         {bundle.path("myassets/hd/"), bundle.path("json/myassets/"), home.path("myassets/")}) {
        ASSERT_TRUE(files.createDirectory(better));
        ASSERT_TRUE(files.writeStringToFile(better, better + digest));
        EXPECT_NE(files.getStringFromFile("a"), better);
        files.purgeCachedEntries();
        EXPECT_EQ(files.getStringFromFile("a"), better);
    }
}

TEST_F(FileUtilsTest, PutsTheResolutionBetweenTheNamesFolderAndItsFile) {
    const std::string found = bundle.write("json/pages/hd/help.html", "help");
    const struct {
        std::string name, resolution, searchPath, path;
    } cases[] = {
        {"pages/help.html", "hd/", "json/", found},
        {"pages/help.html", "", "json/", ""},
        {"help.html", "hd/", "json/pages/", found},
        {"help.html", "hd/", home.path("json/pages/"), ""},
    };
    for (const auto& [name, resolution, searchPath, path] : cases)
        EXPECT_EQ(files.getPathForFilename(name, resolution, searchPath), path) << name << " " << resolution;
    EXPECT_EQ(files.getFullPathForDirectoryAndFilename("json/pages/hd", "help.html"), found) << "a slash between";
    EXPECT_EQ(files.getSuitableFOpen(found), found);
}

TEST_F(FileUtilsTest, TheInstanceIsThePlatformsAndStartsWithTheDefaultEntries) {
    EXPECT_NE(dynamic_cast<FileUtilsApple*>(&files), nullptr);
    EXPECT_THAT(files.getSearchPaths(), ElementsAre(""));
    EXPECT_THAT(files.getSearchResolutionsOrder(), ElementsAre(""));
}

TEST_F(FileUtilsTest, GivesEachSearchListItsSlashesAndOneDefaultEntry) {
    using Folders = std::vector<std::string>;
    const struct {
        Folders given, searchPaths, resolutions;
    } cases[] = {
        {{}, {""}, {""}},
        {{"json"}, {"json/", ""}, {"json/", ""}},
        {{"", "json/"}, {"", "json/"}, {"", "json/"}},
        {{"/abs", "hd", ""}, {"/abs/", "hd/", ""}, {"/abs/", "hd/", ""}},
    };
    for (const auto& [given, searchPaths, resolutions] : cases) {
        files.setSearchPaths(given);
        files.setSearchResolutionsOrder(given);
        EXPECT_EQ(files.getSearchPaths(), searchPaths) << testing::PrintToString(given);
        EXPECT_EQ(files.getSearchResolutionsOrder(), resolutions) << testing::PrintToString(given);
    }
    files.addSearchResolutionsOrder("sd", true);
    files.addSearchResolutionsOrder("xl", false);
    EXPECT_THAT(files.getSearchResolutionsOrder(), ElementsAre("sd/", "/abs/", "hd/", "", "xl/"));
}

TEST_F(FileUtilsTest, ClearsWhereNamesWereFoundOnlyWhenTheSearchChanges) {
    bundle.writeResource("a", "x");
    bundle.writeResource("dir/a", "y");
    const auto cachedAfter = [&](const std::function<void()>& change) {
        files.purgeCachedEntries();
        EXPECT_EQ(files.getStringFromFile("a"), "x");
        change();
        return files.getFullPathCache().contains(FileUtils::hashedName("a"));
    };
    EXPECT_TRUE(cachedAfter([&] { files.addSearchResolutionsOrder("hd", true); }));
    EXPECT_TRUE(cachedAfter([&] { files.setWritablePath(home.path()); }));
    EXPECT_TRUE(cachedAfter([&] { files.setPopupNotify(false); }));
    EXPECT_FALSE(cachedAfter([&] { files.setSearchPaths({}); }));
    EXPECT_FALSE(cachedAfter([&] { files.setSearchResolutionsOrder({}); }));
    EXPECT_FALSE(cachedAfter([&] { files.setFilenameLookupDictionary({}); }));
    EXPECT_FALSE(cachedAfter([&] { files.purgeCachedEntries(); }));
    files.setPopupNotify(true);

    EXPECT_NE(FileUtils::hashedName("a"), FileUtils::hashedName("dir/a"));
    EXPECT_EQ(files.getStringFromFile("dir/a"), "y");
    EXPECT_EQ(files.getFileExtension("some.folder/name"), ".folder/name");
}

TEST_F(FileUtilsTest, ReadsAnEntryOfAnArchiveIntoABlockForTheCaller) {
    const std::string path = home.path("pack.zip");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    zipOpenNewFileInZip(zip, "dir/Entry", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, "contents", 8);
    zipClose(zip, nullptr);

    for (const auto& [archive, entry, wanted] : {std::tuple{path, "dir/Entry", "contents"},
                                                 {path, "dir/entry", ""},
                                                 {""s, "dir/Entry", ""},
                                                 {home.path("none.zip"), "dir/Entry", ""}}) {
        ssize_t size = -1;
        const std::unique_ptr<unsigned char, decltype(&std::free)> block(
            files.getFileDataFromZip(archive, entry, &size), std::free);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.get()), static_cast<std::size_t>(size)), wanted)
            << archive << " " << entry;
        EXPECT_EQ(block != nullptr, size > 0);
    }
}

TEST_F(FileUtilsTest, ReportsWhatWasAskedForInVain) {
    std::vector<std::string> missing;
    FileUtils::setMissingResourceHandler([&](std::string_view name) { missing.emplace_back(name); });
    bundle.writeResource("there.png", "x");

    for (const char* name : {"there.png", "images/gone.png", ""})
        FileUtils::getInstance()->getDataFromFile(name);
    files.isFileExist("optional.png");
    EXPECT_THAT(missing, ElementsAre("images/gone.png"));
}

TEST_F(FileUtilsTest, TakesReplacementNamesFromALookupFileOfTheKnownVersion) {
    const std::string replacement = bundle.write("new.txt", "x");
    for (const int version : {2, 1}) {
        const ValueMap lookup{{"metadata", Value(ValueMap{{"version", version}})},
                              {"filenames", Value(ValueMap{{"old.txt", "new.txt"}})}};
        ASSERT_TRUE(files.writeValueMapToFile(lookup, home.path("lookup.plist")));
        files.loadFilenameLookupDictionaryFromFile(home.path("lookup.plist"));
        EXPECT_EQ(files.fullPathForFilename("old.txt", 0), version == 1 ? replacement : "");
    }
    EXPECT_EQ(files.fullPathFromRelativeFile("old.txt", "fonts/big.fnt"), "fonts/new.txt");
    EXPECT_TRUE(files.getValueVectorFromFile(home.path("lookup.plist")).empty());
    EXPECT_EQ(files.getFileExtension("Dir/IMAGE.PNG"), ".png");
    EXPECT_EQ(files.getFileExtension("name"), "");
}

TEST_F(FileUtilsTest, AWriteThatRunsOutOfRoomFailsAndLeavesTheOldFile) {
    const std::string path = home.write("save", "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit tight{16, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool wroteText = files.writeStringToFile(std::string(100, 'x'), path);
    const bool wroteList = files.writeValueVectorToFile({1, 2}, path);
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(wroteText);
    EXPECT_FALSE(wroteList);
    EXPECT_EQ(files.getStringFromFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
    EXPECT_FALSE(files.writeValueMapToFile({}, home.path("no/folder")));
}

TEST_F(FileUtilsTest, RemovesATreeWithoutFollowingItsLinks) {
    const std::string outside = bundle.write("keep", "x");
    home.write("tree/deep/file", "x");
    std::filesystem::create_directory_symlink(bundle.path(), home.path("tree/link"));

    EXPECT_FALSE(files.removeDirectory(home.path("tree")));
    EXPECT_TRUE(files.isFileExist(home.path("tree/deep/file")));
    EXPECT_TRUE(files.removeDirectory(home.path("tree/")));
    EXPECT_FALSE(files.isDirectoryExist(home.path("tree")));
    EXPECT_TRUE(files.isFileExist(outside));
}

TEST_F(FileUtilsTest, MakesTheWritableFolderForItsOwnerOnly) {
    FileUtilsApple::setDefaultWritablePath(home.path("share/game"));
    EXPECT_EQ(files.getWritablePath(), home.path("share/game/"));
    EXPECT_EQ(std::filesystem::status(files.getWritablePath()).permissions(), std::filesystem::perms::owner_all);
    // A folder that is set is answered as it was given, without a slash added.
    files.setWritablePath(home.path("own"));
    EXPECT_EQ(files.getWritablePath(), home.path("own"));
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), home.path("share/game/"));
}

} // namespace
} // namespace rill
