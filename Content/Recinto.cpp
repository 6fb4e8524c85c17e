// The venue room: its six meshes, its materials and its light (Recinto.h).

#include "Recinto.h"

#include "ContentRegistry.h"

#include "Engine/LightComponent.h"
#include "Formats/JsonObject.h"
#include "Engine/StaticMeshComponent.h"
#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"

#include <array>

namespace
{
    constexpr const char* MaterialPiso = "/Game/Kestrune/Recinto/M_RecintoPiso.M_RecintoPiso";
    constexpr const char* MaterialPared = "/Game/Kestrune/Recinto/M_RecintoPared.M_RecintoPared";
    constexpr double Grosor = 20.0;
    constexpr double SeparacionFondo = 2.0;

    // These values index NombresMallas and Lugares in DisponerRecinto, so all three must keep one
    // order; a swap in one would give a wall the floor's place.
    enum EMalla
    {
        Piso,
        Techo,
        Fondo,
        Frente,
        Izquierda,
        Derecha,
    };
    constexpr std::array<const char*, 6> NombresMallas = {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo",
                                                          "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"};

    // Centimetres; width and length are halved because the room is centred on X and Y, the height
    // is whole because it rises from 0.
    struct FMedidas
    {
        double MedioAncho;
        double MedioLargo;
        double Alto;
    };

    // Falls back to the default for a null actor, a member that cannot be read and a value outside
    // (0.5, 1000000]; NaN fails the comparison and falls back too. The stored member keeps its
    // value.
    double Metros(const AActor* DataManager, const char* Nombre, double PorDefecto)
    {
        const double Valor = DataManager ? GetPropertyByName<double>(DataManager, Nombre).value_or(PorDefecto) : PorDefecto;
        return Valor > 0.5 && Valor <= 1e6 ? Valor : PorDefecto;
    }

    FMedidas MedidasDe(const AActor* DataManager)
    {
        // Metres times 50 give half a side in centimetres: 30 x 20 x 6 becomes 1500, 1000 and 600.
        return {Metros(DataManager, "Recinto_Ancho", 30.0) * 50.0, Metros(DataManager, "Recinto_Largo", 20.0) * 50.0,
                Metros(DataManager, "Recinto_Alto", 6.0) * 100.0};
    }

    UObject* MakeMaterial(UObject* Package, FName Name, const FLinearColor& Color)
    {
        auto* Material = NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
        Material->ShadingModel = MSM_DefaultLit;
        Material->AddVectorParameter("Color", Color, EMaterialInput::BaseColor);
        return Material;
    }

    void DefineMaterials()
    {
        FAssetRegistry& Registry = FAssetRegistry::Get();
        Registry.RegisterAsset(MaterialPiso, [](UObject* Package, FName Name) { return MakeMaterial(Package, Name, FLinearColor(0.1f, 0.11f, 0.13f, 1.0f)); });
        Registry.RegisterAsset(MaterialPared, [](UObject* Package, FName Name) { return MakeMaterial(Package, Name, FLinearColor(0.3f, 0.31f, 0.34f, 1.0f)); });
    }

    const FContentRegistrant Registrant("Recinto", &DefineMaterials);

    // Null when the member is missing, empty or holds another class, which lets DisponerRecinto
    // skip that mesh.
    UStaticMeshComponent* MallaDe(const AActor& DataManager, const char* Nombre)
    {
        return Cast<UStaticMeshComponent>(GetPropertyByName<UObject*>(&DataManager, Nombre).value_or(nullptr));
    }
}

void Content::AgregarMiembrosRecinto(std::vector<FRuntimeMember>& Members)
{
    for (const char* Medida : {"Recinto_Ancho", "Recinto_Largo", "Recinto_Alto"}) Members.push_back({Medida, MakePropertyFor<double>()});
    for (const char* Nombre : NombresMallas) Members.push_back({Nombre, RuntimeObjectType(UStaticMeshComponent::StaticClass())});
}

// The same three defaults stand in MedidasDe and TomarRecintoDeVenue; change them together, or the
// room's default size would depend on the path taken.
void Content::IniciarValoresRecinto(UClass* DataManagerClass)
{
    UObject* PorDefecto = DataManagerClass ? DataManagerClass->GetDefaultObject() : nullptr;
    if (!PorDefecto) return;
    SetPropertyByName(PorDefecto, "Recinto_Ancho", 30.0);
    SetPropertyByName(PorDefecto, "Recinto_Largo", 20.0);
    SetPropertyByName(PorDefecto, "Recinto_Alto", 6.0);
}

