/*
 * Tests the two translation tables as data: the interface table, looked up by English text, and
 * the content table, looked up by namespace and key. Helpers scan the tables, pull out the
 * placeholders and split the rows into listed ones and this program's own. The tests then compare
 * the parts with the expected lists, in order, so a lost, moved or respelled row shows up. Row
 * form, line breaks and chosen Spanish wordings are checked separately.
 */
#include "Language/StravikTraducciones.h"
#include "Language/StravikTraductor.h"
#include "StravikTablasEsperadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{
    // Scans for an exact match, without patterns. A text that has no row gives "<missing>", so a
    // failed comparison says what is wrong instead of showing an empty string.
    std::string Espanol(std::string_view Ingles)
    {
        for (const FSTRVFilaTraduccion& Fila : TablaTraducciones())
        {
            if (Fila.Ingles == Ingles) return std::string(Fila.Espanol);
        }
        return "<missing>";
    }

    // Collects the Spanish of every row with this English, since the same word can stand under
    // several keys. The result is sorted so that expectations do not depend on table order, and
    // repeats are kept so that they can be counted.
    std::vector<std::string> EspanolContenido(std::string_view Ingles)
    {
        std::vector<std::string> Resultado;
        for (const FSTRVFilaTextoContenido& Fila : TablaTextosContenido())
        {
            if (Fila.Ingles == Ingles) Resultado.emplace_back(Fila.Espanol);
        }
        std::sort(Resultado.begin(), Resultado.end());
        return Resultado;
    }

    // Every brace group of a text, in order: "{}", "{t}" and any malformed one
    // (an unclosed "{..." or a lone "}").
    std::vector<std::string> Llaves(std::string_view Texto)
    {
        std::vector<std::string> Resultado;
        for (size_t I = 0; I < Texto.size(); ++I)
        {
            // A closing brace that belongs to a group is skipped together with that group, so one
            // met here has no opening and is reported as malformed.
            if (Texto[I] == '}')
            {
                Resultado.emplace_back("}");
            }
            else if (Texto[I] == '{')
            {
                // Looks for the next brace of either kind, so a group never swallows the start of
                // another. In "{a{}" the search from the first brace stops at the second "{": the
                // pieces are "{a", malformed, and then "{}". With no further brace the piece runs
                // to the end of the text.
                const size_t Cierre = Texto.find_first_of("{}", I + 1);
                const bool bCerrada = Cierre != std::string_view::npos && Texto[Cierre] == '}';
                const size_t Fin = bCerrada ? Cierre + 1 : (Cierre == std::string_view::npos ? Texto.size() : Cierre);
                Resultado.emplace_back(Texto.substr(I, Fin - I));
                I = Fin - 1;
            }
        }
        return Resultado;
    }

    bool EsHexadecimalMayuscula(std::string_view Clave)
    {
        // Exactly 32 digits with capital letters; lower case fails. A key such as
        // "5B1D0E7A4C2F9A31B8E64D20STRVMI01" has the length but not the digits, so it needs to be
        // listed by name.
        return Clave.size() == 32 && std::all_of(Clave.begin(), Clave.end(), [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); });
    }

    size_t Contar(std::string_view Texto, char Caracter)
    {
        // Counts bytes, which is exact for the line-break characters it is used with, as these
        // never occur inside a longer UTF-8 character.
        return static_cast<size_t>(std::count(Texto.begin(), Texto.end(), Caracter));
    }

    // One English text with the Spanish expected for it, used for the pattern rows and for the
    // plain wordings alike.
    struct FPar
    {
        const char* Ingles;
        const char* Espanol;
    };

    // The pattern rows in table order, with their Spanish as the table must give it.
    const FPar PatronesEsperados[] = {
        {"UPDATE  v{}", "ACTUALIZACIÓN  v{}"},
        {"Stravik v{} is the latest version.", "Stravik v{} es la versión más reciente."},
        {"Could not check for updates.\n{t}", "No se pudo buscar actualizaciones.\n{}"},
        {"1 slice selected: {}", "1 slice elegido: {}"},
        {"{} slices selected", "{} slices elegidos"},
        {"STEP {} m", "PASO {} m"},
        {"ATTACHED: {} is on the {t} of {} (anchor).", "UNIDO: {} va en el lado {} de {} (ancla)."},
        {"ANCHOR (stays): {}\nMOVING: {}", "ANCLA (queda fija): {}\nSE MUEVE: {}"},
        {"{}  >  {}   ({t})", "{}  >  {}   ({})"},
        {"CAM {}  ·  {}  ·  {t}", "CAM {}  ·  {}  ·  {}"},
        {"{}. {} · {t}", "{}. {} · {}"},
        {"Find this output in OBS / Resolume as \"{}\" ({t})", "Buscá esta salida en OBS / Resolume como \"{}\" ({})"},
        {"Camera {} {} (its view is chosen in the CAMERAS panel)", "Cámara {} {} (su vista se elige en el panel CÁMARAS)"},
        {"{} cameras in HIGH: each one renders the venue again. If the FPS drop, use LIGHT, fewer outputs, 720 or FPS 30. PGM costs almost nothing.",
         "{} cámaras en ALTO: cada una vuelve a renderizar el venue. Si bajan los FPS, usá LIVIANO, menos salidas, 720 o FPS 30. PGM casi no consume."},
        // Our own rows: the version found is too old.
        {"OBS {} is too old: Stravik needs OBS Studio 30 or newer (obsproject.com).", "OBS {} es muy viejo: Stravik necesita OBS Studio 30 o más nuevo (obsproject.com)."},
        {"OBS {} found: update it to version 30 or newer from obsproject.com, then press CHECK.",
         "Se encontró OBS {}: actualizalo a la versión 30 o más nueva desde obsproject.com y después apretá REVISAR."},
        {"Record OUT {} (it is OFF now: turn it ON to have an image)", "Grabar OUT {} (ahora está OFF: prendela para tener imagen)"},
        {"Record OUT {}", "Grabar OUT {}"},
        {"OBS {} connected.", "OBS {} conectado."},
        {"Could not connect to OBS ({}). Is OBS open?", "No se pudo conectar con OBS ({}). ¿Está abierto?"},
        {"No automatic installer found for {}. Opening its page to install it by hand.", "No hay instalador automático para {}. Se abre su página para instalarlo a mano."},
        {"Download of {} failed. Opening its page.", "Falló la descarga de {}. Se abre su página."},
        {"Downloading {}...", "Descargando {}..."},
        {"Installing {}: follow the installer (it is detected by itself when it finishes).", "Instalando {}: seguí el instalador (se detecta solo cuando termina)."},
        {"OUT{} is off: turn it ON in REC OUTPUT to record it.", "OUT{} está apagada: prendela en REC OUTPUT para grabarla."},
        {"Recording stopped. Files in {}", "Grabación detenida. Archivos en {}"},
        {"Recording{} (OUT{} skipped: it is off)", "Grabando{} (OUT{} salteada: está apagada)"},
        {"Recording{}", "Grabando{}"},
        {"{}\n{} slices  ·  {} m2 of LED", "{}\n{} slices  ·  {} m2 de LED"},
        {"OUT {} is OFF: turn it ON to record it", "OUT {} está apagada: prendela para grabarla"},
        {"OUT {} in MULTI: on / off", "OUT {} en MULTI: sí / no"},
        {"OUT {} is OFF: turn it ON to use it in MULTI", "OUT {} está apagada: prendela para usarla en MULTI"},
        {"OBS is on the Stravik profile but with your scene collection \"{}\". Stravik uses its own scene collection (yours is not touched).",
         "OBS está en el perfil Stravik pero con tu colección de escenas \"{}\". Stravik usa su propia colección de escenas (la tuya no se toca)."},
        {"OBS is using your profile \"{}\" and scene collection \"{}\". Stravik works in its own profile, where it sets the canvas and FPS by itself (your profile is not touched).",
         "OBS está usando tu perfil \"{}\" y tu colección de escenas \"{}\". Stravik trabaja en su propio perfil, donde ajusta solo el lienzo y los FPS (tu perfil no se toca)."},
        {"The OBS canvas must change to {} x {} at {} FPS, but OBS has an output running (for example the NDI Main Output of DistroAV). It changes when OBS restarts.",
         "El lienzo de OBS tiene que pasar a {} x {} a {} FPS, pero OBS tiene una salida funcionando (por ejemplo la salida NDI principal de DistroAV). Se cambia al reiniciar OBS."},
        {"OBS records every file at {} FPS", "OBS graba todos los archivos a {} FPS"},
        {"All recordings are made at {} FPS (OBS works at one speed). Outputs at other FPS: {}.",
         "Todas las grabaciones salen a {} FPS (OBS trabaja a una sola velocidad). Salidas con otros FPS: {}."},
        {"OBS {} connected on {}.", "OBS {} conectado en {}."},
        {"Could not connect to OBS on {}:{}. Check that OBS is open on that PC, the IP and port, and that the Windows firewall lets OBS in.",
         "No se pudo conectar con OBS en {}:{}. Revisá que OBS esté abierto en esa PC, la IP y el puerto, y que el firewall de Windows deje entrar a OBS."},
        {"Recording stopped. Files on the OBS PC, in {}", "Grabación detenida. Archivos en la PC de OBS, en {}"},
        {"The OBS canvas must change to {} x {} at {} FPS, but OBS on the other PC has an output running (for example the NDI Main Output of DistroAV). Set it there in Settings > Video (Base and Output resolution, FPS) and press RETRY.",
         "El lienzo de OBS tiene que pasar a {} x {} a {} FPS, pero el OBS de la otra PC tiene una salida funcionando (por ejemplo la salida NDI principal de DistroAV). Cambialo allá en Ajustes > Video (resolución base y de salida, FPS) y apretá REINTENTAR."},
        {"NETWORK: the recordings are saved on the OBS PC, in {}", "RED: las grabaciones quedan en la PC de OBS, en {}"},
        {"Segment {}: the cabinet doesn't fit, {} px left over.", "Tramo {}: el gabinete no entra, sobran {} px."},
        {"Correct length: {} or {} px.", "Largo correcto: {} o {} px."},
        {"Correct length: {} px.", "Largo correcto: {} px."},
        {"The segments are longer than the slice ({} px).", "Los tramos son más largos que el slice ({} px)."},
        {"Slice pixels don't match this cabinet: {} px left over.", "Los píxeles del slice no coinciden con este gabinete: sobran {} px."},
        {"Correct slice width: {} or {} px.", "Ancho correcto del slice: {} o {} px."},
        {"Correct slice width: {} px.", "Ancho correcto del slice: {} px."},
    };
}

