// The readers of the library service's replies, without the overlay: a
// reply's venues and setups, at the top or in its lists, read into their
// records, and a setup's date is written from whatever day, month and year
// the reply gives.

#include "Formats/Json.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikPuestaLibreria.h"
#include "Support/FuzzBoot.h"

namespace
{
    void Leer(const FJsonObject& Objeto)
    {
        (void)LeerVenueResumen(Objeto);
        (void)LeerPuesta(Objeto);
        (void)TextoFecha(EnteroDe(Objeto, "dia"), EnteroDe(Objeto, "mes"), EnteroDe(Objeto, "anio"));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FJsonObjectPtr Respuesta = ParseObject(FuzzText(Data, Size));
    if (!Respuesta) return 0;
    Leer(*Respuesta);
    for (const char* Lista : {"venues", "puestas", "autores", "links"}) ParaCadaObjeto(*Respuesta, Lista, Leer);
    return 0;
}
