/*
 * Lays out the constants and plain records that a VST2 host and plug-in exchange through the
 * pointer argument of a request. Both sides read the same memory, so the order, width and padding
 * of the fields are a binary contract and must not change. Many enumerators take their value from
 * the one before, so inserting one would renumber those that follow.
 */
#pragma once

// The records that requests point to. The plug-in has no use for MIDI, transport or surround, but JUCE's wrapper
// names them all the same.

#include "aeffect.h"

// A macro, because the wrapper uses it outside the namespace.
#define kVstVersion 2400

constexpr int kPlugCategEffect = 1;
constexpr int kVstProcessPrecision32 = 0, kVstProcessPrecision64 = 1;
constexpr int kVstMaxNameLen = 64, kVstMaxLabelLen = 64, kVstMaxShortLabelLen = 8;

// Channels

constexpr int kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4;

// 64 + 8 + 8 + 48 = 128 bytes.
struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags, arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char padding[48];
};

// clang-format off
enum SpeakerArrangements
{
    // The rest count up from this one value: empty is -1, mono 0, stereo 1 and kSpeakerArr51 15.
    kSpeakerArrUserDefined = -2, kSpeakerArrEmpty,
    kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArrStereoSurround, kSpeakerArrStereoCenter, kSpeakerArrStereoSide,
    kSpeakerArrStereoCLfe, kSpeakerArr30Cine, kSpeakerArr30Music, kSpeakerArr31Cine, kSpeakerArr31Music,
    kSpeakerArr40Cine, kSpeakerArr40Music, kSpeakerArr41Cine, kSpeakerArr41Music, kSpeakerArr50, kSpeakerArr51,
    kSpeakerArr60Cine, kSpeakerArr60Music, kSpeakerArr61Cine, kSpeakerArr61Music, kSpeakerArr70Cine,
    kSpeakerArr70Music, kSpeakerArr71Cine, kSpeakerArr71Music, kSpeakerArr80Cine, kSpeakerArr80Music,
    kSpeakerArr81Cine, kSpeakerArr81Music, kSpeakerArr102
};

enum Speakers
{
    kSpeakerL = 1,
    kSpeakerR, kSpeakerC, kSpeakerLfe, kSpeakerLs, kSpeakerRs, kSpeakerLc, kSpeakerRc, kSpeakerS, kSpeakerSl,
    kSpeakerSr, kSpeakerTm, kSpeakerTfl, kSpeakerTfc, kSpeakerTfr, kSpeakerTrl, kSpeakerTrc, kSpeakerTrr,
    kSpeakerLfe2
};
// clang-format on

struct VstSpeakerProperties
{
    // 16 + 64 + 4 + 28 = 112 bytes, so the eight entries in VstSpeakerArrangement start at byte 8
    // and end at 904.
    float placement[4];
    char name[kVstMaxNameLen];
    VstInt32 type;
    char padding[28];
};

struct VstSpeakerArrangement
{
    VstInt32 type, numChannels;
    VstSpeakerProperties speakers[8];
};

// Transport

enum TimeInfoFlags
{
    // Single bits, to be combined in VstTimeInfo::flags. The "Valid" ones tell which fields are
    // filled in: 0x602 means playing, with ppqPos and tempo usable.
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

enum FrameRates
{
    kVstSmpte24fps = 0,
    kVstSmpte25fps,
    kVstSmpte2997fps,
    kVstSmpte30fps,
    kVstSmpte2997dfps,
    kVstSmpte30dfps,
    kVstSmpteFilm16mm,
    kVstSmpteFilm35mm,
    // The count leaves out 8 and 9 and goes on from 10, which makes kVstSmpte60fps 13.
    kVstSmpte239fps = 10,
    kVstSmpte249fps,
    kVstSmpte599fps,
    kVstSmpte60fps
};

struct VstTimeInfo
{
    double samplePos, sampleRate, nanoSeconds, ppqPos, tempo, barStartPos, cycleStartPos, cycleEndPos;
    VstInt32 timeSigNumerator, timeSigDenominator, smpteOffset, smpteFrameRate, samplesToClock, flags;
};

// MIDI

constexpr int kVstMidiType = 1, kVstSysExType = 6;

// The common start of the event records. A reader looks at type through this struct and then casts
// to the record that it names. VstMidiEvent has the same 32 bytes, but a VstMidiSysexEvent takes
// 48 in a 64-bit build.
struct VstEvent
{
    VstInt32 type, byteSize, deltaFrames, flags;
    char payload[16];
};

struct VstMidiEvent
{
    VstInt32 type, byteSize, deltaFrames, flags, noteLength, noteOffset;
    char midiData[4];
    char detune, noteOffVelocity, padding[2];
};

struct VstMidiSysexEvent
{
    VstInt32 type, byteSize, deltaFrames, flags, dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr padding;
    // More than two events need a larger allocation than sizeof gives: in a 64-bit build the
    // pointers start at byte 16, so five events take 16 + 5 * 8 = 56 bytes.
    VstEvent* events[2]; // runs on to numEvents
};

struct MidiKeyName
{
    VstInt32 program, thisKeyNumber;
    char keyName[kVstMaxNameLen];
    VstInt32 padding[2];
};
