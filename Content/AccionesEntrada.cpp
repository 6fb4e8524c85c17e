/*
 * Registers input actions under package paths, loads them by the object path RutaAccion builds,
 * and binds flight keys to two of them.
 */
#include "AccionesEntrada.h"

#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"

std::string Content::RutaAccion(std::string_view Carpeta, std::string_view Nombre)
{
    // Carpeta is joined as it stands, so it must end in a slash.
    return std::string(Carpeta) + std::string(Nombre) + "." + std::string(Nombre);
}

UInputAction* Content::Accion(std::string_view Carpeta, std::string_view Nombre)
{
    return LoadObject<UInputAction>(nullptr, RutaAccion(Carpeta, Nombre));
}

void Content::RegistrarAccion(std::string_view Carpeta, std::string_view Nombre, EInputActionValueType Tipo)
{
    FAssetRegistry::Get().RegisterAsset(std::string(Carpeta) + std::string(Nombre), [Tipo](UObject* Package, FName Name) -> UObject* {
        // Tipo is captured by value, since this may run after RegistrarAccion has returned.
        auto* Nueva = NewObject<UInputAction>(Package, nullptr, Name, RF_Standalone);
        Nueva->ValueType = Tipo;
        return Nueva;
    });
}

void Content::MapearVuelo(UInputMappingContext& Mapa, const UInputAction* Mover, const UInputAction* Subir)
{
    Mapa.MapKey(Mover, EKeys::W).Scale = FVector(0.0, 1.0, 0.0);
    Mapa.MapKey(Mover, EKeys::S).Scale = FVector(0.0, -1.0, 0.0);
    Mapa.MapKey(Mover, EKeys::D).Scale = FVector(1.0, 0.0, 0.0);
    Mapa.MapKey(Mover, EKeys::A).Scale = FVector(-1.0, 0.0, 0.0);
    // E keeps the mapping's default Scale; Q turns the sign.
    Mapa.MapKey(Subir, EKeys::E);
    Mapa.MapKey(Subir, EKeys::Q).Scale = FVector(-1.0, 0.0, 0.0);
}
