/// Runs the two programs as a user would, where they must fail.

#include "engine/io/WholeFile.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// Starts the programs through the shell and judges them by exit status, printed text and the files
// they leave. Each test has an empty home of its own; scripts and captured output go to a second
// folder, so they never appear among the files at home.
class Launch : public ::testing::Test {
protected:
    static std::string program(const std::string& name) {
        // The programs are looked for beside the running test binary, whatever the working
        // directory is.
        return fs::read_symlink("/proc/self/exe").parent_path() / name;
    }

    /// What a command prints as it ends with status 1; "succeeded" or "crashed" if it does not.
    std::string failureOf(const std::string& command) const {
        const std::string output = scratch.path("output");
        // Standard output and errors land in the same file. The command timeout ends a hanging
        // program after 120 s with status 124, which is reported as "crashed" below.
        const int status = std::system(("timeout 120 " + command + " >'" + output + "' 2>&1").c_str());
        if (WEXITSTATUS(status) != 1)
            return status == 0 ? "succeeded" : "crashed";
        return std::string(rill::asText(rill::readWholeFile(output)));
    }

    /// What a command prints as it succeeds, or "failed".
    std::string outputOf(const std::string& command) const {
        const std::string output = scratch.path("output");
        if (std::system(("timeout 120 " + command + " >'" + output + "' 2>&1").c_str()) != 0)
            return "failed";
        return std::string(rill::asText(rill::readWholeFile(output)));
    }

    // A script that runs through gives "succeeded" here, since failureOf() returns the printed
    // text only for status 1.
    std::string play(const std::string& script, const std::string& player = program("bramfin-play")) const {
        return failureOf("'" + player + "' --home '" + home.path() + "' '" + scratch.write("test.play", script) + "'");
    }

    // Keyed by path, so a comparison shows files that were added or removed as well as changed
    // contents.
    std::map<fs::path, std::string> filesAtHome() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            files[entry] = rill::asText(rill::readWholeFile(entry.path()));
        return files;
    }

    void expectRefusal(const std::string& message, const std::string& player = program("bramfin-play")) const {
        // Taken after the test has prepared the home, so its own writes do not count as changes.
        const auto before = filesAtHome();
        EXPECT_THAT(play("wait 1", player), HasSubstr(message));
        // Compared as a plain truth, so a failure prints the message and not the contents of all
        // the files.
        EXPECT_TRUE(filesAtHome() == before) << "files were changed after: " << message;
    }

    rill::test::TempFolder home;
    rill::test::TempFolder scratch;
};

TEST_F(Launch, TheGameSaysWhyItCannotStartAndLeavesTheFilesAlone) {
    // This first run fills the home, which gives the refusals below something they could damage.
    ASSERT_EQ(play("wait 1"), "succeeded");

    // Holds the lock on the home folder itself, as a running copy would. O_CLOEXEC keeps the
    // started program from inheriting the descriptor.
    const int otherCopy = open(home.path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    expectRefusal("already running");
    // Releases the lock; otherwise the next cases would stop at "already running" too.
    close(otherCopy);

    // Copies the program alone, so in its new place it has none of its resources around it.
    fs::copy(program("bramfin-play"), scratch.path());
    expectRefusal("resources are missing", scratch.path("bramfin-play"));

    // Readable settings, but with a key that does not fit the save from the first run.
    home.write("settings.json", R"({"database_key": ")" + std::string(64, 'a') + R"("})");
    expectRefusal("is not its key");

    home.write("settings.json", "{ broken");
    expectRefusal("settings.json cannot be used");
}

TEST_F(Launch, TheGameSaysThatThereIsNoDisplay) {
    // SDL has no video driver of the name "none", so opening the display fails on any machine.
    EXPECT_THAT(failureOf("env SDL_VIDEODRIVER=none HOME='" + home.path() + "' '" + program("bramfin") + "'"),
                HasSubstr("Cannot open the display"));
    // The refusal has to come before the game writes its first file.
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(Launch, ThePlayerNamesTheLineThatFails) {
    const std::pair<std::string, std::string> cases[] = {
        {"# A comment\n\nexpect user_data coin < 0", "test.play:3: expect user_data coin < 0: it is not so"},
        {"scene blank\ntap \"Nowhere\"", "test.play:2: tap \"Nowhere\": waited 60 s"},
        {"expect key no_such_key", "missing text key no_such_key"},
        {"expect no key no_such_key\nwait 1", "test.play:1: expect no key no_such_key: missing text key"},
        {"expect user_data coin < 0 or user_data coin >= 0\nexpect user_data coin < 0 or scene Nowhere",
         "test.play:2: expect user_data coin < 0 or scene Nowhere: it is not so"},
        {"wait 1 2", "a word too many"},
        {"get nothing coin", "no table"},
        {"wipe", "would wipe"},
        {"load $BRAMFIN_NO_SUCH_FOLDER/saves",
         "test.play:1: load $BRAMFIN_NO_SUCH_FOLDER/saves: the environment has no "
         "BRAMFIN_NO_SUCH_FOLDER"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(play(script), HasSubstr(message));
}

TEST_F(Launch, TheMeasuredPlayerGivesTheFiguresOfEachChangeOfScreen) {
    const std::string script = scratch.write("test.play", "wait 1\nscene blank\nwait 1");
    const std::string player = "'" + program("bramfin-play") + "' --measure --home '" + home.path() + "' ";
    const std::string game = outputOf(player + script);
    // The ^ means that nothing may be printed ahead of the first figure, not even a warning,
    // because errors are captured in the same output.
    EXPECT_THAT(game, ContainsRegex("^first screen SignUpScene after [0-9]+ ms\n[0-9]+ frames: half within"));
    EXPECT_THAT(game,
                ContainsRegex("\nSignUpScene -> BaseScene: longest frame [0-9.]+ ms\npeak memory [1-9][0-9]* MB"));

    const std::string empty = outputOf(player + "--empty " + scratch.write("empty.play", "wait 1"));
    // With an empty scene the count is fixed at 61 frames for "wait 1", while the pattern for the
    // game accepts any number. Peak memory must not begin with 0, so a failed measurement does not
    // pass.
    EXPECT_THAT(empty, ContainsRegex("^first screen Scene after [0-9]+ ms\n61 frames: .*\npeak memory [1-9][0-9]* MB"));
}

} // namespace
