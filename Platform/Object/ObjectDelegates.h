#pragma once
// How delegates hold objects weakly. TDelegate::CreateUObject and
// CreateWeakLambda find this test by argument-dependent lookup: a binding to
// an object reads as unbound once the object is marked as garbage or
// deleted, so it never calls into a dead object.

#include <functional>

class UObject;

// True while Object lives; always false for null.
std::function<bool()> DelegateAliveCheck(const UObject* Object);
