#pragma once
// The camera setup on disk: "_last.json" (the setup of the last run,
// rewritten after every change and read when a rig is made) and the named
// presets, "<name>.json", all in the folder "CameraPresets" under the
// saved-data folder.
//
//   GuardarUltimaConfig(*Rig);
//   std::string Nombre;
//   if (NombrePreset("  Show/B ", Nombre)) ...                // "Show_B"
//
// A preset name is trimmed; slash, question mark, colon, ampersand,
// backslash, asterisk, double quote, less-than, greater-than, vertical bar,
// percent, number sign, at sign, caret and control characters become "_";
// it keeps its first 48 characters (whole UTF-8 sequences). A name that ends
// up empty or begins with "_" (the folder's own files, such as "_last") is
// refused. Files are written whole through a temporary file (UTF-8, no
// byte-order mark, folders made) and read up to 1 MiB; a file that is
// reached through a link leading out of the folder is neither read nor
// written. Game thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AStravikCamaraRig;

std::string CarpetaPresetsCamaras();
// False when the file could not be written (nothing is reported).
bool GuardarUltimaConfig(const AStravikCamaraRig& Rig);
// The text of "_last.json"; nothing when it cannot be read.
std::optional<std::string> LeerUltimaConfig();

bool NombrePreset(std::string_view Nombre, std::string& Limpio);
// The presets' names, without "_" files, sorted ignoring case.
std::vector<std::string> ListarPresets();
// False for a refused name or a failed write.
bool GuardarPreset(std::string_view Nombre, std::string_view Texto);
std::optional<std::string> LeerPreset(std::string_view Nombre);
// True when the file was there and is gone.
bool BorrarPreset(std::string_view Nombre);
