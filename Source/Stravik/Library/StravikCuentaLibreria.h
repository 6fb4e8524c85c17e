#pragma once
// The library account: the two identity fields added to every library POST.
//
//   AgregarIdentidad(*Cuerpo);       // "cuenta" and "clave"
//
// "cuenta" is the installation id of the update check (IdInstalacion).
// "clave" is 32 random hexadecimal digits made once and kept in the file
// "Cuenta/clave" under the saved-data folder, outside the folders that the
// start-up clean-up empties, written through a temporary file that only its
// owner may read (mode 0600). A missing or damaged file gets a new key; when
// it cannot be written, the new key serves this run and a warning says so.
// Neither field is ever logged. Game thread.

#include <string>

class FJsonObject;

struct FSTRVIdentidad
{
    std::string Cuenta;
    std::string Clave;
};

FSTRVIdentidad IdentidadLibreria();
void AgregarIdentidad(FJsonObject& Cuerpo);
