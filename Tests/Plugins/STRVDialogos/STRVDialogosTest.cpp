// The file-dialog plug-in's filters, extensions and paths, answered by the scripted backend.

#include "Core/ModuleManager.h"
#include "Core/Paths.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "STRVDialogos.h"
#include "STRVDialogosBPLibrary.h"
#include "STRVDialogosFunctionLibrary.h"
#include "System/ScriptedDialogBackend.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

namespace
{
    // The tests queue an answer in a scripted backend, call the plug-in's static functions, and
    // then check both sides: the request the dialog would have been shown with, and the paths
    // handed back. The backend is set on the one shared FDesktopPlatform, so it is put in place
    // before a test and taken off after it. An answer has to be queued before the call that is to
    // use it; a call that finds none counts as cancelled. File results are appended to the
    // caller's list, while a chosen folder replaces the caller's text.
    class STRVDialogosTest : public testing::Test
    {
    protected:
        void SetUp() override { FDesktopPlatform::Get().SetBackend(Dialogos); }
        void TearDown() override { FDesktopPlatform::Get().SetBackend(nullptr); }

        // Needs at least one request, since back() on an empty list is undefined. It is asked for
        // again after each dialog, so it gives the newest one.
        const FFileDialogRequest& UltimaPeticion() const { return Dialogos->GetRequests().back(); }

        // Made by the member initialiser, so it exists by the time SetUp hands it over.
        std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
    };

    // Turns each filter into "description=pattern", such as "XML=*.xml", so that a whole list can
    // be compared at once and a mismatch prints readably.
    std::vector<std::string> Patrones(const FFileDialogRequest& Peticion)
    {
        std::vector<std::string> Lista;
        for (const FFileDialogFilter& Filtro : Peticion.Filters) Lista.push_back(Filtro.Description + "=" + Filtro.Pattern);
        return Lista;
    }
}

TEST_F(STRVDialogosTest, SaveResultsGetTheChosenFiltersExtension)
{
    struct FCaso
    {
        const char* Descripcion;
        const char* Tipo;
        const char* Elegido;
        const char* Filtro;      // as the dialog showed it
        const char* Resultado;
    };
    // The type loses its dots before use: ".strv" gives "*.strv" and "x.m.l" gives "*.xml". A file
    // name that has an extension, such as "ya.tiene", is kept as it is. A dot in a folder does not
    // count as one, so "carpeta.d/nombre" still gets ".xml".
    const FCaso Casos[] = {
        {"", "xml", "/tmp/salida", "XML=*.xml", "/tmp/salida.xml"},
        {"", ".strv", "/tmp/show", "STRV=*.strv", "/tmp/show.strv"},
        {"Venue files", "json", "/tmp/venue", "Venue files=*.json", "/tmp/venue.json"},
        {"", "xml", "/tmp/ya.tiene", "XML=*.xml", "/tmp/ya.tiene"},
        {"", "x.m.l", "/tmp/a", "XML=*.xml", "/tmp/a.xml"},
        {"", "xml", "/tmp/carpeta.d/nombre", "XML=*.xml", "/tmp/carpeta.d/nombre.xml"},
    };
    for (const FCaso& C : Casos)
    {
        Dialogos->Enqueue({C.Elegido});
        // An entry from before the call, to show that the result is added behind it and the list
        // is not cleared.
        std::vector<std::string> Salida = {"anterior"};
        ASSERT_TRUE(USTRVDialogosFunctionLibrary::SaveFileDialog("Save", "/tmp", "", C.Descripcion, C.Tipo, ESTRVDialogosFlags::Single, Salida)) << C.Tipo;
        EXPECT_EQ(Patrones(UltimaPeticion()), std::vector<std::string>{C.Filtro}) << C.Tipo;
        EXPECT_EQ(UltimaPeticion().Mode, EFileDialogMode::Save);
        EXPECT_EQ(Salida, (std::vector<std::string>{"anterior", C.Resultado})) << C.Tipo;
    }

    // Without a file type there is no filter and nothing to add.
    Dialogos->Enqueue({"/tmp/libre"});
    std::vector<std::string> Salida;
    ASSERT_TRUE(USTRVDialogosFunctionLibrary::SaveFileDialog("Save", "/tmp", "", "", "", ESTRVDialogosFlags::Single, Salida));
    EXPECT_TRUE(UltimaPeticion().Filters.empty());
    EXPECT_EQ(Salida, std::vector<std::string>{"/tmp/libre"});
}

