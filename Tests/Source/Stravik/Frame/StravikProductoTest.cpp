// The product's version texts, address settings and links out of the application.

#include "Core/ConfigCache.h"
#include "Core/FileManager.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "Frame/StravikBuscarUpdate.h"
#include "Frame/StravikEnlaces.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikProducto.h"
#include "System/ProcessLauncher.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
    // Boots the engine and records every command the product code would launch, so tests can
    // compare the exact arguments without opening a browser or a file manager.
    class FStravikProductoTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // Returning true makes the caller believe the launch worked. The hook captures this
            // fixture, so it must not outlive it.
            FProcessLauncher::SetLaunchHook([this](const std::vector<std::string>& Argumentos) {
                Lanzados.push_back(Argumentos);
                return true;
            });
        }
        void TearDown() override
        {
            // Cleared before the engine stops and the fixture is destroyed, as the hook writes to
            // Lanzados.
            FProcessLauncher::SetLaunchHook({});
            FEngineTest::TearDown();
        }

        std::vector<std::vector<std::string>> Lanzados;
    };
}

TEST(StravikProducto, VersionPartsAndOrder)
{
    struct FCasoPartes
    {
        const char* Texto;
        std::vector<int32_t> Partes;
    };
    // Spaces around the text and one leading v or V are dropped, empty parts are skipped, and each
    // part gives its leading number or 0. So "v1.2-beta.x" gives 1, 2 and 0, while "vv1" keeps a v
    // and gives 0. Numbers beyond 32 bits stop at the nearest limit.
    const FCasoPartes CasosPartes[] = {
        {"v1.2-beta.x", {1, 2, 0}},
        {"  V3..4. ", {3, 4}},
        {" +7. -2", {7, -2}},
        {"vv1", {0}},
        {"99999999999.1", {INT32_MAX, 1}},
        {"-99999999999", {INT32_MIN}},
        {"", {}},
    };
    for (const FCasoPartes& C : CasosPartes) EXPECT_EQ(PartesVersion(C.Texto), C.Partes) << C.Texto;

    struct FCasoOrden
    {
        const char* A;
        const char* B;
        int32_t Orden;
    };
    const FCasoOrden CasosOrden[] = {
        {"1.2", "v1.2.0", 0}, {"1.10", "1.9", 1},  {"1.9", "1.10", -1}, {"V2", "1.99.99", 1}, {"2-beta", "2", 0},
        {"abc", "0", 0},      {"1.2.3", "1.2", 1}, {"", "0.0", 0},      {"1.0.1", "1.0.0.9", 1},
    };
    for (const FCasoOrden& C : CasosOrden)
    {
        EXPECT_EQ(UStravikProducto::CompararVersiones(C.A, C.B), C.Orden) << C.A << " vs " << C.B;
        // Swapping the two texts must flip the sign, and equal versions must give 0 both ways.
        EXPECT_EQ(UStravikProducto::CompararVersiones(C.B, C.A), -C.Orden) << C.B << " vs " << C.A;
    }
}

TEST(StravikProducto, TheVenueEntryPointsAreDeclaredAsTheContentExpects)
{
    UClass* Clase = FindObject<UClass>(nullptr, "/Script/Stravik.StravikProducto");
    ASSERT_NE(Clase, nullptr);
    struct FCaso
    {
        const char* Funcion;
        // The parameters in order; every text is passed by value, Json of the load is its output.
        std::vector<const char*> Parametros;
        std::vector<bool> Salidas;
    };
    // ReturnValue is listed as a parameter and carries the output flag too, hence the true at the
    // end of both rows. Json is an output only when loading.
    const FCaso Casos[] = {
        {"LeerVenueArchivo", {"Ruta", "Json", "ReturnValue"}, {false, true, true}},
        {"GuardarVenueArchivo", {"Ruta", "Json", "ReturnValue"}, {false, false, true}},
    };
    for (const FCaso& C : Casos)
    {
        UFunction* Funcion = Clase->FindFunctionByName(C.Funcion);
        ASSERT_NE(Funcion, nullptr) << C.Funcion;
        for (const EFunctionFlags Flag : {FUNC_Static, FUNC_BlueprintCallable, FUNC_Native, FUNC_Final, FUNC_Public})
        {
            EXPECT_TRUE(Funcion->HasAnyFunctionFlags(Flag)) << C.Funcion << " " << Flag;
        }
        // A pure node has no execution pins in a Blueprint, and reading or writing a file has to
        // happen at a definite point in the graph.
        EXPECT_FALSE(Funcion->HasAnyFunctionFlags(FUNC_BlueprintPure)) << C.Funcion;
        const std::vector<FProperty*> Parametros = Funcion->GetParameters();
        // An assertion, because the loop below indexes both tables of the row by the function's
        // own parameter count.
        ASSERT_EQ(Parametros.size(), C.Parametros.size()) << C.Funcion;
        for (size_t I = 0; I < Parametros.size(); ++I)
        {
            EXPECT_EQ(Parametros[I]->GetName(), C.Parametros[I]) << C.Funcion;
            EXPECT_EQ(Parametros[I]->HasAnyPropertyFlags(CPF_OutParm), C.Salidas[I]) << C.Funcion << "." << C.Parametros[I];
            EXPECT_FALSE(Parametros[I]->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm)) << C.Funcion << "." << C.Parametros[I];
        }
    }
}

