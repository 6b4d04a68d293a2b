/*
 * Builds the product on top of BaseProcessor: the constructor supplies the signal processing
 * object, registers the parameters, names the state tree and copies a constant table into the
 * program slots. It calls both virtual functions itself, since these overrides are out of reach
 * while the base is being constructed. The steps depend on their order, because the state tree and
 * the link both need parameters that already exist.
 */
#include "KV3FennProcessor.h"

#include "KV3FennDsp.h"

namespace QLA
{

namespace
{
struct FactoryProgram
{
    const char* name;
    // Normalised from 0 to 1 and copied by position, so the order has to match the parameter
    // indices. A Gain of 0.5 is the middle of the knob and displays as "0.00 dB".
    std::array<float, 8> values;
};

// clang-format off
constexpr FactoryProgram factoryPrograms[] {
    //                 Power, Limit, Link
    //                          Gain       Ratio      Attack     Release    Output
    { "Default",     { 1, 1, 1, 0.5f,      0.0f,      0.5f,      0.5f,      0.611f } },
    { "GainRider",   { 1, 1, 1, 0.619f,    0.185f,    0.382f,    0.357f,    0.478f } },
    { "Tighten",     { 1, 1, 1, 0.73476f,  0.333418f, 0.17951f,  0.198413f, 0.312633f } },
    { "UpFront",     { 1, 1, 1, 1.0f,      0.521315f, 0.0f,      0.111329f, 0.18126f } },
    { "Smash",       { 1, 1, 1, 1.0f,      1.0f,      0.0f,      0.111329f, 0.285221f } },
    { "AddPresence", { 1, 1, 1, 0.675061f, 1.0f,      0.119099f, 0.287455f, 0.399447f } },
    { "Subtle",      { 1, 1, 1, 0.684974f, 0.259042f, 0.373092f, 0.493218f, 0.363457f } },
};
// clang-format on
} // namespace

KV3FennProcessor::KV3FennProcessor() : ownedDsp (std::make_unique<KV3FennDsp>())
{
    dsp = ownedDsp.get();
    createParameters();
    // Assigned after the parameters are added, so that each of them gets its entry in the new
    // tree.
    parameters.state = juce::ValueTree ("OK"); // the root of every saved chunk
    createPrograms();
}

void KV3FennProcessor::createParameters()
{
    // Hosts know parameters by their position, so this order is part of every saved project.
    addOutputParameter (Outputs::gainReduction, "Gain Reduction",
                        juce::AudioProcessorParameter::compressorLimiterGainReductionMeter);

    addSwitchParameter (Parameters::power, "Power");
    addSwitchParameter (Parameters::limit, "Limit");
    addSwitchParameter (Parameters::link, "Link");

    // Gain and Output are meta parameters, since the link lets each move the other.
    addFloatParameter (Parameters::gain, "Gain", 0.5f, gainStringFromValue, gainValueFromString, true);
    addFloatParameter (Parameters::ratio, "Ratio", 0.0f, ratioStringFromValue, ratioValueFromString, false);
    addFloatParameter (Parameters::attack, "Attack", 0.5f, attackStringFromValue, attackValueFromString, false);
    addFloatParameter (Parameters::release, "Release", 0.5f, releaseStringFromValue, releaseValueFromString, false);
    // The five knob defaults repeat the "Default" program, so the two have to change together to
    // stay alike.
    addFloatParameter (Parameters::output, "Output", 0.611f, outputStringFromValue, outputValueFromString, true);

    // The link's constructor dereferences both parameters, so they must have been added by now.
    // Once it is enabled, moving Gain from 0.5 to 0.7 takes Output from 0.611 to 0.411.
    parameterLink = std::make_unique<ParameterLink> (parameters, parameterIds[Parameters::gain],
                                                     parameterIds[Parameters::output], ParameterLink::inverse);
}

void KV3FennProcessor::createPrograms()
{
    for (const auto& [name, values] : factoryPrograms)
    {
        // numPrograms is both the count and the next free slot, so the table must not outgrow the
        // maxPrograms slots.
        auto& program = programs[numPrograms];
        program.index = numPrograms++;
        program.name = name;
        program.numValues = static_cast<int> (values.size());
        std::copy (values.begin(), values.end(), program.values.begin());
    }
}

} // namespace QLA
