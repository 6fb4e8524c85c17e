#pragma once
// The notice of the interface: a title and a message, both already
// translated, shown one at a time. The notice window is not part of the
// module yet: a notice goes to the log and to the listeners of AlMostrarAviso
// (the window, when it comes, and tests). Game thread only.

#include "Core/Delegate.h"

#include <string>

void MostrarAviso(const std::string& Titulo, const std::string& Texto);
TMulticastDelegate<void(const std::string& Titulo, const std::string& Texto)>& AlMostrarAviso();