TEST(StravikProducto, AddressSettingsBecomeHttps)
{
    struct FCaso
    {
        const char* Ajuste;
        const char* Direccion;
    };
    const FCaso Casos[] = {
        {"host/path/version.json", "https://host/path/version.json"},
        {"  \"https://a.example/v.json\"  ", "https://a.example/v.json"},
        {"HTTPS://A.example/v", "HTTPS://A.example/v"},
        {"http://a.example/v.json", ""},
        {"HTTP:a.example", ""},
        {"a.example:", ""},
        {"\"\"", ""},
        {"   ", ""},
    };
    for (const FCaso& C : Casos) EXPECT_EQ(NormalizarHttps(C.Ajuste), C.Direccion) << C.Ajuste;
}

TEST_F(FStravikProductoTest, AppVersionFromTheProjectVersion)
{
    struct FCaso
    {
        const char* Proyecto;
        const char* Version;
    };
    const FCaso Casos[] = {
        {"1.2.3.0", "1.2.3"}, {"1.0.0.0", "1.0.0"}, {"1.2.3.4", "1.2.3.4"}, {"1.0", "1.0"},
        {"2.0.0.0.0", "2.0.0"}, {"1..2.0.0", "1.2.0"}, {"", "1.0.0"},
    };
    for (const FCaso& C : Casos)
    {
        GConfig->SetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", C.Proyecto, GGameIni);
        EXPECT_EQ(UStravikProducto::VersionApp(), C.Version) << C.Proyecto;
    }
    // Removes the last row's value, both to test the default and so that it does not stay in the
    // configuration.
    GConfig->RemoveKey("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", GGameIni);
    EXPECT_EQ(UStravikProducto::VersionApp(), "1.0.0") << "the engine's default 1.0.0.0";
}

TEST_F(FStravikProductoTest, DocumentationAddressInTheInterfaceLanguage)
{
    struct FCaso
    {
        const char* Base;    // null: not set
        const char* Tema;
        const char* Idioma;
        const char* Direccion;
    };
    // An unset or empty base falls back to the default address, and an http base is turned into
    // https here, unlike in NormalizarHttps. In the topic ASCII letters become lower case, bytes
    // above ASCII are kept, and spaces, dots, slashes and marks such as ? = # are dropped, so
    // "../../etc?x=1#y" becomes "etcx1y". One literal is split before its "a" because a
    // hexadecimal escape would otherwise take that letter as another digit.
    const FCaso Casos[] = {
        {nullptr, "camaras", "es", "https://kestrune.com/docs/camaras/?lang=es"},
        {"docs.example.org/manual", "camaras", "en", "https://docs.example.org/manual/camaras/?lang=en"},
        {"HTTP://docs.example.org/", "recout", "es", "https://docs.example.org/recout/?lang=es"},
        {"https://docs.example.org/", "escenografia", "en", "https://docs.example.org/escenografia/?lang=en"},
        {"docs.example.org/", "C\xC3\x81MARAS 2!", "es", "https://docs.example.org/c\xC3\x81maras2/?lang=es"},
        {"docs.example.org/", "Luz_de-d\xC3\xAD" "a", "es", "https://docs.example.org/luz_de-d\xC3\xAD" "a/?lang=es"},
        {"docs.example.org/", "!?./ ", "en", "https://docs.example.org/?lang=en"},
        {"docs.example.org/", "../../etc?x=1#y", "en", "https://docs.example.org/etcx1y/?lang=en"},
        {"", "menu", "en", "https://kestrune.com/docs/menu/?lang=en"},
    };
    for (const FCaso& C : Casos)
    {
        // A null base removes the key, which is a different case from the last row, where the key
        // exists but is empty.
        if (C.Base) GConfig->SetString(SeccionProducto, "UrlDocumentacion", C.Base, GGameIni);
        else GConfig->RemoveKey(SeccionProducto, "UrlDocumentacion", GGameIni);
        FijarIdioma(std::string_view(C.Idioma) == "es", false);
        EXPECT_EQ(DireccionDocumentacion(C.Tema), C.Direccion) << C.Tema;
    }

    // Opened in the browser through the content's entry.
    GConfig->RemoveKey(SeccionProducto, "UrlDocumentacion", GGameIni);
    // Called by name on the class default object, the way content reaches a static library
    // function. The last row above left the language in English, hence lang=en in the expected
    // address, and "Camaras" arrives in lower case.
    FFunctionCall Abrir(UStravikProducto::StaticClass()->GetDefaultObject(), "AbrirDocumentacion");
    ASSERT_TRUE(Abrir.Parms().Set("Tema", std::string("Camaras")));
    ASSERT_TRUE(Abrir.Invoke());
    // Exactly one launch also shows that building the addresses in the loop above opened nothing.
    ASSERT_EQ(Lanzados.size(), 1u);
    EXPECT_EQ(Lanzados[0], (std::vector<std::string>{"xdg-open", "https://kestrune.com/docs/camaras/?lang=en"}));
}

