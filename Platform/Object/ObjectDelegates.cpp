/*
 * Builds a liveness test that can outlive its object by capturing a weak pointer.
 */
#include "Object/ObjectDelegates.h"

#include "Object/WeakObjectPtr.h"

std::function<bool()> DelegateAliveCheck(const UObject* Object)
{
    const FWeakObjectPtr Weak(Object);
    return [Weak] { return Weak.IsValid(); };
}
