#pragma once
// The interface's keys: L opens or closes SCENERY LIGHT, C CAMERAS and O the
// REC OUTPUT box, as their toolbar tabs do.
//
//   RegistrarTeclas();          // every frame from the scenery subsystem; registers once
//
// A key counts when it is not a repeat and neither Ctrl, Alt nor Cmd is held
// (Shift does not matter), and not while the user types: keyboard focus in
// an editable text, or in one of the side panels' text boxes. It acts in the
// first game world whose game viewport is in the application's active
// window, and only when that world's player controls a character. The key
// always goes on to the rest of the interface and to the game. Without the
// interface application nothing is registered (tried again next call).
// Game thread.

#include "Slate/Application/IInputProcessor.h"

class FSTRVTeclas : public IInputProcessor
{
public:
    void Tick(const float DeltaTime, FSlateApplication& SlateApp, std::shared_ptr<ICursor> Cursor) override;
    bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
    const char* GetDebugName() const override { return "STRVTeclas"; }
};

void RegistrarTeclas();
// Keyboard focus is in an editable text (its widget type names "EditableText").
bool EscribiendoTexto();