TEST(StravikTraducciones, EveryRowHasOneUniqueEnglishTextAndASpanishText)
{
    std::set<std::string_view> Vistos;
    for (const FSTRVFilaTraduccion& Fila : TablaTraducciones())
    {
        EXPECT_FALSE(Fila.Ingles.empty());
        EXPECT_FALSE(Fila.Espanol.empty()) << Fila.Ingles;
        // The English text is the lookup key of this table, so a second row with the same text
        // would make the answer depend on the search. The insert reports false for the repeat, and
        // the message names it.
        EXPECT_TRUE(Vistos.insert(Fila.Ingles).second) << "repeated: " << Fila.Ingles;
    }
}

namespace
{
    using FTextos = std::vector<std::string_view>;

    // The texts of Tabla, in order, split into those Listadas names and the others.
    template <class FFila, class FTexto>
    std::pair<FTextos, FTextos> Separar(std::span<const FFila> Tabla, std::span<const std::string_view> Listadas, FTexto Texto)
    {
        // The set answers only whether a text is listed, not how often. With A and C listed, a
        // table of A, B, C, A splits into A, C, A and B: repeats and order survive, and comparing
        // with the list then catches an extra or missing repeat.
        const std::set<std::string_view> Nombradas(Listadas.begin(), Listadas.end());
        std::pair<FTextos, FTextos> Partes;
        for (const FFila& Fila : Tabla) (Nombradas.count(Texto(Fila)) ? Partes.first : Partes.second).push_back(Texto(Fila));
        return Partes;
    }

