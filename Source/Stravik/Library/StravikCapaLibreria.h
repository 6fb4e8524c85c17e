#pragma once
// SSTRVCapaLibreria: the library's full-screen overlay widget. It holds one
// child (the dimmed backdrop and the centred panel) and keeps input from the
// 3D view under it: every key but Escape, and every mouse press, release,
// wheel and double click, is consumed. Escape is left unhandled, so it
// reaches the game. It takes keyboard focus, so that typing in the library
// never moves the camera.
//
//   std::shared_ptr<SSTRVCapaLibreria> Capa = SNew(SSTRVCapaLibreria)[Arbol];

#include "Slate/Widgets/SCompoundWidget.h"

class SSTRVCapaLibreria : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SSTRVCapaLibreria) {}
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    bool SupportsKeyboardFocus() const override { return true; }
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
};
