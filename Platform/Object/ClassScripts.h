#pragma once
// Scripts that content attaches to the classes it defines: one callable per
// class, run on a new object of that class or of a subclass, base classes
// first (an actor blueprint's construction script, a widget blueprint's tree).
//
//   static TClassScripts<AActor> Scripts;
//   Scripts.Set(LampClass, [](AActor& Lamp) { ... });   Scripts.Run(NewLamp);
//
// Setting an empty callable removes the class's script. A script may set
// scripts (its own too) while it runs.

#include "Object/Class.h"

#include <functional>
#include <map>
#include <vector>

template <class T>
class TClassScripts
{
public:
    using FScript = std::function<void(T&)>;

    void Set(const UClass* Class, FScript Script)
    {
        if (!Class) return;
        if (Script) Scripts[Class] = std::move(Script);
        else Scripts.erase(Class);
    }

    void Run(T& Object) const
    {
        std::vector<const UClass*> Chain;
        for (const UClass* Class = Object.GetClass(); Class; Class = Class->GetSuperClass()) Chain.push_back(Class);
        for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
        {
            const auto Found = Scripts.find(*It);
            if (Found == Scripts.end()) continue;
            const FScript Script = Found->second;
            Script(Object);
        }
    }

private:
    std::map<const UClass*, FScript> Scripts;
};
