#include "Object/MathStructs.h"

#include "Object/Reflection.h"

namespace
{
    constexpr const char* CoreUObject = "/Script/CoreUObject";

    void BindVector(TStructBuilder<FVector>& B)
    {
        B.Property<&FVector::X>("X");
        B.Property<&FVector::Y>("Y");
        B.Property<&FVector::Z>("Z");
    }
    void BindVector2D(TStructBuilder<FVector2D>& B)
    {
        B.Property<&FVector2D::X>("X");
        B.Property<&FVector2D::Y>("Y");
    }
    void BindVector4(TStructBuilder<FVector4>& B)
    {
        B.Property<&FVector4::X>("X");
        B.Property<&FVector4::Y>("Y");
        B.Property<&FVector4::Z>("Z");
        B.Property<&FVector4::W>("W");
    }
    void BindRotator(TStructBuilder<FRotator>& B)
    {
        B.Property<&FRotator::Pitch>("Pitch");
        B.Property<&FRotator::Yaw>("Yaw");
        B.Property<&FRotator::Roll>("Roll");
    }
    void BindQuat(TStructBuilder<FQuat>& B)
    {
        B.Property<&FQuat::X>("X");
        B.Property<&FQuat::Y>("Y");
        B.Property<&FQuat::Z>("Z");
        B.Property<&FQuat::W>("W");
    }
    void BindTransform(TStructBuilder<FTransform>& B)
    {
        B.Property<&FTransform::Rotation>("Rotation");
        B.Property<&FTransform::Translation>("Translation");
        B.Property<&FTransform::Scale3D>("Scale3D");
    }
    void BindLinearColor(TStructBuilder<FLinearColor>& B)
    {
        B.Property<&FLinearColor::R>("R");
        B.Property<&FLinearColor::G>("G");
        B.Property<&FLinearColor::B>("B");
        B.Property<&FLinearColor::A>("A");
    }
    void BindColor(TStructBuilder<FColor>& B)
    {
        B.Property<&FColor::B>("B");
        B.Property<&FColor::G>("G");
        B.Property<&FColor::R>("R");
        B.Property<&FColor::A>("A");
    }
    void BindIntPoint(TStructBuilder<FIntPoint>& B)
    {
        B.Property<&FIntPoint::X>("X");
        B.Property<&FIntPoint::Y>("Y");
    }
    void BindIntVector(TStructBuilder<FIntVector>& B)
    {
        B.Property<&FIntVector::X>("X");
        B.Property<&FIntVector::Y>("Y");
        B.Property<&FIntVector::Z>("Z");
    }
    void BindBox(TStructBuilder<FBox>& B)
    {
        B.Property<&FBox::Min>("Min");
        B.Property<&FBox::Max>("Max");
        B.Property<&FBox::bIsValid>("IsValid");
    }
    void BindBox2D(TStructBuilder<FBox2D>& B)
    {
        B.Property<&FBox2D::Min>("Min");
        B.Property<&FBox2D::Max>("Max");
        B.Property<&FBox2D::bIsValid>("bIsValid");
    }
    void BindMargin(TStructBuilder<FMargin>& B)
    {
        B.Property<&FMargin::Left>("Left");
        B.Property<&FMargin::Top>("Top");
        B.Property<&FMargin::Right>("Right");
        B.Property<&FMargin::Bottom>("Bottom");
    }
}

IMPLEMENT_FOREIGN_STRUCT(FVector, CoreUObject, "Vector", &BindVector)
IMPLEMENT_FOREIGN_STRUCT(FVector2D, CoreUObject, "Vector2D", &BindVector2D)
IMPLEMENT_FOREIGN_STRUCT(FVector4, CoreUObject, "Vector4", &BindVector4)
IMPLEMENT_FOREIGN_STRUCT(FRotator, CoreUObject, "Rotator", &BindRotator)
IMPLEMENT_FOREIGN_STRUCT(FQuat, CoreUObject, "Quat", &BindQuat)
IMPLEMENT_FOREIGN_STRUCT(FTransform, CoreUObject, "Transform", &BindTransform)
IMPLEMENT_FOREIGN_STRUCT(FLinearColor, CoreUObject, "LinearColor", &BindLinearColor)
IMPLEMENT_FOREIGN_STRUCT(FColor, CoreUObject, "Color", &BindColor)
IMPLEMENT_FOREIGN_STRUCT(FIntPoint, CoreUObject, "IntPoint", &BindIntPoint)
IMPLEMENT_FOREIGN_STRUCT(FIntVector, CoreUObject, "IntVector", &BindIntVector)
IMPLEMENT_FOREIGN_STRUCT(FBox, CoreUObject, "Box", &BindBox)
IMPLEMENT_FOREIGN_STRUCT(FBox2D, CoreUObject, "Box2D", &BindBox2D)
IMPLEMENT_FOREIGN_STRUCT(FMargin, "/Script/SlateCore", "Margin", &BindMargin)
