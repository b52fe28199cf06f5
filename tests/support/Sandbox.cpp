#include "Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace TVL::Test
{
namespace
{
    namespace fs = std::filesystem;

    const fs::path& base()
    {
        // Chosen once per process, at the first call.
        static const auto path = fs::temp_directory_path() / ("orvane-test-" + std::to_string (std::random_device()()));
        return path;
    }
} // namespace

fs::path Sandbox::folder()
{
    return base() / "home";
}

void Sandbox::create()
{
    fs::create_directories (folder());

#ifndef _WIN32
    const auto programs = base() / "bin";

    const auto standIn = [&] (const char* name, const std::string& script)
    {
        writeFile (programs / name, "#!/bin/sh\ncd \"$HOME\"\n" + script);
        fs::permissions (programs / name, fs::perms::owner_all);
    };

    standIn ("xdg-open", R"(printf %s "$1" >opened)");
    standIn ("zenity", R"([ "$1" != --version ] || exec echo 3.44.0
                          echo "$@" >dialog-arguments
                          while [ ! -e dialog-answer ] && kill -0 $PPID; do sleep 0.02; done
                          cat dialog-answer && rm dialog-answer dialog-arguments)");

    const auto* path = std::getenv ("PATH");
    const auto* home = std::getenv ("HOME");

    // X clients look for this file in HOME by default, so its place is fixed before HOME changes.
    // A value that is already set stays.
    if (home != nullptr)
        setenv ("XAUTHORITY", (fs::path (home) / ".Xauthority").c_str(), 0);

    setenv ("PATH", (programs.string() + ":" + (path != nullptr ? path : "")).c_str(), 1);
    setenv ("HOME", folder().c_str(), 1);
    setenv ("GSETTINGS_BACKEND", "memory", 1); // JUCE asks gsettings for the screen's scale
    unsetenv ("XDG_CONFIG_HOME");
    unsetenv ("KDE_FULL_SESSION");
#endif
}

void Sandbox::empty()
{
    for (const auto& entry : fs::directory_iterator (folder()))
        fs::remove_all (entry);
}

void Sandbox::remove()
{
    fs::remove_all (base());
}

std::string readFile (const fs::path& file)
{
    std::ostringstream content;
    content << std::ifstream (file, std::ios::binary).rdbuf();
    return content.str();
}

void writeFile (const fs::path& file, const std::string& content)
{
    const auto partial = fs::path (file) += ".partial";

    fs::create_directories (file.parent_path());
    std::ofstream (partial, std::ios::binary) << content;
    fs::rename (partial, file);
}

bool waitUntil (const std::function<bool()>& condition, const std::function<void()>& idle,
                std::chrono::milliseconds limit)
{
    // The condition is checked before the time, so it gets a last chance after the final idle().
    for (const auto end = std::chrono::steady_clock::now() + limit; ! condition(); idle())
        if (std::chrono::steady_clock::now() > end)
            return false;

    return true;
}

} // namespace TVL::Test
