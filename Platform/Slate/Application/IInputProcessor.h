#pragma once
// IInputProcessor: sees input before any widget does.
//
// Registered with FSlateApplication::RegisterInputPreProcessor; each handler
// that returns true consumes the event (no later processor and no widget
// gets it). Processors run in list order; a processor may unregister itself
// while handling.

#include "Slate/Types/Events.h"

class FSlateApplication;

class IInputProcessor
{
public:
    virtual ~IInputProcessor() = default;

    virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, std::shared_ptr<class ICursor> Cursor) = 0;
    virtual bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent&) { return false; }
    virtual bool HandleKeyUpEvent(FSlateApplication&, const FKeyEvent&) { return false; }
    virtual bool HandleKeyCharEvent(FSlateApplication&, const FCharacterEvent&) { return false; }
    virtual bool HandleMouseMoveEvent(FSlateApplication&, const FPointerEvent&) { return false; }
    virtual bool HandleMouseButtonDownEvent(FSlateApplication&, const FPointerEvent&) { return false; }
    virtual bool HandleMouseButtonUpEvent(FSlateApplication&, const FPointerEvent&) { return false; }
    virtual bool HandleMouseButtonDoubleClickEvent(FSlateApplication&, const FPointerEvent&) { return false; }
    virtual bool HandleMouseWheelOrGestureEvent(FSlateApplication&, const FPointerEvent&, const void*) { return false; }
    virtual const char* GetDebugName() const { return "Unnamed"; }
};
