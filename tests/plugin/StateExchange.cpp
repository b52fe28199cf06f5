// Carries a state chunk between the builds.
//     orvane_state_exchange save FILE          writes a chunk with every parameter away from its default
//     orvane_state_exchange restore FILE...    fails unless each chunk brings exactly those values back

#include "HostParameters.h"
#include "Plugin.h"

#include <fstream>
#include <iostream>
#include <span>

namespace
{

using namespace TVL;

bool save (const Host::PluginLibrary& library, const char* file)
{
    Host::Plugin plugin (library);

    Test::setUnusualValues (plugin);

    return (std::ofstream (file, std::ios::binary) << plugin.getState() << std::flush).good();
}

bool restore (const Host::PluginLibrary& library, const char* file)
{
    Host::Plugin plugin (library);
    std::ifstream stream (file, std::ios::binary);

    plugin.setState (std::string (std::istreambuf_iterator (stream), {}));

    for (int number = 0; number < std::ssize (Test::hostParameters); ++number)
        if (plugin.getParameter (number) != Test::unusualValue (number))
            return false;

    return true;
}

} // namespace

int main (int argc, char** argv)
try
{
    const std::span arguments (argv, argc);

    if (arguments.size() < 3)
        throw std::runtime_error ("usage: orvane_state_exchange save|restore FILE...");

    const Host::PluginLibrary library (ORVANE_LIBRARY);
    const std::string action = arguments[1];

    for (const auto* file : arguments.subspan (2))
        if (! (action == "save" ? save (library, file) : restore (library, file)))
            throw std::runtime_error ("failed to " + action + " " + file);

    return 0;
}
catch (const std::exception& error)
{
    std::cerr << error.what() << "\n";
    return 1;
}
