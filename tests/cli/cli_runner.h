/*
 * Cli gives each test a fresh folder under the system temporary directory, named from the process
 * id and the test's name, and deletes it afterwards. run builds a shell command from
 * KELVO_CLI_PATH and the arguments, each single-quoted, redirects both streams into files in that
 * folder and reads them back once std::system returns.
 */
#pragma once

// Runs the built kelvo-cli in a scratch folder of its own and collects what it printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kelvo::test {

namespace fs = std::filesystem;

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string quoted(const std::string& argument)
{
    // Quoting for a POSIX shell: each embedded quote becomes '\'' (close, escaped quote, reopen),
    // so it's turns into 'it'\''s'.
    std::string text = "'";
    for (char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

class Cli : public testing::Test {
  protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kelvo-cli-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same pid and test name before the folder
        // is created.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path temp(const std::string& name) const { return dir_ / name; }

    CliRun run(const std::vector<std::string>& arguments) const
    {
        std::string command = quoted(KELVO_CLI_PATH);
        for (const std::string& argument : arguments)
            command.append(" ").append(quoted(argument));
        const fs::path out = dir_ / "stdout.txt";
        const fs::path err = dir_ / "stderr.txt";
        command.append(" >").append(quoted(out.string()));
        command.append(" 2>").append(quoted(err.string()));
        const int status = std::system(command.c_str());
        // The status is the program's own exit code, or -1 when it did not exit normally, such as
        // when killed by a signal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out), readText(err)};
    }

    // Whether kelvo-cli lists this command: those that paint exist only in a build with Qt.
    bool hasCommand(const std::string& name) const
    {
        // Commands are listed on lines indented by two spaces and followed by a space, so a longer
        // command that merely starts with the name does not match.
        return run({"--help"}).out.find("\n  " + name + " ") != std::string::npos;
    }

  private:
    fs::path dir_;
};

inline const std::string examples = std::string(KELVO_SOURCE_DIR) + "/examples/";

} // namespace kelvo::test
