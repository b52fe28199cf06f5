#pragma once

#include "Vst2.h"

#include <filesystem>
#include <memory>

namespace TVL::Host
{

/** A plug-in's shared library, loaded for as long as this object lives. */
class PluginLibrary
{
public:
    /** Throws std::runtime_error if the file is not a VST 2 plug-in. */
    explicit PluginLibrary (const std::filesystem::path& file);

    Vst2::AEffect* createEffect (Vst2::audioMasterCallback callback) const { return entryPoint (callback); }

private:
    using EntryPoint = Vst2::AEffect* (*) (Vst2::audioMasterCallback);

    std::unique_ptr<void, void (*) (void*)> handle;
    EntryPoint entryPoint;
};

} // namespace TVL::Host
