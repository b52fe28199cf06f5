/*
 * Fixes the memory layout of the records, and the numbers of the constants, that host and plug-in
 * hand each other through the dispatcher's integer and pointer arguments. Nothing here runs; the
 * asserts after each group stop the build when a size or offset they cover has moved. VstInt32,
 * VstIntPtr and byPointerSize come from aeffect.h, so that file has to be included first, in the
 * same namespace.
 */
#pragma once

// Our own declarations of the VST 2.4 binary interface, second half: what the opcodes of aeffect.h pass around.

enum TextLength
{
    kVstMaxLabelLen = 64,
    kVstMaxShortLabelLen = 8,
    kVstMaxNameLen = 64
};

enum Category
{
    kPlugCategEffect = 1
};

enum Precision
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1
};

// The order matters as much as the width: the height is the third member minus the first, the
// width the fourth minus the second.
struct ERect
{
    std::int16_t top, left, bottom, right;
};

static_assert (sizeof (ERect) == 8);

//==============================================================================
enum SpeakerType
{
    kSpeakerM,
    kSpeakerL,
    kSpeakerR,
    kSpeakerC,
    kSpeakerLfe,
    kSpeakerLs,
    kSpeakerRs,
    kSpeakerLc,
    kSpeakerRc,
    kSpeakerS,
    kSpeakerSl,
    kSpeakerSr,
    kSpeakerTm,
    kSpeakerTfl,
    kSpeakerTfc,
    kSpeakerTfr,
    kSpeakerTrl,
    kSpeakerTrc,
    kSpeakerTrr,
    kSpeakerLfe2
};

// Only the first value is written out and the rest count up from it: empty is -1, mono 0, stereo
// 1. An entry inserted or removed therefore renumbers all that follow.
enum ArrangementType
{
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty,
    kSpeakerArrMono,
    kSpeakerArrStereo,
    kSpeakerArrStereoSurround,
    kSpeakerArrStereoCenter,
    kSpeakerArrStereoSide,
    kSpeakerArrStereoCLfe,
    kSpeakerArr30Cine,
    kSpeakerArr30Music,
    kSpeakerArr31Cine,
    kSpeakerArr31Music,
    kSpeakerArr40Cine,
    kSpeakerArr40Music,
    kSpeakerArr41Cine,
    kSpeakerArr41Music,
    kSpeakerArr50,
    kSpeakerArr51,
    kSpeakerArr60Cine,
    kSpeakerArr60Music,
    kSpeakerArr61Cine,
    kSpeakerArr61Music,
    kSpeakerArr70Cine,
    kSpeakerArr70Music,
    kSpeakerArr71Cine,
    kSpeakerArr71Music,
    kSpeakerArr80Cine,
    kSpeakerArr80Music,
    kSpeakerArr81Cine,
    kSpeakerArr81Music,
    kSpeakerArr102
};

// Checking the last entry of each list catches one added or lost, but not two that have changed
// places.
static_assert (kSpeakerLfe2 == 19 && kSpeakerArrMono == 0 && kSpeakerArr102 == 28);

enum PinFlag
{
    kVstPinIsActive = 1,
    kVstPinIsStereo = 2,
    kVstPinUseSpeaker = 4
};

struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags;
    VstInt32 arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char spare[48];
};

struct VstSpeakerProperties
{
    float azimuth, elevation, radius, reserved;
    char name[kVstMaxNameLen];
    VstInt32 type;
    char spare[28];
};

// 4 + 4 + 8 * 112 = 904 bytes, however many of the speakers numChannels counts.
struct VstSpeakerArrangement
{
    VstInt32 type;
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8]; ///< JUCE's allocations rely on the 8
};

static_assert (sizeof (VstPinProperties) == 128 && offsetof (VstPinProperties, shortLabel) == 72);
static_assert (sizeof (VstSpeakerProperties) == 112 && offsetof (VstSpeakerProperties, type) == 80);
static_assert (sizeof (VstSpeakerArrangement) == 904);

//==============================================================================
enum EventType
{
    kVstMidiType = 1,
    kVstSysExType = 6
};

// The four leading integers are common to all event records, so a reader looks at type first and
// then casts to the matching one.
struct VstEvent
{
    VstInt32 type, byteSize, deltaFrames, flags;
    char payload[16];
};

// sizeof covers two pointers only. Room for n events takes offsetof (VstEvents, events) plus n
// pointers, so five need 16 + 5 * 8 = 56 bytes in 64 bit.
struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2]; ///< runs on for as many as there are
};

struct VstMidiEvent
{
    VstInt32 type, byteSize, deltaFrames, flags;
    VstInt32 noteLength, noteOffset;
    char midiData[4];
    char detune, noteOffVelocity;
    char reserved[2];
};

// Larger than VstEvent in 64 bit, 48 bytes against 32, so copying it as a VstEvent would cut off
// sysexDump.
struct VstMidiSysexEvent
{
    VstInt32 type, byteSize, deltaFrames, flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

struct MidiKeyName
{
    VstInt32 program;
    VstInt32 thisKeyNumber;
    char keyName[kVstMaxNameLen];
    VstInt32 spare[2];
};

static_assert (sizeof (VstEvent) == 32 && sizeof (VstMidiEvent) == 32 && sizeof (MidiKeyName) == 80);
static_assert (offsetof (VstEvents, events) == byPointerSize (8, 16));
static_assert (offsetof (VstMidiSysexEvent, sysexDump) == byPointerSize (24, 32));

//==============================================================================
enum TimeFlag
{
    kVstTransportPlaying = 0x2,
    kVstTransportCycleActive = 0x4,
    kVstTransportRecording = 0x8,
    kVstNanosValid = 0x100,
    kVstPpqPosValid = 0x200,
    kVstTempoValid = 0x400,
    kVstBarsValid = 0x800,
    kVstCyclePosValid = 0x1000,
    kVstTimeSigValid = 0x2000,
    kVstSmpteValid = 0x4000,
    kVstClockValid = 0x8000
};

// Written out because the numbers jump from 7 to 10.
enum FrameRateType
{
    kVstSmpte24fps = 0,
    kVstSmpte25fps = 1,
    kVstSmpte2997fps = 2,
    kVstSmpte30fps = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps = 10,
    kVstSmpte249fps = 11,
    kVstSmpte599fps = 12,
    kVstSmpte60fps = 13
};

// The Valid bits in flags tell which optional fields hold data; samplePos and sampleRate have no
// such bit. Eight doubles and six integers make 64 + 24 = 88 bytes, without padding.
struct VstTimeInfo
{
    double samplePos, sampleRate, nanoSeconds;
    double ppqPos, tempo, barStartPos, cycleStartPos, cycleEndPos;
    VstInt32 timeSigNumerator, timeSigDenominator;
    VstInt32 smpteOffset, smpteFrameRate;
    VstInt32 samplesToNextClock;
    VstInt32 flags;
};

static_assert (sizeof (VstTimeInfo) == 88 && offsetof (VstTimeInfo, flags) == 84);
