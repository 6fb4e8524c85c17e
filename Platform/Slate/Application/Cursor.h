#pragma once
// ICursor: the platform's mouse cursor, as the application drives it.

#include "Math/Vector2D.h"
#include "Slate/Types/SlateEnums.h"

class ICursor
{
public:
    virtual ~ICursor() = default;
    virtual FVector2D GetPosition() const = 0;
    virtual void SetPosition(int32_t X, int32_t Y) = 0;
    virtual EMouseCursor::Type GetType() const = 0;
    virtual void SetType(EMouseCursor::Type InType) = 0;
    virtual void Show(bool bShow) = 0;
};

// The cursor when no platform gives one: it remembers what it is told.
class FRecordedCursor final : public ICursor
{
public:
    FVector2D GetPosition() const override { return Position; }
    void SetPosition(int32_t X, int32_t Y) override { Position = FVector2D(X, Y); }
    EMouseCursor::Type GetType() const override { return bShown ? Type : EMouseCursor::None; }
    void SetType(EMouseCursor::Type InType) override { Type = InType; }
    void Show(bool bShow) override { bShown = bShow; }
    void SetPositionPrecise(const FVector2D& InPosition) { Position = InPosition; }

private:
    FVector2D Position;
    EMouseCursor::Type Type = EMouseCursor::Default;
    bool bShown = true;
};
