// The screens: "BP_Pantalla", one LED surface per slice, its material
// "M_Pantalla", and the data manager's "ConstruirPantallas", which replaces
// the screens with those of a venue text.
//
// A screen is a root "Raiz" and the engine's plane "StaticMesh", stood up at
// the slice's size and read from the audience (-Y): the picture's left edge
// (u 0) on the actor's +X side, its top (v 0) up. The plane's own normal
// points away from the audience; the material shows both sides. Slot 0 holds
// a dynamic instance of the unlit, masked screen material: "Textura" (the
// picture, white when unset), "FlipH" and "FlipV", "Mascara" (red below the
// clip hides, green 0 is black), "InvertirCara", "Parte", the part of the
// picture shown (CartaDePrueba.h), and "DecodificarSRGB" (the picture holds
// sRGB values stored raw). "Screen_Padre" holds the
// slice's "screen".
//
// ConstruirPantallas(JsonVenue) spawns one screen per record of "slices", in
// order, and appends the record's "Nombre_Slice", "Out_W" and "Out_H" to
// "Slices_Runtime" at the same index. Sizes are the pixels (rounded half up,
// saturated, at least 1) times the pitch of the slice's screen
// (UStravikUtils' PitchDeScreen, 3.9 mm when it has none). A placed slice
// ("ubicada") stands at "ubicacion_UE" with "rot_P/Y/R"; the others hang on
// the far wall (+Y, at "recinto_Largo" x 50 cm, 10 m when absent) as their
// output rectangles lie, each Resolume screen's slices beside the screen's
// before them (a metre apart), centred across, the lowest one on the floor. The
// venue's "imanes" then go to the data manager's "ImanesRecibir" (Imanes.cpp),
// which places the joined screens. A text that is not a venue document
// changes nothing.

#include "ContentNames.h"
#include "ContentRegistry.h"
#include "ModuleCall.h"
#include "Recinto.h"

#include "Core/Logging.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Formats/Json.h"
#include "Math/Matrix.h"
#include "Math/Saturate.h"
#include "Object/AssetRegistry.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyKinds.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

DEFINE_LOG_CATEGORY_STATIC(LogPantalla, Log, All);

namespace
{
    constexpr double PitchPorDefecto = 3.9;
    constexpr double LargoPorDefecto = 20.0;
    // In front of the far wall, so that the two never fight for the same pixels.
    constexpr double SeparacionDePared = 2.0;
    // The engine's plane is 100 cm a side.
    constexpr double LadoDelPlano = 100.0;

