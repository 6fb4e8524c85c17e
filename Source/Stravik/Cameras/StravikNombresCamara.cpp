/*
 * Holds the fixed facts about cameras by number: view counts, limits and display names.
 * NumVariantes sets the range LimitarVariante clamps to, and the names in NombreVariante must be
 * kept in step with those counts by hand.
 */
#include "Cameras/StravikNombresCamara.h"

#include "Core/StringUtil.h"

#include <algorithm>

int32_t NumVariantes(int32_t Camara)
{
    switch (Camara)
    {
    case 1:
    case 3:
    case 4: return 4;
    case 2:
    case 6:
    case 7: return 3;
    case 5: return 2;
    default: return 1;
    }
}

int32_t LimitarVariante(int32_t Camara, int32_t Variante)
{
    // The count is at least 1, so the upper limit cannot fall below 0, which std::clamp requires.
    // View 7 of camera 5 becomes 1.
    return std::clamp(Variante, 0, NumVariantes(Camara) - 1);
}

bool EsCamaraColocada(int32_t Camara)
{
    return Camara >= 1 && Camara <= NumCamaras;
}

bool EsCamaraMovil(int32_t Camara)
{
    return Camara == 2 || Camara == 6 || Camara == 7;
}

std::string NombreCamara(int32_t Camara)
{
    static const char* const Nombres[] = {"FOH", "X-RAY", "LEFT", "RIGHT", "STAGE", "ORBIT", "TRAVEL"};
    return EsCamaraColocada(Camara) ? Nombres[Camara - 1] : "TECH";
}

std::string NombreVariante(int32_t Camara, int32_t Variante)
{
    switch (Camara)
    {
    case 1:
    case 3:
    case 4: return Variante == 0 ? "FLOOR" : Variante == 1 ? "EYES" : Variante == 3 ? "HIGH" : "MID";
    case 2:
    case 6:
    case 7: return Variante == 0 ? "SLOW" : Variante == 2 ? "FAST" : "MEDIUM";
    case 5: return Variante == 1 ? "SCREENS" : "AUDIENCE";
    default: return {};
    }
}

std::string EtiquetaCamara(int32_t Camara, int32_t Variante)
{
    if (Camara <= 0) return "TECH VIEW";
    // The two escaped bytes are a middle dot in UTF-8; the space after them ends the hex escape.
    return Printf("CAM %d  \xC2\xB7  %s  \xC2\xB7  %s", Camara, NombreCamara(Camara).c_str(), NombreVariante(Camara, Variante).c_str());
}
