#pragma once

// Our own declaration of the VST2 binary interface: as much of it as JUCE's wrapper and our host use, under the names
// and paths that the wrapper asks for. It is included inside a namespace, so it may include no system header.

using VstInt16 = short;
using VstInt32 = int;
using VstIntPtr = decltype (static_cast<char*> (nullptr) - static_cast<char*> (nullptr));

struct AEffect;

/** The shape of a request, in either direction. */
using audioMasterCallback = VstIntPtr (*) (AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void*, float);

/** The record through which a host drives a plug-in. */
struct AEffect
{
    VstInt32 magic;
    audioMasterCallback dispatcher;
    void (*process) (AEffect*, float** inputs, float** outputs, VstInt32 numFrames);
    void (*setParameter) (AEffect*, VstInt32 index, float value);
    float (*getParameter) (AEffect*, VstInt32 index);
    VstInt32 numPrograms, numParams, numInputs, numOutputs, flags;
    VstIntPtr keptForHost[2];
    VstInt32 initialDelay;
    VstInt32 obsolete[3];
    void* object;
    void* user;
    VstInt32 uniqueID, version;
    void (*processReplacing) (AEffect*, float** inputs, float** outputs, VstInt32 numFrames);
    void (*processDoubleReplacing) (AEffect*, double** inputs, double** outputs, VstInt32 numFrames);
    char padding[56];
};

static_assert (sizeof (AEffect) == (sizeof (void*) == 8 ? 192 : 144));

enum EffectFlags
{
    effFlagsHasEditor = 0x1,
    effFlagsCanReplacing = 0x10,
    effFlagsProgramChunks = 0x20,
    effFlagsIsSynth = 0x100,
    effFlagsNoSoundInStop = 0x200,
    effFlagsCanDoubleReplacing = 0x1000
};

/** What a host asks of a plug-in. */
enum EffectOpcodes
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

/** What a plug-in asks of a host, or tells it. */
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

struct ERect
{
    VstInt16 top, left, bottom, right;
};