    UObject* MakeScreenMaterial(UObject* Package, FName Name)
    {
        auto* Material = NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
        Material->ShadingModel = MSM_Unlit;
        Material->BlendMode = BLEND_Masked;
        Material->TwoSided = true;
        Material->BaseColor = FLinearColor::White;
        Material->AddTextureParameter("Textura", nullptr, EMaterialInput::BaseTexture);
        Material->AddVectorParameter("Parte", FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), EMaterialInput::BaseTextureRect);
        Material->AddScalarParameter("DecodificarSRGB", 0.0f, EMaterialInput::BaseTextureSRGB);
        Material->AddScalarParameter("FlipH", 0.0f, EMaterialInput::FlipU);
        Material->AddScalarParameter("FlipV", 0.0f, EMaterialInput::FlipV);
        Material->AddTextureParameter("Mascara", nullptr, EMaterialInput::MaskTexture);
        Material->AddScalarParameter("InvertirCara", 0.0f);
        return Material;
    }

    void ConstructScreen(AActor& Actor)
    {
        auto* Raiz = NewObject<USceneComponent>(&Actor, USceneComponent::StaticClass(), "Raiz");
        Actor.SetRootComponent(Raiz);
        auto* Malla = NewObject<UStaticMeshComponent>(&Actor, UStaticMeshComponent::StaticClass(), "StaticMesh");
        Malla->SetupAttachment(Raiz);
        Malla->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Plane));
        // The plane's +X (u) to the actor's -X, its +Y (up the picture) to +Z.
        Malla->SetRelativeRotation(FRotationMatrix::MakeFromXY(FVector(-1, 0, 0), FVector(0, 0, 1)).Rotator());
        if (UMaterialInstanceDynamic* Material = UMaterialInstanceDynamic::Create(LoadObject<UMaterialInterface>(nullptr, ContentNames::ScreenMaterial), &Actor))
        {
            Malla->SetMaterial(0, Material);
        }
    }

    double Numero(const FJsonObject& Objeto, std::string_view Clave)
    {
        double Valor = 0.0;
        return Objeto.TryGetNumberField(Clave, Valor) ? Saturate::FiniteOrZero(Valor) : 0.0;
    }

    int32_t Pixeles(const FJsonObject& Registro, std::string_view Clave)
    {
        return std::max(Saturate::ToInt32(std::floor(Numero(Registro, Clave) + 0.5)), 1);
    }

    struct FPantallaNueva
    {
        std::string Nombre;
        std::string Screen;
        int32_t AnchoPx = 1;
        int32_t AltoPx = 1;
        // Centimetres.
        double Ancho = 0.0;
        double Alto = 0.0;
        bool bUbicada = false;
        FVector Ubicacion = FVector::ZeroVector;
        FRotator Rotacion = FRotator::ZeroRotator;
        // On the wall: the output rectangle's left and top edges in centimetres.
        double Izquierda = 0.0;
        double Arriba = 0.0;
    };

    FPantallaNueva LeerRegistro(const FJsonObject& Registro, const std::string& Pitches)
    {
        FPantallaNueva Nueva;
        Nueva.Nombre = Registro.GetStringField("nombre_Slice");
        Nueva.Screen = Registro.GetStringField("screen");
        Nueva.AnchoPx = Pixeles(Registro, "out_W");
        Nueva.AltoPx = Pixeles(Registro, "out_H");
        const FPropertyValue Pitch = Content::CallModuleFunction("StravikUtils", "PitchDeScreen",
                                                                 {{"Pitches", FPropertyValue::From(Pitches)},
                                                                  {"Screen", FPropertyValue::From(Nueva.Screen)},
                                                                  {"PorDefecto", FPropertyValue::From(static_cast<float>(PitchPorDefecto))}});
        const double CmPorPixel = Pitch.TryGet<double>().value_or(PitchPorDefecto) / 10.0;
        Nueva.Ancho = Nueva.AnchoPx * CmPorPixel;
        Nueva.Alto = Nueva.AltoPx * CmPorPixel;
        Nueva.Izquierda = Numero(Registro, "out_X") * CmPorPixel;
        Nueva.Arriba = Numero(Registro, "out_Y") * CmPorPixel;
        FJsonObjectPtr Ubicacion;
        if (Registro.GetBoolField("ubicada") && Registro.TryGetObjectField("ubicacion_UE", Ubicacion) && Ubicacion)
        {
            Nueva.bUbicada = true;
            Nueva.Ubicacion = FVector(Numero(*Ubicacion, "x"), Numero(*Ubicacion, "y"), Numero(*Ubicacion, "z"));
            Nueva.Rotacion = FRotator(Numero(Registro, "rot_P"), Numero(Registro, "rot_Y"), Numero(Registro, "rot_R"));
        }
        return Nueva;
    }

    // Each Resolume screen's output starts at its own origin: the screens'
    // blocks of wall slices stand side by side, in the order they first come,
    // a metre apart.
    void SepararScreens(std::vector<FPantallaNueva>& Pantallas)
    {
        constexpr double Separacion = 100.0;
        std::vector<std::string> Orden;
        std::map<std::string, std::pair<double, double>> Bordes;
        for (const FPantallaNueva& P : Pantallas)
        {
            if (P.bUbicada) continue;
            const auto [Borde, bNuevo] = Bordes.try_emplace(P.Screen, P.Izquierda, P.Izquierda + P.Ancho);
            if (bNuevo) Orden.push_back(P.Screen);
            Borde->second = {std::min(Borde->second.first, P.Izquierda), std::max(Borde->second.second, P.Izquierda + P.Ancho)};
        }
        std::map<std::string, double> Desplazamiento;
        double Siguiente = 0.0;
        for (const std::string& Screen : Orden)
        {
            const auto [Izquierda, Derecha] = Bordes[Screen];
            Desplazamiento[Screen] = Siguiente - Izquierda;
            Siguiente += Derecha - Izquierda + Separacion;
        }
        for (FPantallaNueva& P : Pantallas)
        {
            if (!P.bUbicada) P.Izquierda += Desplazamiento[P.Screen];
        }
    }

    // The wall screens as their output rectangles lie, each Resolume
    // screen's beside the one before: centred across the wall (the slice's
    // left is the actor's +X), the lowest on the floor.
    void ColgarEnPared(std::vector<FPantallaNueva>& Pantallas, double Pared)
    {
        SepararScreens(Pantallas);
        double Izquierda = std::numeric_limits<double>::max(), Derecha = std::numeric_limits<double>::lowest();
        double Abajo = std::numeric_limits<double>::lowest();
        for (const FPantallaNueva& P : Pantallas)
        {
            if (P.bUbicada) continue;
            Izquierda = std::min(Izquierda, P.Izquierda);
            Derecha = std::max(Derecha, P.Izquierda + P.Ancho);
            Abajo = std::max(Abajo, P.Arriba + P.Alto);
        }
        const double Centro = (Izquierda + Derecha) / 2.0;
        for (FPantallaNueva& P : Pantallas)
        {
            if (P.bUbicada) continue;
            P.Ubicacion = FVector(Centro - (P.Izquierda + P.Ancho / 2.0), Pared, Abajo - (P.Arriba + P.Alto / 2.0));
        }
    }

    const FArrayProperty* PropiedadArray(const UObject* Objeto, FName Nombre, EPropertyKind Elemento)
    {
        const FArrayProperty* Array = CastField<FArrayProperty>(Objeto->GetClass()->FindPropertyByName(Nombre));
        return Array && Array->GetInner()->GetKind() == Elemento ? Array : nullptr;
    }

    void ConstruirPantallas(UObject* Self, const FParmsView& Parms)
    {
        auto* DataManager = Cast<AActor>(Self);
        UWorld* World = DataManager ? DataManager->GetWorld() : nullptr;
        UClass* Clase = FindObject<UClass>(nullptr, ContentNames::ScreenClass);
        if (!World || !Clase) return;
        const FArrayProperty* PropiedadPantallas = PropiedadArray(DataManager, "Pantallas_Activas", EPropertyKind::Object);
        const FArrayProperty* PropiedadSlices = PropiedadArray(DataManager, "Slices_Runtime", EPropertyKind::Struct);
        if (!PropiedadPantallas || !PropiedadSlices) return;
        const std::string JsonVenue = Parms.Get<std::string>("JsonVenue").value_or("");
        const FJsonObjectPtr Venue = ParseObject(JsonVenue);
        if (!Venue)
        {
            UE_LOG(LogPantalla, Warning, "ConstruirPantallas: the text is not a venue document; the screens stay");
            return;
        }

        Content::TomarRecintoDeVenue(*DataManager, *Venue);

        const FScriptArrayHelper Actores(PropiedadPantallas, PropiedadPantallas->ContainerPtrToValuePtr<void>(DataManager));
        const FScriptArrayHelper Registros(PropiedadSlices, PropiedadSlices->ContainerPtrToValuePtr<void>(DataManager));
        for (int32_t I = 0; I < Actores.Num(); ++I)
        {
            if (auto* Vieja = Cast<AActor>(FObjectProperty::GetObjectPropertyValue(Actores.GetRawPtr(I))); IsValid(Vieja)) Vieja->Destroy();
        }
        Actores.EmptyValues();
        Registros.EmptyValues();

        const std::string Pitches = Content::CallModuleFunction("StravikUtils", "PitchDeVenue", {{"JsonVenue", FPropertyValue::From(JsonVenue)}}).TryGet<std::string>().value_or("");
        std::vector<FPantallaNueva> Pantallas;
        const FJsonArray* Slices = nullptr;
        if (Venue->TryGetArrayField("slices", Slices))
        {
            for (const FJsonValuePtr& Valor : *Slices)
            {
                FJsonObjectPtr Registro;
                if (Valor && Valor->TryGetObject(Registro) && Registro) Pantallas.push_back(LeerRegistro(*Registro, Pitches));
            }
        }
        double Largo = Numero(*Venue, "recinto_Largo");
        if (!(Largo > 0.0)) Largo = LargoPorDefecto;
        ColgarEnPared(Pantallas, Largo * 50.0 - SeparacionDePared);

        const UScriptStruct* Registro = CastField<FStructProperty>(PropiedadSlices->GetInner())->GetStruct();
        for (const FPantallaNueva& Nueva : Pantallas)
        {
            const FTransform Donde(Nueva.Rotacion, Nueva.Ubicacion);
            AActor* Pantalla = World->SpawnActor(Clase, &Donde);
            if (!Pantalla) continue;
            SetPropertyByName(Pantalla, "Screen_Padre", Nueva.Screen);
            std::vector<UStaticMeshComponent*> Mallas;
            Pantalla->GetComponents(Mallas);
            for (UStaticMeshComponent* Malla : Mallas)
            {
                if (Malla->GetFName() == FName("StaticMesh")) Malla->SetRelativeScale3D(FVector(Nueva.Ancho / LadoDelPlano, Nueva.Alto / LadoDelPlano, 1.0));
            }

            *reinterpret_cast<AActor**>(Actores.GetRawPtr(Actores.AddValue())) = Pantalla;
            std::byte* Datos = Registros.GetRawPtr(Registros.AddValue());
            const auto Fijar = [&](std::string_view Prefijo, const FPropertyValue& Valor) {
                if (const FProperty* Miembro = FindPropertyByPrefix(Registro, Prefijo)) Valor.CopyTo(*Miembro, Miembro->ContainerPtrToValuePtr<void>(Datos));
            };
            Fijar("Nombre_Slice", FPropertyValue::From(Nueva.Nombre));
            Fijar("Out_W", FPropertyValue::From(Nueva.AnchoPx));
            Fijar("Out_H", FPropertyValue::From(Nueva.AltoPx));
        }

        FFunctionCall Imanes(DataManager, "ImanesRecibir");
        if (Imanes.IsValid() && Imanes.Parms().Set("Texto", Venue->GetStringField("imanes"))) Imanes.Invoke();
    }

    void DefineConstruirPantallas()
    {
        UClass* DataManager = FindObject<UClass>(nullptr, ContentNames::DataManagerClass);
        if (!DataManager) return;
        std::vector<FRuntimeParam> Params;
        Params.push_back({"JsonVenue", MakePropertyFor<std::string>()});
        DefineRuntimeFunction(DataManager, "ConstruirPantallas", std::move(Params), &ConstruirPantallas);
    }

    void DefinePantalla()
    {
        FAssetRegistry::Get().RegisterAsset("/Game/Kestrune/Materials/M_Pantalla", &MakeScreenMaterial);
        std::vector<FRuntimeMember> Members;
        Members.push_back({"Screen_Padre", MakePropertyFor<std::string>()});
        Content::DefineBlueprintClass("/Game/Kestrune/Blueprints/BP_Pantalla", AActor::StaticClass(), std::move(Members), &ConstructScreen);
        // The data manager's function: recorded now, so that it is defined
        // after every definition recorded at start, the data manager's too.
        FContentRegistry::Add("ConstruirPantallas", &DefineConstruirPantallas);
    }

    const FContentRegistrant Registrant("BP_Pantalla", &DefinePantalla);
}
