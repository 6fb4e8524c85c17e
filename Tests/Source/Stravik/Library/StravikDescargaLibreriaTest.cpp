// DOWNLOAD as a user meets it, against the local library service: where the
// venue and its XML land and under what names, what the status line says,
// and that a failed, oversized or hostile download leaves nothing behind.

#include "LibreriaDePrueba.h"
#include "ZipDePrueba.h"

#include "Library/StravikDescargaLibreria.h"

#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "TestFiles/TempDir.h"
#include "Venue/StravikVenueArchivo.h"

#include <filesystem>

namespace
{
    // The start of the status line after a download that worked. The tests add the name the venue
    // got and, when there is one, the line about its XML.
    const std::string Guardado = "Saved in your venues:";
    // Shown when the file did not arrive whole or was refused by its size; Danado is for a package
    // that arrived but could not be unpacked.
    const std::string Fallida = "The download did not work. Check your internet connection and try again.";
    const std::string Danado = "This .strv file is damaged or was not made by Stravik.";

    // A small well-formed package, one venue document and one scenery file. Each hostile package
    // is this one with a single thing wrong, so its refusal can only come from that.
    std::vector<FMiembroPrueba> Miembros()
    {
        return {{.Nombre = "V.json", .Datos = R"({"slices":[]})"}, {.Nombre = "Escenografia/V/sala.glb", .Datos = "glTF"}};
    }

    // The venues catalogue, with hostile packages: a member leaving its folder, a link, a wrong CRC-32.
    FFakeCatalogue CatalogoHostil()
    {
        FFakeCatalogue Catalogo = CatalogoConPuestas();
        std::vector<FMiembroPrueba> Fuera = Miembros();
        Fuera.push_back({.Nombre = "Escenografia/V/../../x", .Datos = "x"});
        std::vector<FMiembroPrueba> Enlace = Miembros();
        // The high byte 3 of the version says the entry was made on Unix, so the upper 16 bits of
        // the external attributes are a Unix file mode. 0120777 is the mode of a symbolic link,
        // and the member's data is the path it points to.
        Enlace.push_back({.Nombre = "Escenografia/V/enlace", .Datos = "/etc/passwd", .VersionHecha = 0x031E, .AtributosExternos = 0120777u << 16});
        std::vector<FMiembroPrueba> Crc = Miembros();
        // The second member, sala.glb, now declares a checksum that its bytes do not have.
        Crc[1].Crc = 1;
        Catalogo.Files.push_back({"fuera.strv", "", "", ZipDePrueba(Fuera), EFakeFile::Served, 0});
        Catalogo.Files.push_back({"enlace.strv", "", "", ZipDePrueba(Enlace), EFakeFile::Served, 0});
        Catalogo.Files.push_back({"crc.strv", "", "", ZipDePrueba(Crc), EFakeFile::Served, 0});
        return Catalogo;
    }

    // Fixture that downloads from the local service with the library's layer open. A file lands
    // first in the "Libreria" folder and moves on to the venues from there, so the tests list both
    // folders to see what was kept and what was left behind.
    class StravikDescargaLibreriaTest : public FLibreriaTest
    {
    protected:
        StravikDescargaLibreriaTest() : FLibreriaTest(CatalogoHostil()) {}

        void SetUp() override
        {
            FLibreriaTest::SetUp();
            Libreria()->MostrarCapa();
        }

        void TearDown() override
        {
            // Empty brings back the default cap, so the limit of one test does not reach the next.
            FijarAjusteLibreria("MaxMBDescarga", "");
            FLibreriaTest::TearDown();
        }

