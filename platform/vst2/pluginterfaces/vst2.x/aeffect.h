#pragma once

// Our own declarations of the VST 2.4 binary interface, first half: the effect record and the opcodes.
//
// JUCE's client includes this file and its neighbour inside a namespace, so they can include nothing themselves, and
// it dictates their paths and every name that it uses. Our own code includes Vst2.h.

#define kVstVersion 2400

using VstInt32 = std::int32_t;
using VstIntPtr = std::intptr_t;

struct AEffect;

using AEffectDispatcherProc = VstIntPtr (*) (AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void*, float);
using AEffectProcessProc = void (*) (AEffect*, float** inputs, float** outputs, VstInt32 numFrames);
using AEffectProcessDoubleProc = void (*) (AEffect*, double** inputs, double** outputs, VstInt32 numFrames);
using AEffectSetParameterProc = void (*) (AEffect*, VstInt32 index, float value);
using AEffectGetParameterProc = float (*) (AEffect*, VstInt32 index);
using audioMasterCallback = AEffectDispatcherProc;

struct AEffect
{
    VstInt32 magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process; ///< adds to the outputs; obsolete
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    VstIntPtr reserved[2];
    VstInt32 initialDelay;
    VstInt32 unusedIntegers[2];
    float unusedFloat;
    void* object; ///< for the plug-in's use
    void* user;   ///< for the host's use
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    char spare[56];
};

/** An offset or size that depends on the width of a pointer. */
constexpr std::size_t byPointerSize (std::size_t in32Bit, std::size_t in64Bit)
{
    return sizeof (void*) == 4 ? in32Bit : in64Bit;
}

static_assert (offsetof (AEffect, numPrograms) == byPointerSize (20, 40));
static_assert (offsetof (AEffect, flags) == byPointerSize (36, 56));
static_assert (offsetof (AEffect, initialDelay) == byPointerSize (48, 80));
static_assert (offsetof (AEffect, object) == byPointerSize (64, 96));
static_assert (offsetof (AEffect, uniqueID) == byPointerSize (72, 112));
static_assert (offsetof (AEffect, processReplacing) == byPointerSize (80, 120));
static_assert (sizeof (AEffect) == byPointerSize (144, 192));

enum EffectFlag
{
    effFlagsHasEditor = 0x1,
    effFlagsCanReplacing = 0x10,
    effFlagsProgramChunks = 0x20,
    effFlagsIsSynth = 0x100,
    effFlagsNoSoundInStop = 0x200,
    effFlagsCanDoubleReplacing = 0x1000
};

/** From the host to the plug-in. */
enum EffectOpcode
{
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effGetCurrentMidiProgram = 63,
    effGetMidiKeyName = 66,
    effGetSpeakerArrangement = 69,
    effSetTotalSampleToProcess = 73,
    effSetProcessPrecision = 77,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79
};

/** From the plug-in to the host. */
enum AudioMasterOpcodesX
{
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44
};
