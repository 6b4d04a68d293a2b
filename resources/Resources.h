#pragma once

#include <string_view>

namespace QLA
{

struct Resource
{
    const void* data = nullptr;
    int size = 0;
};

/** An embedded file, by its name with '_' for the dot: "KnobGain_png". Empty if there is none. */
Resource findResource (std::string_view name);

} // namespace QLA
