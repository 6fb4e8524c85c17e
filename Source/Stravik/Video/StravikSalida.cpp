/*
 * Registers the output settings for reflection, binding each data field under its own name; the
 * size, rate and quality limits are constants and stay unbound.
 */
#include "Video/StravikSalida.h"

IMPLEMENT_STRUCT(FSTRVSalida, "/Script/Stravik")

void FSTRVSalida::BindMembers(TStructBuilder<FSTRVSalida>& B)
{
    B.Property<&FSTRVSalida::Fuente>("Fuente");
    B.Property<&FSTRVSalida::Variante>("Variante");
    B.Property<&FSTRVSalida::Ancho>("Ancho");
    B.Property<&FSTRVSalida::Alto>("Alto");
    B.Property<&FSTRVSalida::FPS>("FPS");
    B.Property<&FSTRVSalida::bNDI>("bNDI");
    B.Property<&FSTRVSalida::Calidad>("Calidad");
    B.Property<&FSTRVSalida::bRayosX>("bRayosX");
}
