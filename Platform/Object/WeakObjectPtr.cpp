/*
 * Stores an object as an array index and serial number, and looks the pair up on each Get.
 */
#include "Object/WeakObjectPtr.h"

#include "Object/Object.h"
#include "Object/ObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    // An object with a negative ID has no usable index and is stored as null.
    if (Object && Object->GetUniqueID() >= 0)
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
    }
    else
    {
        Reset();
    }
    return *this;
}

UObject* FWeakObjectPtr::Get() const
{
    if (ObjectIndex < 0) return nullptr;
    UObject* Object = FUObjectArray::Get().GetObject(ObjectIndex, ObjectSerialNumber);
    return Object && !Object->IsGarbage() ? Object : nullptr;
}