    // Copies the span into a vector, because spans have no equality operator. The views inside
    // still point at the listed texts.
    FTextos Vector(std::span<const std::string_view> Textos) { return FTextos(Textos.begin(), Textos.end()); }
}

TEST(StravikTraducciones, EveryListedKeyIsThereExactlyInTableOrderAndTheRestAreOurOwn)
{
    // Pins the length of the list itself. If a text were dropped from both the list and the table,
    // the comparisons below would still agree. It is an ASSERT because they mean little against a
    // wrong list.
    ASSERT_EQ(ClavesListadas().size(), 823u);
    const auto [Listadas, Propias] = Separar(TablaTraducciones(), ClavesListadas(), [](const FSTRVFilaTraduccion& Fila) { return Fila.Ingles; });
    // A respelled row fails twice: it is missing from the listed part and turns up among our own.
    // A row moved within its part fails through the order, while the way the two parts interleave
    // is not compared.
    EXPECT_EQ(Listadas, Vector(ClavesListadas()));
    EXPECT_EQ(Propias, Vector(ClavesPropias()));
}

TEST(StravikTextosContenido, EveryListedTextIsThereExactlyInTableOrderAndTheRestAreOurOwn)
{
    // Together with the table size of 170 checked further down, this leaves room for one row of
    // our own. The list counts repeated English texts each time they occur, so 169 is a number of
    // rows and not of different texts.
    ASSERT_EQ(TextosContenidoListados().size(), 169u);
    // The English column repeats here, so a new row whose English is already listed lands in the
    // listed part. It then has to be added to that list at its place, not to our own texts.
    const auto [Listados, Propios] = Separar(TablaTextosContenido(), TextosContenidoListados(), [](const FSTRVFilaTextoContenido& Fila) { return Fila.Ingles; });
    EXPECT_EQ(Listados, Vector(TextosContenidoListados()));
    EXPECT_EQ(Propios, Vector(TextosContenidoPropios()));
}

