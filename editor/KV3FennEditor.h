/*
 * Builds the front panel in its constructor, and enables the processor's parameter link while the
 * right button holds the gain or output knob.
 */
#pragma once

#include "BaseEditor.h"
#include "KV3FennProcessor.h"

namespace QLA
{

/** The product's front panel. */
class KV3FennEditor final : public BaseEditor
{
public:
    explicit KV3FennEditor (KV3FennProcessor&);
    ~KV3FennEditor() override;

private:
    void addSwitches();
    void addKnobs();
    void addMeters();

    void onLinkedKnobRightDown();
    void onLinkedKnobRightUp();
    ParameterLink& getLink() const;
};

} // namespace QLA