TEST_F(STRVDialogosTest, OpenedFilesComeBackAsChosen)
{
    // Descriptions and patterns take turns between the bars: four pieces make two filters. The bar
    // at the end does not start a third.
    const std::string Tipos = "All files (*.*)|*.*|Venue (*.json)|*.json|";
    Dialogos->Enqueue({"/tmp/venue"}, 1);
    std::vector<std::string> Salida;
    ASSERT_TRUE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", "", Tipos, ESTRVDialogosFlags::Single, Salida));
    EXPECT_EQ(Patrones(UltimaPeticion()), (std::vector<std::string>{"All files (*.*)=*.*", "Venue (*.json)=*.json"}));
    EXPECT_EQ(UltimaPeticion().Mode, EFileDialogMode::Open);
    EXPECT_FALSE(UltimaPeticion().bMultiple);
    // Opening adds no extension, unlike saving: "/tmp/venue" names an existing file and has to
    // come back exactly as chosen.
    EXPECT_EQ(Salida, std::vector<std::string>{"/tmp/venue"});

    Dialogos->Enqueue({"/tmp/show/a.json", "/tmp/show/b.json"});
    ASSERT_TRUE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", "", Tipos, ESTRVDialogosFlags::Multiple, Salida));
    EXPECT_TRUE(UltimaPeticion().bMultiple);
    // Salida still holds the first call's path, and the two new ones follow it in the order
    // chosen.
    EXPECT_EQ(Salida, (std::vector<std::string>{"/tmp/venue", "/tmp/show/a.json", "/tmp/show/b.json"}));

    // Cancelled: false and the output as it was.
    ASSERT_FALSE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", "", Tipos, ESTRVDialogosFlags::Single, Salida));
    // No answer was queued for the call above, so it plays as a cancel. The three paths are those
    // of the two earlier calls, 1 + 2.
    EXPECT_EQ(Salida.size(), 3u);
}

TEST_F(STRVDialogosTest, StartFolderNameAndBufferLimits)
{
    FTempDir Carpeta;
    Dialogos->Enqueue({Carpeta / "a.json"});
    std::vector<std::string> Salida;
    // The start folder is both relative and roundabout: "Sub/../Venues" is reduced to "Venues" and
    // then put under the base folder.
    ASSERT_TRUE(USTRVDialogosFunctionLibrary::OpenFileDialog("Pick one", "Sub/../Venues", "show.json", "", ESTRVDialogosFlags::Single, Salida));
    EXPECT_EQ(UltimaPeticion().Title, "Pick one");
    EXPECT_EQ(UltimaPeticion().DefaultPath, FPaths::Combine(FPaths::RootDir(), "Venues")) << "relative to the program's base folder";
    EXPECT_EQ(UltimaPeticion().DefaultFile, "show.json");
    EXPECT_TRUE(UltimaPeticion().Filters.empty());

    // The filter text has room for 4,094 UTF-16 units (not bytes); beyond that no filter is shown.
    // Total units: those of Inicio, then "d"s, then "|*.xml".
    const auto Filtro = [](std::string_view Inicio, size_t UnidadesInicio, size_t Total) {
        // The 6 is the length of "|*.xml". For "é" with a total of 4,094 this adds 4,087 letters:
        // 1 + 4,087 + 6. Total must be at least UnidadesInicio + 6, or the unsigned subtraction
        // wraps round to a huge length.
        return std::string(Inicio) + std::string(Total - UnidadesInicio - 6, 'd') + "|*.xml";
    };
    struct FCasoFiltro
    {
        std::string Tipos;
        size_t Filtros;
    };
    // The cases sit on both sides of the limit. The emoji text of 4,094 units is 4,096 bytes long,
    // so a limit counted in bytes would wrongly drop its filter; one counted in characters would
    // let the 4,095 case through.
    const FCasoFiltro CasosFiltro[] = {
        {Filtro("", 0, 4094), 1},
        {Filtro("", 0, 4095), 0},
        {Filtro("\xC3\xA9", 1, 4094), 1},           // "é": two bytes, one unit
        {Filtro("\xF0\x9F\x98\x80", 2, 4094), 1},   // an emoji: four bytes, two units
        {Filtro("\xF0\x9F\x98\x80", 2, 4095), 0},
    };
    for (const FCasoFiltro& C : CasosFiltro)
    {
        Dialogos->Enqueue({"/tmp/x.xml"});
        // Too long a filter text does not make the call fail: the dialog opens all the same, just
        // without a filter.
        ASSERT_TRUE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", "", C.Tipos, ESTRVDialogosFlags::Single, Salida));
        EXPECT_EQ(UltimaPeticion().Filters.size(), C.Filtros) << C.Tipos.size() << " bytes";
    }

    // Names and folders the system dialog has no room for are refused without a dialog.
    const size_t Peticiones = Dialogos->GetRequests().size();
    // An answer is waiting, so the two calls below would succeed if they got as far as a dialog.
    // Their failure is therefore a refusal, not a cancel.
    Dialogos->Enqueue({"/tmp/nunca"});
    EXPECT_FALSE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", std::string(65536, 'n'), "", ESTRVDialogosFlags::Single, Salida));
    // The slash and 65,535 letters make a path of 65,536, one more than fits.
    EXPECT_FALSE(USTRVDialogosFunctionLibrary::SaveFileDialog("Save", "/" + std::string(65535, 'p'), "", "", "xml", ESTRVDialogosFlags::Single, Salida));
    // The unchanged count shows that the backend was not asked at all.
    EXPECT_EQ(Dialogos->GetRequests().size(), Peticiones);
    Dialogos->Enqueue({"/tmp/cabe"});
    // One letter fewer than the refused name, and the call goes through: 65,535 is the longest
    // that fits.
    EXPECT_TRUE(USTRVDialogosFunctionLibrary::OpenFileDialog("Open", "/tmp", std::string(65535, 'n'), "", ESTRVDialogosFlags::Single, Salida));
}