TEST(StravikTraducciones, SpanishKeepsEveryPlaceholderAndLineBreak)
{
    for (const FSTRVFilaTraduccion& Fila : TablaTraducciones())
    {
        const std::vector<std::string> DelIngles = Llaves(Fila.Ingles);
        const std::vector<std::string> DelEspanol = Llaves(Fila.Espanol);
        for (const std::string& Llave : DelIngles)
        {
            // Fails on any other group, such as a named placeholder or an unclosed brace. A
            // malformed Spanish text is caught by the comparison after the loop, which accepts
            // nothing but "{}".
            EXPECT_TRUE(Llave == "{}" || Llave == "{t}") << Fila.Ingles;
        }
        // The capture of a "{t}" is already Spanish when it is put in, so the
        // Spanish writes every placeholder as "{}".
        EXPECT_EQ(DelEspanol, std::vector<std::string>(DelIngles.size(), "{}")) << Fila.Ingles << " / " << Fila.Espanol;
        // Breaks are counted by kind, so a "\r\n" in the English must not turn into a bare "\n".
        // The unsaved-changes question, for example, has one of each in both languages.
        EXPECT_EQ(Contar(Fila.Espanol, '\n'), Contar(Fila.Ingles, '\n')) << Fila.Ingles;
        EXPECT_EQ(Contar(Fila.Espanol, '\r'), Contar(Fila.Ingles, '\r')) << Fila.Ingles;
    }
}

