#pragma once
// The 3D editor open over two screens for the editor's tests: A and B, 2 m
// a side, side by side 6 m ahead of the editor's camera (A on the left as
// the camera looks along +Y), the room hidden. Pixel gives where a world
// point shows in the view, Seleccion the editor's "Seleccionadas".

#include "Principal/Editor3D.h"

#include "Resolume/StravikAccesoContenido.h"
#include "ScreenTesting/ScreenTesting.h"

#include "Engine/ActorIterator.h"
#include "Engine/PlayerController.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"

#include <gtest/gtest.h>

template <class Base>
class TEditorDePrueba : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        this->HideContentRoom();
        this->UITick();
        Menu = BuscarMenuPrincipal();
        ASSERT_NE(Menu, nullptr);
        Pantallas = SpawnScreens(this->GetWorld(), {{.Name = "A", .Width = 400, .Height = 400, .Screen = "LED", .Location = FVector(150, 0, 150)},
                                                    {.Name = "B", .Width = 400, .Height = 400, .Screen = "LED", .Location = FVector(-150, 0, 150)}},
                                 R"({"LED": 5})");
        ASSERT_EQ(Pantallas.size(), 2u);
        FFunctionCall Alternar(Menu, "ToggleEditor3D");
        ASSERT_TRUE(Alternar.IsValid() && Alternar.Invoke());
        Editor = EditorActor();
        ASSERT_NE(Editor, nullptr);
        Editor->SetActorLocationAndRotation(FVector(0, -600, 150), FRotator(0, 90, 0));
        this->UITick();
        this->UITick();
    }

    AActor* EditorActor() const
    {
        for (AActor* Actor : TActorRange<AActor>(this->GetWorld()))
        {
            if (Actor->GetClass()->GetPathName() == EditorNames::ActorClass && !Actor->IsActorBeingDestroyed()) return Actor;
        }
        return nullptr;
    }

    FVector2D Pixel(const FVector& Punto) const
    {
        FVector2D En;
        EXPECT_TRUE(this->GetPlayerController()->ProjectWorldLocationToScreen(Punto, En));
        return En;
    }

    std::vector<AActor*> Seleccion() const { return GetPropertyByName<std::vector<AActor*>>(Editor, "Seleccionadas").value_or(std::vector<AActor*>{}); }

    UUserWidget* Menu = nullptr;
    AActor* Editor = nullptr;
    std::vector<AActor*> Pantallas;
};
