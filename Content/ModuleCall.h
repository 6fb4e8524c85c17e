#pragma once
// Calling the application module's static functions by name, as the content
// does from its Blueprints: the class "/Script/Stravik.<Class>", the
// function, its parameters by name.
//
//   const FPropertyValue Pitch = Content::CallModuleFunction("StravikUtils", "PitchDeScreen",
//                                                            {{"Pitches", FPropertyValue::From(Text)}, ...});
//
// The function's result; empty when the class or function is missing or the
// call cannot run. Parameters not given keep their defaults.

#include "Object/PropertyValue.h"

#include <utility>
#include <vector>

namespace Content
{
    FPropertyValue CallModuleFunction(const char* Class, FName Function, const std::vector<std::pair<FName, FPropertyValue>>& Parameters);
}
