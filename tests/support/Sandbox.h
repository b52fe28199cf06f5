#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

/** Keeps the tests away from the user's files and programs.

    Every test starts with an empty folder. On Linux that is its home folder, and two stand-ins come first on the
    PATH: "xdg-open" notes its argument in openedFile() and starts no browser, and "zenity", the save dialog, notes its
    arguments in dialogArgumentsFile(), waits until there is a dialogAnswerFile(), answers with what is in it
    and removes both.
*/
namespace TVL::Test::Sandbox
{

void create();
void empty();
void remove();

std::filesystem::path folder();

inline std::filesystem::path openedFile()
{
    return folder() / "opened";
}

inline std::filesystem::path dialogArgumentsFile()
{
    return folder() / "dialog-arguments";
}

inline std::filesystem::path dialogAnswerFile()
{
    return folder() / "dialog-answer";
}

} // namespace TVL::Test::Sandbox

namespace TVL::Test
{

/** Empty if there is no such file. */
std::string readFile (const std::filesystem::path& file);

/** In one step, and with any folders that are missing. */
void writeFile (const std::filesystem::path& file, const std::string& content);

/** Calls `idle` until the condition holds. False if it has not within the limit, which is wide enough for a loaded
    machine under emulation.
*/
bool waitUntil (const std::function<bool()>& condition, const std::function<void()>& idle,
                std::chrono::milliseconds limit = std::chrono::seconds (30));

} // namespace TVL::Test