TEST_F(STRVDialogosTest, FolderDialog)
{
    FTempDir Carpeta;
    // The answer ends in a slash, which the result below no longer has.
    Dialogos->Enqueue({Carpeta / "Elegida/"});
    std::string Elegida = "sin tocar";
    ASSERT_TRUE(USTRVDialogosFunctionLibrary::OpenFolderDialog("Folder", Carpeta.Path(), Elegida));
    EXPECT_EQ(UltimaPeticion().Mode, EFileDialogMode::Folder);
    EXPECT_EQ(UltimaPeticion().DefaultPath, Carpeta.Path());
    EXPECT_EQ(Elegida, Carpeta / "Elegida");

    // A start folder that is not there is not set; cancel leaves the output alone.
    ASSERT_FALSE(USTRVDialogosFunctionLibrary::OpenFolderDialog("Folder", Carpeta / "no-existe", Elegida));
    EXPECT_EQ(UltimaPeticion().DefaultPath, "");
    EXPECT_EQ(Elegida, Carpeta / "Elegida");
}

// A plain TEST without the fixture: no dialog is opened here, so no backend is needed.
TEST(STRVDialogos, ModuleClassesAndEnumerationAreRegistered)
{
    EXPECT_NE(FModuleManager::Get().LoadModule("STRVDialogos"), nullptr);
    // Found by its full path, package and name, so no outer object is given.
    UEnum* Flags = FindObject<UEnum>(nullptr, "/Script/STRVDialogos.ESTRVDialogosFlags");
    ASSERT_NE(Flags, nullptr);
    // The numbers are checked as well as the names, since a flag passed on or stored as a number
    // depends on them.
    EXPECT_EQ(Flags->GetValueByName("Single"), 0);
    EXPECT_EQ(Flags->GetValueByName("Multiple"), 1);

    UClass* Biblioteca = FindObject<UClass>(nullptr, "/Script/STRVDialogos.STRVDialogosFunctionLibrary");
    ASSERT_NE(Biblioteca, nullptr);
    for (const char* Funcion : {"OpenFileDialog", "SaveFileDialog", "OpenFolderDialog"})
    {
        UFunction* Encontrada = Biblioteca->FindFunctionByName(Funcion);
        ASSERT_NE(Encontrada, nullptr) << Funcion;
        // Both flags are required: static, so that no object is needed, and callable from
        // Blueprints.
        EXPECT_TRUE(Encontrada->HasAllFunctionFlags(FUNC_Static | FUNC_BlueprintCallable)) << Funcion;
    }
    std::vector<std::string> Parametros;
    for (FProperty* Parametro : Biblioteca->FindFunctionByName("SaveFileDialog")->GetParameters()) Parametros.push_back(Parametro->GetName());
    // The reflected names in order of declaration, with the output list among them and the return
    // value last. Renaming or moving a parameter in C++ changes this list, and with it what
    // callers by name rely on.
    EXPECT_EQ(Parametros, (std::vector<std::string>{"DialogTitle", "DefaultPath", "DefaultFile", "FileTypeDescription", "FileType", "Flags",
                                                    "OutFilenames", "ReturnValue"}));

    // The template's sample function answers -1 whatever it gets, also when called by name.
    FFunctionCall Muestra(FindObject<UClass>(nullptr, "/Script/STRVDialogos.STRVDialogosBPLibrary")->GetDefaultObject(), "STRVDialogosSampleFunction");
    ASSERT_TRUE(Muestra.IsValid());
    // Parameters are set by their reflected name before Invoke, and the return value is read from
    // the same block afterwards.
    ASSERT_TRUE(Muestra.Parms().Set("Param", 42.0f));
    ASSERT_TRUE(Muestra.Invoke());
    EXPECT_EQ(Muestra.Parms().GetReturn<float>(), -1.0f);
    EXPECT_EQ(USTRVDialogosBPLibrary::STRVDialogosSampleFunction(0.0f), -1.0f);
}