// The meshes hang from the root component, so the room follows the actor. Each must be stored in
// its member before DisponerRecinto runs, which finds them only there.
void Content::ConstruirRecinto(AActor& DataManager)
{
    UObject* Cubo = LoadObject<UObject>(nullptr, EngineResources::Cube);
    for (size_t I = 0; I < NombresMallas.size(); ++I)
    {
        auto* Malla = NewObject<UStaticMeshComponent>(&DataManager, UStaticMeshComponent::StaticClass(), NombresMallas[I]);
        Malla->SetupAttachment(DataManager.GetRootComponent());
        Malla->SetStaticMesh(Cast<UStaticMesh>(Cubo));
        // Index 0 alone takes the floor material; the ceiling shares the walls'.
        Malla->SetMaterial(0, LoadObject<UMaterialInterface>(nullptr, I == Piso ? MaterialPiso : MaterialPared));
        Malla->SetCollisionProfileName("BlockAll");
        SetPropertyByName(&DataManager, NombresMallas[I], static_cast<UObject*>(Malla));
    }
    auto* Ambiente = NewObject<USkyLightComponent>(&DataManager, USkyLightComponent::StaticClass(), "Luz_Ambiente");
    Ambiente->SetupAttachment(DataManager.GetRootComponent());
    Ambiente->SetIntensity(0.45f);
    auto* Sol = NewObject<UDirectionalLightComponent>(&DataManager, UDirectionalLightComponent::StaticClass(), "Luz_Recinto");
    Sol->SetupAttachment(DataManager.GetRootComponent());
    // Pitch -55 tilts the light downward and yaw 60 turns it mostly toward +Y, the screens' end.
    Sol->SetRelativeRotation(FRotator(-55.0, 60.0, 0.0));
    Sol->SetIntensity(2.0f);
    DisponerRecinto(DataManager);
}

void Content::DisponerRecinto(AActor& DataManager)
{
    const FMedidas M = MedidasDe(&DataManager);
    // The cube is 100 cm on a side, so a size divided by 100 is a scale. By default the width is
    // (3000 + 40) / 100 = 30.4, one wall thickness beyond each side.
    const double Ancho = (2.0 * M.MedioAncho + 2.0 * Grosor) / 100.0;
    const double Largo = (2.0 * M.MedioLargo + SeparacionFondo + 2.0 * Grosor) / 100.0;
    // The gap lengthens only the +Y end, so the middle moves by half of it: by default the floor
    // spans -1020 to 1022, centred on 1.
    const double CentroY = SeparacionFondo * 0.5;
    const double Z = M.Alto * 0.5;
    const double G = Grosor / 100.0;
    const double H = M.Alto / 100.0;
    // Floor and ceiling reach under and over the walls, the back and front walls across the side walls.
    const std::array<FTransform, 6> Lugares = {
        FTransform(FQuat::Identity, FVector(0.0, CentroY, -Grosor * 0.5), FVector(Ancho, Largo, G)),
        FTransform(FQuat::Identity, FVector(0.0, CentroY, M.Alto + Grosor * 0.5), FVector(Ancho, Largo, G)),
        FTransform(FQuat::Identity, FVector(0.0, M.MedioLargo + SeparacionFondo + Grosor * 0.5, Z), FVector(Ancho, G, H)),
        FTransform(FQuat::Identity, FVector(0.0, -M.MedioLargo - Grosor * 0.5, Z), FVector(Ancho, G, H)),
        FTransform(FQuat::Identity, FVector(M.MedioAncho + Grosor * 0.5, CentroY, Z), FVector(G, (2.0 * M.MedioLargo + SeparacionFondo) / 100.0, H)),
        FTransform(FQuat::Identity, FVector(-M.MedioAncho - Grosor * 0.5, CentroY, Z), FVector(G, (2.0 * M.MedioLargo + SeparacionFondo) / 100.0, H)),
    };
    // By default the back wall's centre is at Y 1000 + 2 + 10 = 1012, so its inner face is at
    // 1002, where the side walls also end.
    for (size_t I = 0; I < Lugares.size(); ++I)
    {
        if (UStaticMeshComponent* Malla = MallaDe(DataManager, NombresMallas[I])) Malla->SetRelativeTransform(Lugares[I]);
    }
}

void Content::TomarRecintoDeVenue(AActor& DataManager, const FJsonObject& Venue)
{
    const std::pair<const char*, const char*> Medidas[] = {{"recinto_Ancho", "Recinto_Ancho"}, {"recinto_Largo", "Recinto_Largo"}, {"recinto_Alto", "Recinto_Alto"}};
    const double PorDefecto[] = {30.0, 20.0, 6.0};
    for (size_t I = 0; I < 3; ++I)
    {
        // A field left out resets the member to its default, so the previous venue's size does not
        // carry over. Numbers are stored unchecked; Metros judges their range when they are read.
        const FJsonValuePtr Valor = Venue.TryGetField(Medidas[I].first);
        const bool bNumero = Valor && Valor->Type() == EJson::Number;
        SetPropertyByName(&DataManager, Medidas[I].second, bNumero ? Valor->AsNumber() : PorDefecto[I]);
    }
    DisponerRecinto(DataManager);
}

FTransform Content::PuntoDePieRecinto(const AActor* DataManager)
{
    const FMedidas M = MedidasDe(DataManager);
    // 150 cm in from the front wall, at Y -850 for the default length; yaw 90 turns the forward
    // axis from +X to +Y.
    const FTransform Local(FRotator(0.0, 90.0, 0.0), FVector(0.0, 150.0 - M.MedioLargo, 0.0));
    // Local is applied first, then the actor's transform, which takes the point from room to world
    // space.
    return DataManager ? Local * DataManager->GetActorTransform() : Local;
}