TEST(StravikTraducciones, PatternRowsAreExactlyTheExpectedOnesInOrder)
{
    std::vector<std::pair<std::string, std::string>> Reales;
    for (const FSTRVFilaTraduccion& Fila : TablaTraducciones())
    {
        // Any brace group makes a row a pattern, so a new row with a placeholder must also enter
        // the expected list, at the same place as in the table.
        if (!Llaves(Fila.Ingles).empty()) Reales.emplace_back(Fila.Ingles, Fila.Espanol);
    }
    std::vector<std::pair<std::string, std::string>> Esperados;
    for (const FPar& Par : PatronesEsperados) Esperados.emplace_back(Par.Ingles, Par.Espanol);
    // Order is compared because patterns can overlap: "Recording (OUT2 skipped: it is off)" fits
    // the longer row with OUT{} and also "Recording{}", which the table has after it. A swapped
    // pair fails here even with every wording intact.
    EXPECT_EQ(Reales, Esperados);
    // Each of them serves as a pattern, not only as an exact entry.
    EXPECT_EQ(FSTRVTraductor(TablaTraducciones()).GetPatrones().size(), std::size(PatronesEsperados));
}

TEST(StravikTraducciones, GivenSpanishTextsAreUsedAsGiven)
{
    // Wordings fixed one by one, with spacing and breaks included: "CLOSE  (C)" has two spaces,
    // and the file filters keep the part after the bar unchanged. "MULTIVIEW" is the same in both
    // languages but still needs its row, since the lookup would give "<missing>" without one.
    const FPar Dados[] = {
        {"Select Resolume XML", "Elegí el XML de Resolume"},
        {"UPDATE", "ACTUALIZACIÓN"},
        {"UP TO DATE", "ESTÁS AL DÍA"},
        {"no connection", "sin conexión"},
        {"not configured", "no configurado"},
        {"invalid version file", "archivo de versión inválido"},
        {"LEFT", "IZQ"},
        {"RIGHT", "DER"},
        {"CENTER", "CENTRO"},
        {"CLOSE", "CERRAR"},
        {"CLOSE  (C)", "CERRAR  (C)"},
        {"This venue has unsaved changes\r\nQuit anyway?", "Este venue tiene cambios sin guardar\r\n¿Salir igual?"},
        {"updated", "actualizadas"},
        {"renamed", "renombradas"},
        {"new", "nuevas"},
        {"removed", "quitadas"},
        {"LIVE", "EN VIVO"},
        {"MULTIVIEW", "MULTIVIEW"},
        {"XML Files (*.xml)|*.xml", "Archivos XML (*.xml)|*.xml"},
        {"JSON Files (*.json)|*.json", "Archivos JSON (*.json)|*.json"},
        // The same English in the content's table follows its key, not this table.
        {"START", "INICIO"},
        {"HEIGHT", "ALTURA"},
        {"SELECT", "SELECCIONAR"},
    };
    for (const FPar& Par : Dados)
    {
        EXPECT_EQ(Espanol(Par.Ingles), Par.Espanol) << Par.Ingles;
    }
}

