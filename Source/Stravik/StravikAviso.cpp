#include "StravikAviso.h"

#include "StravikLog.h"

void MostrarAviso(const std::string& Titulo, const std::string& Texto)
{
    UE_LOG(LogStravik, Warning, "%s: %s", Titulo.c_str(), Texto.c_str());
    AlMostrarAviso().Broadcast(Titulo, Texto);
}

TMulticastDelegate<void(const std::string& Titulo, const std::string& Texto)>& AlMostrarAviso()
{
    static TMulticastDelegate<void(const std::string&, const std::string&)> Evento;
    return Evento;
}
