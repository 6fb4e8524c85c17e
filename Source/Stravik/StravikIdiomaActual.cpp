#include "StravikIdiomaActual.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"

#include <string>

bool InterfazEnEspanol()
{
    std::string Idioma;
    return GConfig && GConfig->GetString("Stravik", "Idioma", Idioma, GGameUserSettingsIni) && CaseBlind::Equals(Idioma, "es");
}