        static std::string CarpetaLibreria() { return FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria"); }

        // A folder that does not exist counts as an empty tree, so a test can compare with
        // FArbol{} whether or not the download created it.
        static FArbol Listar(const std::string& Carpeta) { return IFileManager::Get().DirectoryExists(Carpeta) ? ListarArbol(Carpeta) : FArbol{}; }

        // A setup of "Club" in Madrid, March 2024, served from the file Archivo.
        FSTRVPuesta Puesta(const std::string& Archivo, const std::string& Ext, const std::string& Xml = {}) const
        {
            FSTRVPuesta P;
            P.Anio = 2024;
            P.Mes = 3;
            P.VenueNombre = "Club";
            P.VenueCiudad = "Madrid";
            P.Bajar = Servicio.FileUrl(Archivo);
            // An empty address means that the setup has no XML, and Descargar then waits for the
            // venue alone.
            P.BajarXml = Xml.empty() ? std::string() : Servicio.FileUrl(Xml);
            P.Ext = Ext;
            return P;
        }

        // DOWNLOAD, until the venue file's answer and, when the setup has one, the XML's have been handled.
        bool Descargar(const FSTRVPuesta& P)
        {
            // Taken before the request, so that the two records expected below, one for the venue
            // and one for its XML, are those of this download.
            const size_t Antes = Servicio.GetRecords().size();
            DescargarPuesta(*Libreria(), P);
            if (!Esperar([&] { return !Libreria()->bOcupado; })) return false;
            // bOcupado falls when the venue has been handled, with the XML possibly still on its
            // way. No XML follows when the setup has none or the venue failed, so there is nothing
            // more to wait for.
            if (P.BajarXml.empty() || Libreria()->bEstadoError) return true;
            // The XML's own file exists from before it is sent until its answer has been handled.
            return Esperar([&] { return Servicio.GetRecords().size() >= Antes + 2 && !HayParciales(); });
        }

        size_t PedidosDe(const std::string& Archivo) const
        {
            const std::vector<FTestHttpServer::FRecord> Registros = Servicio.GetRecords();
            return static_cast<size_t>(std::count_if(Registros.begin(), Registros.end(), [&](const auto& R) { return R.Path == "/files/" + Archivo; }));
        }

        static bool HayParciales()
        {
            for (const std::string& Entrada : Listar(CarpetaLibreria()))
            {
                // bajado.strv is the complete package, which may stay after a failed unpacking.
                // Any other entry is a transfer whose answer has not been handled yet.
                if (Entrada != "bajado.strv") return true;
            }
            return false;
        }
    };
}

TEST(StravikDescargaNombres, AFreeNameNeverReplacesAFileAndKeepsServerTextsInTheirFolder)
{
    FTempDir Carpeta;
    struct FCaso
    {
        std::string Nombre;
        std::string Esperado;
    };
    // Each character that a file name may not hold becomes one underscore, control characters
    // included. In the last case the slashes go and the dots stay, which leaves a single name
    // inside the folder instead of a path out of it. The NUL is added apart because a plain
    // literal would end at it.
    const FCaso Casos[] = {
        {"Club - Madrid 2024-03", "Club - Madrid 2024-03.json"},
        {"Club 2024-03", "Club 2024-03.json"},
        {"A/B:C?D", "A_B_C_D.json"},
        {"\\*\"<>|", "______.json"},
        {std::string("Tab\tNul") + '\0' + "Del\x7f", "Tab_Nul_Del_.json"},
        {"../../fuera", ".._.._fuera.json"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(NombreLibre(Carpeta.Path(), Caso.Nombre, "json"), Carpeta / Caso.Esperado) << Caso.Esperado;

    // The number starts at 2, since the file without one counts as the first, and it rises until a
    // name is free.
    Carpeta.Write("Club 2024-03.json", "{}");
    EXPECT_EQ(NombreLibre(Carpeta.Path(), "Club 2024-03", "json"), Carpeta / "Club 2024-03 (2).json");
    Carpeta.Write("Club 2024-03 (2).json", "{}");
    EXPECT_EQ(NombreLibre(Carpeta.Path(), "Club 2024-03", "json"), Carpeta / "Club 2024-03 (3).json");
    EXPECT_EQ(NombreLibre(Carpeta.Path(), "Club 2024-03", "xml"), Carpeta / "Club 2024-03.xml") << "another extension is another name";

    Carpeta.Write("X.json", "{}");
    // With X.json itself these fill all 999 names. The result is then empty, which callers must
    // take as "do not write".
    for (int N = 2; N <= 999; ++N) Carpeta.Write("X (" + std::to_string(N) + ").json", "{}");
    EXPECT_EQ(NombreLibre(Carpeta.Path(), "X", "json"), "") << "no free name after 999";
}

TEST(StravikDescargaNombres, SizesReadInKilobytesThenMegabytes)
{
    // Below 1048576 bytes the size is in whole kilobytes, rounded down but never under 1, so
    // 1048575 reads 1023 KB. From there on it has one decimal: 3000000 / 1048576 = 2.86 reads 2.9
    // MB.
    const std::pair<int64_t, const char*> Casos[] = {{0, "1 KB"},        {1023, "1 KB"},           {-5, "1 KB"},
                                                     {4096, "4 KB"},     {1048575, "1023 KB"},     {1048576, "1.0 MB"},
                                                     {3000000, "2.9 MB"}, {5767168, "5.5 MB"}};
    for (const auto& [Bytes, Texto] : Casos) EXPECT_EQ(TextoTamano(Bytes), Texto) << Bytes;
}

TEST_F(StravikDescargaLibreriaTest, APackageIsUnpackedAndAPlainDocumentSavedUnderItsDownloadName)
{
    const std::string Venues = CarpetaVenues();
    EXPECT_EQ(Venues, FPaths::Combine(FPaths::ProjectSavedDir(), "Venues"));
    // The extension is matched whatever its case. The venue from a package is called Club, without
    // the city and date that a plain document gets.
    ASSERT_TRUE(Descargar(Puesta("club.strv", "STRV")));
    EXPECT_EQ(Libreria()->Estado, Guardado + " Club. Open it from the venue list (OPEN VENUE).");
    EXPECT_FALSE(Libreria()->bEstadoError);
    EXPECT_EQ(Listar(CarpetaLibreria()), FArbol{}) << "bajado.strv goes once unpacked";

    ASSERT_TRUE(Descargar(Puesta("club.json", "json")));
    EXPECT_EQ(Libreria()->Estado, Guardado + " Club - Madrid 2024-03. Open it from the venue list (OPEN VENUE).");
    ASSERT_TRUE(Descargar(Puesta("club.json", "json")));
    FSTRVPuesta SinCiudad = Puesta("club.json", "json");
    // Without a city the dash goes too, which leaves "Club 2024-03".
    SinCiudad.VenueCiudad.clear();
    ASSERT_TRUE(Descargar(SinCiudad));
    // Four downloads, four files: the repeated one got (2) and replaced nothing.
    EXPECT_EQ(Listar(Venues), (FArbol{"Club - Madrid 2024-03 (2).json", "Club - Madrid 2024-03.json", "Club 2024-03.json", "Club.json"}));
    EXPECT_EQ(FTempDir::Read(FPaths::Combine(Venues, "Club - Madrid 2024-03 (2).json")), FTempDir::Read(STRAVIK_FIXTURES "/Libreria/Club.json"));

    // Without the setup's venue, the venue page's names the file.
    Libreria()->VenueAbierto.Nombre = "Sala/Uno";
    Libreria()->VenueAbierto.Ciudad = "";
    FSTRVPuesta SinVenue = Puesta("club.json", "json");
    SinVenue.VenueNombre.clear();
    SinVenue.Mes = 11;
    ASSERT_TRUE(Descargar(SinVenue));
    EXPECT_TRUE(IFileManager::Get().FileExists(FPaths::Combine(Venues, "Sala_Uno 2024-11.json")));
    EXPECT_EQ(Servicio.RecordsOf("venue").size(), 0u) << "downloads do not go through the library's API";
}

TEST_F(StravikDescargaLibreriaTest, TheXmlLandsBesideItsVenueUnderAFreeName)
{
    const std::string Venues = CarpetaVenues();
    const std::string Xml = FTempDir::Read(STRAVIK_FIXTURES "/Libreria/Club.xml");
    ASSERT_TRUE(Descargar(Puesta("club.json", "json", "club.xml")));
    // The second round takes (2) for the venue, and the XML follows the name the venue was saved
    // under, not the setup's.
    ASSERT_TRUE(Descargar(Puesta("club.json", "json", "club.xml")));
    EXPECT_EQ(Libreria()->Estado, Guardado + " Club - Madrid 2024-03 (2). Open it from the venue list (OPEN VENUE).\nThe Resolume XML is next to it: Club - Madrid 2024-03 (2).xml");
    EXPECT_EQ(FTempDir::Read(FPaths::Combine(Venues, "Club - Madrid 2024-03 (2).xml")), Xml);

    // A package's venue with an XML of its name already there: the old one stays.
    IFileManager::Get().MakeDirectory(Venues, true);
    FFileHelper::SaveStringToFile("mine", FPaths::Combine(Venues, "Club.xml"));
    ASSERT_TRUE(Descargar(Puesta("club.strv", "strv", "club.xml")));
    EXPECT_EQ(FTempDir::Read(FPaths::Combine(Venues, "Club.xml")), "mine");
    // The XML looks for its own free name, so its number can differ from the venue's: here
    // Club.json has Club (2).xml beside it.
    EXPECT_EQ(FTempDir::Read(FPaths::Combine(Venues, "Club (2).xml")), Xml);
    EXPECT_NE(Libreria()->Estado.find("\nThe Resolume XML is next to it: Club (2).xml"), std::string::npos) << Libreria()->Estado;

    // A 404 leaves the saved message alone; an empty XML is an empty file.
    ASSERT_TRUE(Descargar(Puesta("club.json", "json", "perdido.xml")));
    EXPECT_EQ(Libreria()->Estado, Guardado + " Club - Madrid 2024-03 (3). Open it from the venue list (OPEN VENUE).");
    EXPECT_FALSE(IFileManager::Get().FileExists(FPaths::Combine(Venues, "Club - Madrid 2024-03 (3).xml")));
    ASSERT_TRUE(Descargar(Puesta("club.json", "json", "vacio.xml")));
    // A missing file would give a negative size, so 0 also proves that the file was written.
    EXPECT_EQ(IFileManager::Get().FileSize(FPaths::Combine(Venues, "Club - Madrid 2024-03 (4).xml")), 0);
    EXPECT_NE(Libreria()->Estado.find("next to it: Club - Madrid 2024-03 (4).xml"), std::string::npos) << Libreria()->Estado;
    EXPECT_EQ(Listar(CarpetaLibreria()), FArbol{});
}

TEST_F(StravikDescargaLibreriaTest, FailedOversizedAndHostileDownloadsLeaveNothingInTheVenues)
{
    // One megabyte, so that enorme.strv goes over the cap; the end of the test downloads the same
    // file under a cap of three.
    FijarAjusteLibreria("MaxMBDescarga", "1");
    struct FCaso
    {
        const char* Archivo;
        std::string Mensaje;
        // The package stays in "Libreria" for a look.
        bool bQuedaPaquete;
    };
    // The first four never become a complete file and leave nothing. The other five arrive whole
    // and fail while being unpacked, so bajado.strv stays, but no member of theirs reaches the
    // venues.
    const FCaso Casos[] = {
        {"vacio.strv", Fallida, false},   {"enorme.strv", Fallida, false},   {"cortado.strv", Fallida, false}, {"no-hay.strv", Fallida, false},
        {"truncado.strv", Danado, true}, {"danado.strv", Danado, true},     {"fuera.strv", Danado, true},     {"enlace.strv", Danado, true},
        {"crc.strv", Danado, true},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Archivo);
        ASSERT_TRUE(Descargar(Puesta(Caso.Archivo, "strv", "club.xml")));
        EXPECT_EQ(Libreria()->Estado, Caso.Mensaje);
        EXPECT_TRUE(Libreria()->bEstadoError);
        EXPECT_EQ(Listar(CarpetaVenues()), FArbol{});
        EXPECT_EQ(Listar(CarpetaLibreria()), Caso.bQuedaPaquete ? FArbol{"bajado.strv"} : FArbol{});
        // Removes the package kept by this case, so that the next listing shows only what its own
        // download left.
        IFileManager::Get().Delete(FPaths::Combine(CarpetaLibreria(), "bajado.strv"));
    }
    EXPECT_EQ(PedidosDe("club.xml"), 0u) << "a venue that failed asks for no XML";
    FijarAjusteLibreria("MaxMBDescarga", "3");
    // Asked for as json, the file is saved without being unpacked, so the cap is all that decides
    // here.
    ASSERT_TRUE(Descargar(Puesta("enorme.strv", "json")));
    EXPECT_FALSE(Libreria()->bEstadoError) << "within a larger cap: " << Libreria()->Estado;
}

TEST_F(StravikDescargaLibreriaTest, DownloadsInFlightTogetherNeverShareAFile)
{
    // The answers are held until the three requests are open together. Two of them want the same
    // venue name and one is a package, so both the temporary files and the final names could
    // collide.
    Servicio.HoldFiles(true);
    DescargarPuesta(*Libreria(), Puesta("club.json", "json"));
    DescargarPuesta(*Libreria(), Puesta("club.strv", "strv"));
    DescargarPuesta(*Libreria(), Puesta("club.json", "json"));
    ASSERT_TRUE(Esperar([&] { return Servicio.FilesInFlight() == 3; }));
    Servicio.HoldFiles(false);
    // Waits on the folders and not on bOcupado, which is one flag for three downloads.
    ASSERT_TRUE(Esperar([&] { return !HayParciales() && Listar(CarpetaVenues()).size() == 3; }));
    for (const char* Nombre : {"Club - Madrid 2024-03.json", "Club - Madrid 2024-03 (2).json", "Club.json"})
    {
        std::string Json;
        // Reading each file as a venue shows that it is complete and holds no bytes of another
        // download.
        EXPECT_TRUE(LeerVenueArchivo(FPaths::Combine(CarpetaVenues(), Nombre), Json)) << Nombre;
    }
}

TEST_F(StravikDescargaLibreriaTest, RequestsGoStraightToTheFilesWithTheirCapsAndTimeOuts)
{
    // Nothing is answered until the test does it, so each download of the loop stays pending and
    // back() is the newest one.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    // An empty value, one that is not a number and zero all give the default of 600 MB; 2 is taken
    // as 2 MB, that is 2097152 bytes.
    const struct
    {
        const char* Ajuste;
        int64_t Tope;
    } Topes[] = {{"", int64_t(600) << 20}, {"abc", int64_t(600) << 20}, {"0", int64_t(600) << 20}, {"2", int64_t(2) << 20}};
    for (const auto& Tope : Topes)
    {
        FijarAjusteLibreria("MaxMBDescarga", Tope.Ajuste);
        DescargarPuesta(*Libreria(), Puesta("club.json", "json", "club.xml"));
        const FHttpTransfer& Paquete = Transporte->GetPending().back();
        EXPECT_EQ(Paquete.MaxResponseBytes, Tope.Tope) << Tope.Ajuste;
        EXPECT_DOUBLE_EQ(Paquete.TimeoutSeconds, 600.0);
        EXPECT_EQ(Paquete.URL, Servicio.FileUrl("club.json"));
        EXPECT_TRUE(Paquete.Headers.empty()) << "no account, no language";
        EXPECT_EQ(FPaths::GetPath(Paquete.BodyFile), CarpetaLibreria());
    }
    // Both wait at the same time for the same address, so they need separate files to write to.
    EXPECT_NE(Transporte->GetPending()[0].BodyFile, Transporte->GetPending()[1].BodyFile);

    // A time-out is a failed download.
    Transporte->Fail(Transporte->GetPending()[0].Id, EHttpFailureReason::TimedOut);
    UITick();
    EXPECT_EQ(Libreria()->Estado, Fallida);

    // The XML goes after the venue, with its own cap and time-out.
    Transporte->Respond(Transporte->GetPending()[0].Id, 200, FTempDir::Read(STRAVIK_FIXTURES "/Libreria/Club.json"));
    UITick();
    const FHttpTransfer& Xml = Transporte->GetPending().back();
    EXPECT_EQ(Xml.URL, Servicio.FileUrl("club.xml"));
    EXPECT_EQ(Xml.MaxResponseBytes, int64_t(16) << 20);
    EXPECT_DOUBLE_EQ(Xml.TimeoutSeconds, 60.0);
    Transporte->Fail(Xml.Id, EHttpFailureReason::TimedOut);
    UITick();
    // The venue was already saved, so a failed XML leaves its message as it was and reports no
    // error.
    EXPECT_EQ(Libreria()->Estado, Guardado + " Club - Madrid 2024-03. Open it from the venue list (OPEN VENUE).");
    // Loops over a copy because Fail takes transfers out of the pending list. Ending the remaining
    // downloads lets their temporary files go, which the last check needs.
    for (const FHttpTransfer& Otra : std::vector<FHttpTransfer>(Transporte->GetPending())) Transporte->Fail(Otra.Id, EHttpFailureReason::ConnectionError);
    UITick();
    EXPECT_EQ(Listar(CarpetaLibreria()), FArbol{});
}

TEST_F(StravikDescargaLibreriaTest, NoFreeNameMeansNothingIsWritten)
{
    const std::string Venues = CarpetaVenues();
    IFileManager::Get().MakeDirectory(Venues, true);
    FFileHelper::SaveStringToFile("{}", FPaths::Combine(Venues, "Club - Madrid 2024-03.json"));
    // Takes the numbers 2 to 999, which with the plain name are all that NombreLibre tries.
    for (int N = 2; N <= 999; ++N) FFileHelper::SaveStringToFile("{}", FPaths::Combine(Venues, "Club - Madrid 2024-03 (" + std::to_string(N) + ").json"));
    ASSERT_TRUE(Descargar(Puesta("club.json", "json", "club.xml")));
    EXPECT_EQ(Libreria()->Estado, "The venue could not be saved.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    // Still the 999 files made above: neither the venue nor its XML was added, and the downloaded
    // file is gone from "Libreria" as well.
    EXPECT_EQ(Listar(Venues).size(), 999u);
    EXPECT_EQ(Listar(CarpetaLibreria()), FArbol{});
}

TEST_F(StravikDescargaLibreriaTest, ANewUserDownloadsBothSetupsOfAVenueAndOpensThem)
{
    // SetUp opened the layer; this test starts from it closed, as a user does, and reaches the
    // downloads by clicking.
    Libreria()->CerrarCapa();
    ASSERT_TRUE(AbrirYCargar());
    UI().Layout();
    ASSERT_TRUE(UI().Click(FSlateTestHarness::FindAncestorOfType(UI().FindByText("Venue 1"), "SButton")));
    ASSERT_TRUE(Esperar([&] { return Libreria()->Pantalla == EPantallaLibreria::Venue && !Libreria()->bOcupado; }));
    UI().Layout();
    // Within this test the name stands for a click on the DOWNLOAD button of one card, not for the
    // fixture's method. There must be exactly two buttons, so that the index of the card is valid.
    const auto Descargar = [&](size_t Tarjeta) {
        const std::vector<std::shared_ptr<SWidget>> Botones = UI().FindAll([](const SWidget& W) {
            return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == "DOWNLOAD";
        });
        return Botones.size() == 2 && UI().Click(FSlateTestHarness::FindAncestorOfType(Botones[Tarjeta], "SButton"));
    };
    ASSERT_TRUE(Descargar(0));
    // The XML's line is added to the status after the venue's, so waiting for bOcupado alone could
    // end too early.
    ASSERT_TRUE(Esperar([&] { return Libreria()->Estado.find("Resolume") != std::string::npos; })) << Libreria()->Estado;
    UI().Layout();
    const std::string Mensaje = Guardado + " Club. Open it from the venue list (OPEN VENUE).\nThe Resolume XML is next to it: Club.xml";
    EXPECT_EQ(Libreria()->Estado, Mensaje);
    EXPECT_NE(UI().FindByText(Mensaje), nullptr) << "in the status line";
    std::string Json;
    EXPECT_TRUE(LeerVenueArchivo(FPaths::Combine(CarpetaVenues(), "Club.json"), Json));
    EXPECT_EQ(FTempDir::Read(FPaths::Combine(CarpetaVenues(), "Club.xml")), FTempDir::Read(STRAVIK_FIXTURES "/Libreria/Club.xml"));

    ASSERT_TRUE(Descargar(1));
    // This setup's message has no XML line, so the end of the busy state is enough to wait for.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->Estado, Guardado + " Venue 1 - Ciudad 1 2023-11. Open it from the venue list (OPEN VENUE).");
    EXPECT_TRUE(LeerVenueArchivo(FPaths::Combine(CarpetaVenues(), "Venue 1 - Ciudad 1 2023-11.json"), Json));
    EXPECT_EQ(Listar(CarpetaLibreria()), FArbol{});
}
