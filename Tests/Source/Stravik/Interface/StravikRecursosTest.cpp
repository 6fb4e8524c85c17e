// The assets a native widget loads for its styles, kept in its Recursos array.

#include "Interface/StravikRecursos.h"

#include "Engine/MaterialInterface.h"
#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"
#include "UMG/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    class UPanelConRecursos : public UWidget
    {
        DECLARE_CLASS(UPanelConRecursos, UWidget)
    public:
        static void BindMembers(TClassBuilder<UPanelConRecursos>& B) { B.Property<&UPanelConRecursos::Recursos>("Recursos", CPF_Transient); }
        std::vector<UObject*> Recursos;
    };
    IMPLEMENT_CLASS(UPanelConRecursos, "/Script/Tests", CLASS_None)

    // Its array holds materials only.
    class UPanelDeMateriales : public UWidget
    {
        DECLARE_CLASS(UPanelDeMateriales, UWidget)
    public:
        static void BindMembers(TClassBuilder<UPanelDeMateriales>& B) { B.Property<&UPanelDeMateriales::Recursos>("Recursos", CPF_Transient); }
        std::vector<UMaterialInterface*> Recursos;
    };
    IMPLEMENT_CLASS(UPanelDeMateriales, "/Script/Tests", CLASS_None)

    class UPanelSinRecursos : public UWidget
    {
        DECLARE_CLASS(UPanelSinRecursos, UWidget)
    };
    IMPLEMENT_CLASS(UPanelSinRecursos, "/Script/Tests", CLASS_None)

    class UMaterialDeRecurso : public UMaterialInterface
    {
        DECLARE_CLASS(UMaterialDeRecurso, UMaterialInterface)
    };
    IMPLEMENT_CLASS(UMaterialDeRecurso, "/Script/Tests", CLASS_None)

    class StravikRecursos : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            FAssetRegistry::Get().RegisterAsset(Chip, [](UObject* Package, FName Name) -> UObject* { return NewObject<UMaterialDeRecurso>(Package, nullptr, Name); });
            FAssetRegistry::Get().RegisterAsset(Fuente, [](UObject* Package, FName Name) { return NewObject<UObject>(Package, nullptr, Name); });
        }
        void TearDown() override
        {
            for (const char* Ruta : {Chip, Fuente}) FAssetRegistry::Get().UnregisterAsset(Ruta);
        }

        static constexpr const char* Chip = "/Game/Pruebas/UI/MI_UI_Chip_N.MI_UI_Chip_N";
        static constexpr const char* Fuente = "/Game/Pruebas/UI/Fuentes/Saira.Saira";
    };
}

TEST_F(StravikRecursos, LoadedAssetsAreKeptInTheWidgetsArray)
{
    auto* Panel = NewObject<UPanelConRecursos>();
    UObject* Material = CargarRecurso(Panel, Chip);
    ASSERT_NE(Material, nullptr);
    EXPECT_EQ(Material->GetPathName(), Chip);
    UObject* Letra = CargarRecurso(Panel, Fuente);
    ASSERT_NE(Letra, nullptr);
    // A path that names nothing loadable gives null and adds nothing.
    EXPECT_EQ(CargarRecurso(Panel, "/Game/Pruebas/UI/Falta.Falta"), nullptr);
    EXPECT_EQ(CargarRecurso(Panel, ""), nullptr);
    // Loading again finds the same object; the widget keeps what each build loaded.
    EXPECT_EQ(CargarRecurso(Panel, Chip), Material);
    EXPECT_EQ(Panel->Recursos, (std::vector<UObject*>{Material, Letra, Material}));
    Panel->MarkAsGarbage();
}

TEST_F(StravikRecursos, AWidgetThatCannotKeepTheAssetStillGetsIt)
{
    auto* Materiales = NewObject<UPanelDeMateriales>();
    UObject* Material = CargarRecurso(Materiales, Chip);
    EXPECT_NE(Material, nullptr);
    EXPECT_NE(CargarRecurso(Materiales, Fuente), nullptr);
    EXPECT_EQ(Materiales->Recursos, (std::vector<UMaterialInterface*>{Cast<UMaterialInterface>(Material)}));

    auto* Sin = NewObject<UPanelSinRecursos>();
    EXPECT_EQ(CargarRecurso(Sin, Chip), Material);
    EXPECT_EQ(CargarRecurso(nullptr, Chip), Material);
    Materiales->MarkAsGarbage();
    Sin->MarkAsGarbage();
}
