#pragma once
// Typed multicast dynamic delegates: TDynamicMulticastDelegate<std::string, int32_t>
// broadcasts C++ values to functions bound by name. Same layout as
// FMulticastScriptDelegate, so reflection sees both alike.

#include "Object/PropertyValue.h"
#include "Object/ScriptDelegate.h"

template <class... Args>
class TDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
    void Broadcast(const Args&... Values) const { ProcessMulticastDelegate({FPropertyValue::From(Values)...}); }
};