TEST_F(FStravikProductoTest, FolderLinkMakesTheFolderAndShowsIt)
{
    FTempDir Temporal;
    // Neither folder exists yet, so the call has to make both levels. The space checks that the
    // path reaches the launcher as one argument, and the slash added below must be gone by then.
    const std::string Nueva = Temporal / "Guias/Nivel 2";
    EXPECT_TRUE(AbrirCarpetaEnExplorador(Nueva + "/"));
    EXPECT_TRUE(IFileManager::Get().DirectoryExists(Nueva));
    ASSERT_EQ(Lanzados.size(), 1u);
    EXPECT_EQ(Lanzados[0], (std::vector<std::string>{"xdg-open", Nueva}));

    // An ordinary file stands where the parent folder would have to be, so making "sub" under it
    // fails on any system.
    const std::string Archivo = Temporal.Write("archivo.txt", "x");
    EXPECT_FALSE(AbrirCarpetaEnExplorador(Archivo + "/sub")) << "a folder that cannot be made";
    EXPECT_FALSE(AbrirCarpetaEnExplorador(""));
    // Still the one launch from before: neither refused path reached the launcher.
    EXPECT_EQ(Lanzados.size(), 1u);
}

TEST(StravikProducto, ReflectedAsTheContentExpects)
{
    UClass* Producto = FindObject<UClass>(nullptr, "/Script/Stravik.StravikProducto");
    ASSERT_NE(Producto, nullptr);
    EXPECT_TRUE(Producto->IsChildOf(UBlueprintFunctionLibrary::StaticClass()));
    struct FFuncion
    {
        const char* Nombre;
        std::vector<std::string> Parametros;
        bool bPura;
    };
    // Parameters are in declaration order, with ReturnValue last for functions that return
    // something. AbrirDocumentacion has none, and it is not pure because it acts outside the
    // graph.
    const FFuncion Funciones[] = {
        {"AbrirDocumentacion", {"Tema"}, false},
        {"CompararVersiones", {"A", "B", "ReturnValue"}, true},
        {"VersionApp", {"ReturnValue"}, true},
    };
    for (const FFuncion& F : Funciones)
    {
        UFunction* Funcion = Producto->FindFunctionByName(F.Nombre);
        ASSERT_NE(Funcion, nullptr) << F.Nombre;
        std::vector<std::string> Nombres;
        for (FProperty* Parametro : Funcion->GetParameters()) Nombres.push_back(Parametro->GetName());
        EXPECT_EQ(Nombres, F.Parametros) << F.Nombre;
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(FUNC_Static)) << F.Nombre;
        EXPECT_EQ(Funcion->HasAnyFunctionFlags(FUNC_BlueprintPure), F.bPura) << F.Nombre;
    }

    UClass* Busqueda = FindObject<UClass>(nullptr, "/Script/Stravik.StravikBuscarUpdate");
    ASSERT_NE(Busqueda, nullptr);
    EXPECT_TRUE(Busqueda->IsChildOf(UBlueprintAsyncActionBase::StaticClass()));
    // A delegate type is registered as a function named after it with the suffix
    // "__DelegateSignature", and its parameters are what each bound event receives.
    UFunction* Firma = FindObject<UFunction>(nullptr, "/Script/Stravik.STRVUpdateResultado__DelegateSignature");
    ASSERT_NE(Firma, nullptr);
    std::vector<std::string> Campos;
    for (FProperty* Parametro : Firma->GetParameters()) Campos.push_back(Parametro->GetName());
    EXPECT_EQ(Campos, (std::vector<std::string>{"Version", "Notas", "UrlDescarga"}));
    std::vector<std::string> Eventos;
    for (FProperty* Propiedad : Busqueda->GetProperties())
    {
        // Only assignable properties appear as event pins on the node, so other properties of the
        // class are left out. The comparison below also fixes the order of the pins.
        if (Propiedad->HasAnyPropertyFlags(CPF_BlueprintAssignable)) Eventos.push_back(Propiedad->GetName());
    }
    EXPECT_EQ(Eventos, (std::vector<std::string>{"Disponible", "SinNovedades", "Fallo"}));
    UFunction* Fabrica = Busqueda->FindFunctionByName("BuscarActualizacion");
    ASSERT_NE(Fabrica, nullptr);
    EXPECT_NE(Busqueda->FindFunctionByName("Activate"), nullptr) << "started by name after the factory";
}
