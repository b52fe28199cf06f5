/*
 * Loads the built plug-in library, makes one instance of it for a test, and offers ways to run
 * audio through it, to read its parameters all at once, and to read or set one by name.
 */
#pragma once

#include "HostParameters.h"
#include "Plugin.h"
#include "Signals.h"

#include <gmock/gmock.h>

namespace TVL::Host
{
// Lets GoogleTest print a notice in words; it is found through the namespace of Notice.
inline std::ostream& operator<< (std::ostream& stream, const Plugin::Notice& notice)
{
    return stream << "opcode " << notice.opcode << " for " << notice.index << " with " << notice.value;
}
} // namespace TVL::Host

namespace TVL::Test
{

using Host::Plugin;

/** In blocks of 500 samples. */
template <typename Sample>
std::vector<std::vector<Sample>> process (Plugin& plugin, std::vector<std::vector<Sample>> audio)
{
    // The first channel must exist, and its length stands for the others: 1200 samples go through
    // as 500, 500 and 200.
    const auto length = static_cast<int> (audio[0].size());

    for (int start = 0; start < length; start += 500)
        plugin.process (pointersTo (audio, start).data(), std::min (500, length - start));

    return audio;
}

inline std::vector<float> valuesOf (Plugin& plugin)
{
    std::vector<float> values (plugin.effect.numParams);
    std::ranges::generate (values, [&, number = 0]() mutable { return plugin.getParameter (number++); });
    return values;
}

/** One instance from the built library. */
struct LibraryFixture : testing::Test
{
    float get (const char* name) { return plugin.getParameter (plugin.findParameter (name)); }
    void set (const char* name, float value) { plugin.setParameter (plugin.findParameter (name), value); }

    // Declared before the plug-in, so that it outlives it.
    const Host::PluginLibrary library { ORVANE_LIBRARY };
    Plugin plugin { library };
};

} // namespace TVL::Test
