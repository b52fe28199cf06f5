/*
 * Wraps a VST 2 effect record. Calls to the plug-in go through the record's dispatcher or its
 * function pointers, and calls from the plug-in arrive in the static hostCallback(), which finds
 * the instance through the record's user field. The effect is opened on construction, then
 * switched off and closed on destruction. Notices from the plug-in collect under a mutex until
 * takeNotices() fetches them.
 */
#include "Plugin.h"

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace TVL::Host
{
using namespace Vst2;

namespace
{
    AEffect& checked (AEffect* effect)
    {
        // Called from the constructor's initializer list, so that the effect reference is never
        // bound to a null record.
        if (effect == nullptr || effect->magic != 0x56737450)
            throw std::runtime_error ("the plug-in did not start");

        return *effect;
    }

    VstSpeakerArrangement arrangementOf (int numChannels)
    {
        static const std::map<int, ArrangementType> types {
            { 0, kSpeakerArrEmpty }, { 1, kSpeakerArrMono }, { 2, kSpeakerArrStereo }, { 6, kSpeakerArr51 }
        };

        // A channel count outside the table, such as 3, makes at() throw std::out_of_range.
        return { types.at (numChannels), numChannels, {} };
    }
} // namespace

Plugin::Plugin (const PluginLibrary& library) : effect (checked (library.createEffect (hostCallback)))
{
    // Set before effOpen, so that calls the plug-in makes while opening already find this
    // instance.
    effect.user = this;
    dispatch (effOpen);
}

Plugin::~Plugin()
{
    stop();
    dispatch (effClose);
}

VstIntPtr Plugin::dispatch (int opcode, int index, VstIntPtr value, void* data, float option)
{
    return effect.dispatcher (&effect, opcode, index, value, data, option);
}

std::string Plugin::getText (int opcode, int index)
{
    // Zeroed, so that the result is empty if the plug-in writes nothing.
    std::array<char, 256> text {};
    dispatch (opcode, index, 0, text.data());
    return text.data();
}

// The text is taken by value because the dispatcher wants a writable pointer; the plug-in gets
// this copy.
VstIntPtr Plugin::sendText (int opcode, int index, std::string text)
{
    return dispatch (opcode, index, 0, text.data());
}

bool Plugin::setLayout (int numInputs, int numOutputs)
{
    auto input = arrangementOf (numInputs);
    auto output = arrangementOf (numOutputs);

    // The input arrangement travels as an address in the integer argument, the output arrangement
    // in the data pointer.
    return dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&input), &output) != 0;
}

void Plugin::start (double sampleRate, int maxBlockSize, bool doublePrecision)
{
    stop();
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, maxBlockSize);
    dispatch (effSetProcessPrecision, 0, doublePrecision ? kVstProcessPrecision64 : kVstProcessPrecision32);
    dispatch (effMainsChanged, 0, 1);
}

int Plugin::findParameter (std::string_view name)
{
    for (int number = 0; number < effect.numParams; ++number)
        if (getText (effGetParamName, number) == name)
            return number;

    throw std::runtime_error ("the plug-in has no parameter named " + std::string (name));
}

std::vector<std::string> Plugin::getProgramNames()
{
    std::vector<std::string> names (effect.numPrograms);

    for (int program = 0; program < effect.numPrograms; ++program)
        names[program] = getText (effGetProgramNameIndexed, program);

    return names;
}

std::string Plugin::getState()
{
    const char* chunk = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &chunk);
    // Copies by size, not up to a terminator, because a chunk is binary and may contain zero
    // bytes.
    return { chunk, static_cast<size_t> (size) };
}

void Plugin::setState (std::string_view chunk)
{
    // A block of exactly that size, so that a sanitizer sees any read past its end.
    std::vector<char> bytes (chunk.begin(), chunk.end());
    dispatch (effSetChunk, 0, std::ssize (bytes), bytes.data());
}

std::vector<Plugin::Notice> Plugin::takeNotices()
{
    const std::scoped_lock lock (noticesMutex);
    // Leaves an empty list behind, so that each notice is handed out once.
    return std::exchange (notices, {});
}

VstIntPtr Plugin::hostCallback (AEffect* caller, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* data,
                                float option)
{
    auto* plugin = caller != nullptr ? static_cast<Plugin*> (caller->user) : nullptr;

    // During createEffect() the constructor has not yet filled in the user field, so a version
    // query must be answerable without an instance.
    if (plugin == nullptr)
        return opcode == audioMasterVersion ? kVstVersion : 0;

    switch (opcode)
    {
        case audioMasterCanDo: return std::string_view (static_cast<const char*> (data)) == "sizeWindow" ? 1 : 0;

        case audioMasterSizeWindow:
            if (plugin->onResize)
                plugin->onResize (index, static_cast<int> (value));

            return 1;

        case audioMasterAutomate:
        case audioMasterBeginEdit:
        case audioMasterEndEdit:
        case audioMasterIOChanged:
        {
            const std::scoped_lock lock (plugin->noticesMutex);
            plugin->notices.push_back ({ opcode, index, option });
            return 1;
        }

        default: return 0;
    }
}

} // namespace TVL::Host