TEST(StravikTextosContenido, RowsAreNamedByUniqueKeysOfTheContent)
{
    // Maps each key that is a name, not a hexadecimal number, to the namespace its row must have.
    // A new row with such a key has to be added here and to the count at the end, or it fails the
    // hexadecimal check.
    const std::map<std::string, std::string> Nombradas = {
        {"Menu_Idioma", "STRV"},
        {"Menu_BotonIdioma", "STRV"},
        {"5B1D0E7A4C2F9A31B8E64D20STRVMI01", ""},
        {"STRV_BTN_PANELES", ""},
        {"STRV_BTN_EXPORTARPAQ", ""},
    };
    std::set<std::pair<std::string_view, std::string_view>> Vistas;
    int Nombres = 0;
    for (const FSTRVFilaTextoContenido& Fila : TablaTextosContenido())
    {
        // Namespace and key are inserted as a pair, since the two together identify a content
        // text. The same key could thus stand in two namespaces without failing at this line.
        EXPECT_TRUE(Vistas.insert({Fila.Espacio, Fila.Clave}).second) << "repeated key: " << Fila.Clave;
        EXPECT_FALSE(Fila.Ingles.empty()) << Fila.Clave;
        EXPECT_FALSE(Fila.Espanol.empty()) << Fila.Clave;
        if (auto Nombrada = Nombradas.find(std::string(Fila.Clave)); Nombrada != Nombradas.end())
        {
            EXPECT_EQ(Fila.Espacio, Nombrada->second) << Fila.Clave;
            // Counts the named rows that were met, because the loop sees just the rows that exist
            // and would not notice one that is gone.
            ++Nombres;
        }
        else
        {
            EXPECT_TRUE(EsHexadecimalMayuscula(Fila.Clave)) << Fila.Clave;
            // Keys in hexadecimal form go with an empty namespace; a row with any other namespace
            // must be one of the named keys.
            EXPECT_EQ(Fila.Espacio, "") << Fila.Clave;
        }
        // Only the import button shows another English than its source.
        if (Fila.Ingles == "IMPORT XML (Create New Venue)") EXPECT_EQ(Fila.InglesPropio, "IMPORT (new venue)");
        else EXPECT_EQ(Fila.InglesPropio, "") << Fila.Ingles;
    }
    // Five unique rows, each with the namespace of its name, can only be all five names.
    EXPECT_EQ(Nombres, 5);
    EXPECT_EQ(TablaTextosContenido().size(), 170u);
}

TEST(StravikTextosContenido, GivenSpanishTextsFollowTheirKeys)
{
    // Expected Spanish by key. A row that is absent goes unnoticed in this test; the count of
    // named rows in the test before covers that.
    const std::map<std::string_view, std::string_view> Nombradas = {
        {"Menu_Idioma", "IDIOMA"},
        {"Menu_BotonIdioma", "ESPAÑOL"},
        {"5B1D0E7A4C2F9A31B8E64D20STRVMI01", "MÁS INFO"},
        {"STRV_BTN_PANELES", "PANELES"},
        {"STRV_BTN_EXPORTARPAQ", "EXPORTAR VENUE"},
    };
    for (const FSTRVFilaTextoContenido& Fila : TablaTextosContenido())
    {
        if (auto Nombrada = Nombradas.find(Fila.Clave); Nombrada != Nombradas.end())
        {
            EXPECT_EQ(Fila.Espanol, Nombrada->second) << Fila.Clave;
        }
    }
    // Found by its source English, not by the shorter "IMPORT (new venue)" that the button shows.
    EXPECT_EQ(EspanolContenido("IMPORT XML (Create New Venue)"), std::vector<std::string>{"IMPORTAR (venue nuevo)"});
    // Four rows share this English, and two of them also share the Spanish, so the repeat is part
    // of the expectation. The values are in byte order as the helper sorts them: "ACTUALIZACIÓN"
    // comes before "ACTUALIZAR" because C sorts before R.
    EXPECT_EQ(EspanolContenido("UPDATE"), (std::vector<std::string>{"ACTUALIZACIÓN", "ACTUALIZAR", "ACTUALIZAR", "CAMBIAR"}));
    EXPECT_EQ(EspanolContenido("QUIT").size(), 3u);
    // These three words differ from the interface table on purpose: "START" is "EMPEZAR" here and
    // "INICIO" there, "HEIGHT" is "ALTO" against "ALTURA", and "SELECT" is "ELEGIR" against
    // "SELECCIONAR". Making the two tables agree would break one of the tests.
    EXPECT_EQ(EspanolContenido("START"), std::vector<std::string>{"EMPEZAR"});
    EXPECT_EQ(EspanolContenido("HEIGHT"), std::vector<std::string>{"ALTO"});
    EXPECT_EQ(EspanolContenido("SELECT"), std::vector<std::string>{"ELEGIR"});
}
