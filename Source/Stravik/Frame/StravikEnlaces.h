#pragma once
// Links out of the application: documentation pages in the browser and
// folders in the file manager.
//
//   DireccionDocumentacion("Cámaras 2!");   // "https://<base>/cámaras2/?lang=es" in Spanish
//
// The documentation base is the setting "UrlDocumentacion" (a host and path,
// with or without a scheme; always opened as https), else the built-in
// DocumentacionPorDefecto. Topics keep only letters, digits, "-" and "_",
// with A-Z lowered, so a topic can never change the address's shape.

#include <string>
#include <string_view>

inline constexpr const char* DocumentacionPorDefecto = "kestrune.com/docs/";

std::string DireccionDocumentacion(std::string_view Tema);

// Makes the folder (and its parents) and shows it in the file manager; a
// relative path is taken from the program's base folder. False for an empty
// text or a folder that cannot be made.
bool AbrirCarpetaEnExplorador(std::string Carpeta);
