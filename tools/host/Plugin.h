#pragma once

#include "PluginLibrary.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TVL::Host
{

/** One open instance of a plug-in, driven through its effect record as a workstation drives it. */
class Plugin
{
public:
    /** Something that the plug-in told the host: an edit, a new value, a new latency. */
    struct Notice
    {
        int opcode = 0;
        int index = 0;
        float value = 0.0f;

        bool operator== (const Notice&) const = default;
    };

    /** The library must outlive the instance. */
    explicit Plugin (const PluginLibrary& library);
    ~Plugin();

    Plugin (const Plugin&) = delete;
    Plugin& operator= (const Plugin&) = delete;

    Vst2::VstIntPtr dispatch (int opcode, int index = 0, Vst2::VstIntPtr value = 0, void* data = nullptr,
                              float option = 0.0f);

    /** For the opcodes that fill in a text. */
    std::string getText (int opcode, int index = 0);

    /** For the opcodes that take a text. */
    Vst2::VstIntPtr sendText (int opcode, int index, std::string text);

    /** Asks for 0, 1, 2 or 6 channels on either side, while the plug-in is off. False if it refuses. */
    bool setLayout (int numInputs, int numOutputs);

    /** Switches the plug-in off, and on again with these settings. */
    void start (double sampleRate, int maxBlockSize, bool doublePrecision = false);
    void stop() { dispatch (Vst2::effMainsChanged, 0, 0); }

    // In place.
    void process (float** channels, int numFrames) { effect.processReplacing (&effect, channels, channels, numFrames); }
    void process (double** channels, int numFrames)
    {
        effect.processDoubleReplacing (&effect, channels, channels, numFrames);
    }

    /** The host's number for a parameter. Throws std::runtime_error if there is none of that name. */
    int findParameter (std::string_view name);

    float getParameter (int number) { return effect.getParameter (&effect, number); }
    void setParameter (int number, float value) { effect.setParameter (&effect, number, value); }

    std::vector<std::string> getProgramNames();
    void setProgram (int program) { dispatch (Vst2::effSetProgram, 0, program); }

    std::string getState();
    void setState (std::string_view chunk);

    /** All since the last call, from whichever thread. */
    std::vector<Notice> takeNotices();

    Vst2::AEffect& effect;

    /** Set by the window that holds the editor. */
    std::function<void (int width, int height)> onResize;

private:
    static Vst2::VstIntPtr hostCallback (Vst2::AEffect*, Vst2::VstInt32, Vst2::VstInt32, Vst2::VstIntPtr, void*, float);

    std::mutex noticesMutex;
    std::vector<Notice> notices;
};

} // namespace TVL::Host
