// Sharing a venue as a user does it, against the local library service:
// the public name, the form's opening and checks, the venue fields, the
// co-authors, the upload in parts with the service's answers, and the
// request for more space.

#include "LibreriaDePrueba.h"

#include "Content/WidgetBlueprint.h"

#include "JsonIgual.h"

#include "Library/StravikCamposVenue.h"
#include "Library/StravikCoautores.h"
#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEditarPuesta.h"
#include "Library/StravikEspacioLibreria.h"
#include "Library/StravikFotoLibreria.h"
#include "Library/StravikMisVenues.h"
#include "Library/StravikNombrePublico.h"
#include "Frame/StravikProducto.h"
#include "Library/StravikSubidaLibreria.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Resolume/StravikElegirXML.h"
#include "System/SHA256.h"
#include "System/ScriptedDialogBackend.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/Clock.h"
#include "Core/DateTime.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Formats/Json.h"
#include "Object/PropertyValue.h"
#include "Package/StravikPaquete.h"

namespace
{
    // Only joins the name to the tests' Libreria/Compartir folder. Nothing checks that the file is
    // there, so a caller that needs it must check its own copy or read, as SetUp does with
    // COPY_OK.
    std::string Fixture(const char* Nombre)
    {
        return std::string(STRAVIK_FIXTURES) + "/Libreria/Compartir/" + Nombre;
    }

    // A menu of the content with its unsaved-changes flag, defined once for the process.
    UClass* MenuConCambios()
    {
        // The lambda runs on the first call only, so the blueprint path is defined once however
        // many tests ask for it, and later calls return the same class. The member must keep the
        // name "bCambiosSinGuardar", because the tests set it by that name through
        // SetPropertyByName.
        static UClass* Clase = [] {
            FWidgetBlueprint Menu;
            Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_MenuCompartir", std::move(Menu));
        }();
        return Clase;
    }

    std::vector<uint8_t> Bytes(size_t Cuantos, uint8_t Semilla)
    {
        std::vector<uint8_t> Datos(Cuantos);
        for (size_t I = 0; I < Cuantos; ++I) Datos[I] = static_cast<uint8_t>((I * 131 + Semilla) & 0xFF);
        return Datos;
    }

    // Copies byte by byte with the length taken from the vector, so zero bytes inside an XML or a
    // picture survive. The service keeps received files as strings, and this puts the expected
    // bytes in the same form for EXPECT_EQ.
    std::string Texto(const std::vector<uint8_t>& Datos)
    {
        return std::string(Datos.begin(), Datos.end());
    }

    // Adds to the library fixture a venue saved on disk and set as the current one, which is what
    // sharing starts from. The helpers split the flow: AbrirFormulario reaches the form, Completar
    // makes it pass the checks, Subir runs the upload alone, and Pulsar goes through the real
    // buttons.
    class StravikCompartirLibreriaTest : public FLibreriaTest
    {
    protected:
        // The base SetUp comes first, since the engine, the window and the service it brings up
        // are used by everything after it. The current venue path is set last, when the document
        // it names already exists.
        void SetUp() override
        {
            FLibreriaTest::SetUp();
            Venue = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Sala.json");
            ASSERT_TRUE(IFileManager::Get().MakeDirectory(FPaths::GetPath(Venue), true));
            // Copy takes the destination first and the source second, here and in the rest of
            // these tests. Swapping them would write over the fixture.
            ASSERT_EQ(IFileManager::Get().Copy(Venue, Fixture("Sala.json")), COPY_OK);
            AjustesEscenografia().RutaVenueActual = Venue;
        }

        // The path is cleared before the base shuts things down, so that a later test does not
        // start with a current venue left by this one.
        void TearDown() override
        {
            AjustesEscenografia().RutaVenueActual.clear();
            FLibreriaTest::TearDown();
        }

        // The form open on a user with a public name, its requests answered.
        bool AbrirFormulario()
        {
            // The profile has to be in the service before AbrirCompartir asks for it: an account
            // without one lands on the NombrePublico screen, and the check of Pantalla below would
            // fail. The wait also asks for a filled country list, so tests that pick a country
            // start with the list already in.
            Servicio.Share().SetProfile(IdentidadLibreria().Cuenta, "Marta");
            AbrirCompartir(*Libreria());
            return Esperar([&] { return !Libreria()->bOcupado && !Libreria()->Paises.empty(); }) && Libreria()->Pantalla == EPantallaLibreria::Compartir;
        }

        // A form that passes every check: a picture, the terms, a country of the list.
        void Completar()
        {
            // The picture is 3000 patterned bytes, not a real JPEG; the tests compare it as bytes,
            // and the manifest test counts on that size ("tam":3000). Name and setup data are left
            // as the opening filled them in.
            UStravikLibreria& L = *Libreria();
            L.FotoJpg = Bytes(3000, 7);
            L.bAcepto = true;
            // A new country empties the city: it comes after.
            AlElegirPais(L, "AR", "Argentina");
            L.CompartirCiudad = "Rosario";
        }

        // Starts the upload of these bytes and waits for its end.
        bool Subir(std::vector<uint8_t> Paquete, std::vector<uint8_t> Xml = {})
        {
            // Puts the bytes straight into the state and calls IniciarSubida, so neither
            // ValidarCompartir nor the package writer runs and the contents need not be a real
            // package. FotoJpg must already be set, normally by Completar. True means only that
            // the upload has ended; whether it succeeded is read from Pantalla and Estado.
            UStravikLibreria& L = *Libreria();
            L.PaqueteBytes = std::move(Paquete);
            L.XmlBytes = std::move(Xml);
            IniciarSubida(L);
            return Esperar([&] { return !Libreria()->bOcupado; });
        }

        // Clicks the button showing Text after scrolling the form so that it is in view.
        bool Pulsar(const std::string& Text)
        {
            // Positions are valid only after a layout, hence one before measuring and one after
            // scrolling. The new offset is the old one plus the button's Y minus 300: at offset
            // 100 with the button at 900 it becomes 700, which moves the button up to about 300.
            // The button is then looked up again instead of reusing the earlier pointer.
            UI().Layout();
            const std::shared_ptr<SButton> Boton = ButtonWithText(Text);
            if (!Boton || !Libreria()->Scroll) return false;
            const float Y = static_cast<float>(FSlateTestHarness::PositionOf(Boton).Y);
            Libreria()->Scroll->SetScrollOffset(Libreria()->Scroll->GetScrollOffset() + Y - 300.0f);
            UI().Layout();
            return UI().Click(ButtonWithText(Text));
        }

        // Picks the upload parts out of all the requests the service has recorded. The records
        // build up over the whole test, so after several uploads the list holds the parts of all
        // of them and back() is the latest one.
        std::vector<FTestHttpServer::FRecord> Partes() const
        {
            std::vector<FTestHttpServer::FRecord> Lista;
            for (const FTestHttpServer::FRecord& Registro : Servicio.GetRecords())
            {
                if (Registro.Query.find("accion=subir_parte") != std::string::npos) Lista.push_back(Registro);
            }
            return Lista;
        }

        // Path of this test's own copy of Sala.json under the saved folder. Tests may point
        // RutaVenueActual elsewhere and come back to it. The whole-upload test declares a local of
        // the same name that hides it.
        std::string Venue;
    };
}

TEST_F(StravikCompartirLibreriaTest, APublicNameIsAskedForOnceAndSentTrimmed)
{
    // With a profile the form opens at once, signed with it.
    ASSERT_TRUE(AbrirFormulario());
    // Widgets are searched by their text, so a layout comes first to bring the window up to date
    // with the screen the replies have just changed.
    UI().Layout();
    EXPECT_NE(UI().FindByText("Signed as Marta. Every venue is checked before it is published; you get an email when it goes public in the app and on the website."),
              nullptr);

    // Without one: the suggestion fills an empty box, a typed name stays.
    Servicio.Share().SetProfile(IdentidadLibreria().Cuenta, "");
    // A second service with no profile takes over by changing the address setting. From here on
    // the requests go to Otro, so the records and the saved profile are read from Otro and no
    // longer from Servicio.
    FFakeLibraryService Otro(CatalogoDePrueba(1), EscribirPaquete);
    ASSERT_TRUE(Otro.Start());
    FijarAjusteLibreria("UrlApi", Otro.ApiUrl());
    Otro.Share().SetSuggestion("Sugerida");
    // The suggestion fills the box only when it is empty, so whatever the first opening left there
    // has to go before the suggested name can show up.
    Libreria()->NombrePublicoActual.clear();
    AbrirCompartir(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::NombrePublico);
    EXPECT_EQ(Libreria()->NombrePublicoActual, "Sugerida");
    // Blanks on both ends serve two checks: reopening must leave the typed text untouched, blanks
    // included, and saving must send it without them, as "Ya escrito".
    Libreria()->NombrePublicoActual = "  Ya escrito  ";
    AbrirCompartir(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->NombrePublicoActual, "  Ya escrito  ");

    // Unticked: a message and nothing sent; ticked: the trimmed name, then the form.
    Libreria()->bNombreConfirmado = false;
    // The refusal is decided locally, so the message can be read at once without waiting. The
    // empty record list shows that no request left.
    GuardarNombrePublico(*Libreria());
    EXPECT_EQ(Libreria()->Estado, "Tick the box to confirm the name is shown in the library.");
    EXPECT_TRUE(Otro.RecordsOf("perfil_guardar").empty());
    Libreria()->bNombreConfirmado = true;
    GuardarNombrePublico(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Otro.Share().ProfileOf(IdentidadLibreria().Cuenta), "Ya escrito");
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Compartir);

    // The service's refusals and a refusal without a code.
    struct FCaso
    {
        const char* Nombre;
        const char* Mensaje;
    };
    const FCaso Casos[] = {{"a", "The name needs at least 2 characters."}, {"a<b>", "Use only letters, numbers, spaces and . - _ ' &"}};
    for (const FCaso& Caso : Casos)
    {
        // The successful save above moved on to the form, so each case puts the name screen back.
        // The tick stays on from before, which lets these names reach the service and be refused
        // there.
        Libreria()->Pantalla = EPantallaLibreria::NombrePublico;
        Libreria()->NombrePublicoActual = Caso.Nombre;
        GuardarNombrePublico(*Libreria());
        ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
        EXPECT_EQ(Libreria()->Estado, Caso.Mensaje);
        EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::NombrePublico);
    }
    // The replies are handed straight to the handler, which allows shapes the local service does
    // not send. With "ok" false and no code, the general connection message is used.
    AlRecibirPerfil(*Libreria(), ParseObject(R"({"ok": false})"));
    EXPECT_EQ(Libreria()->Estado, "It did not work. Check your internet connection and try again.");
    AlRecibirPerfil(*Libreria(), ParseObject(R"({"ok": true, "perfil": "Marta"})"));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::NombrePublico) << "a profile that is not an object is none";
}

TEST_F(StravikCompartirLibreriaTest, OnlyASavedJsonVenueOpensAndOpeningPrefillsAndResets)
{
    struct FCaso
    {
        std::string Ruta;
        bool bAbre;
    };
    const std::string Mayusculas = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Sala.JSON");
    ASSERT_EQ(IFileManager::Get().Copy(Mayusculas, Venue), COPY_OK);
    UUserWidget* Menu = CreateWidget<UUserWidget>(GetWorld(), MenuConCambios());
    ASSERT_NE(Menu, nullptr);
    ASSERT_TRUE(SetPropertyByName(Menu, "bCambiosSinGuardar", true));
    // Each row stops at a different reason: a good file while a menu has unsaved changes, no path
    // at all, and a path to a file that is not there. The last one opens and shows that the
    // extension is compared without regard to case.
    const FCaso Casos[] = {{Venue, false}, {"", false}, {FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/nada.json"), false}, {Mayusculas, true}};
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Ruta);
        // The layer is closed before each row, otherwise bAbierta could still be true from an
        // earlier opening. The notice is closed at the end of the row for the same reason, since
        // OpenKey is read for the next one.
        Libreria()->CerrarCapa();
        AjustesEscenografia().RutaVenueActual = Caso.Ruta;
        AbrirCompartir(*Libreria());
        // The menu's unsaved changes stop only the first row.
        SetPropertyByName(Menu, "bCambiosSinGuardar", false);
        EXPECT_EQ(Libreria()->bAbierta, Caso.bAbre);
        EXPECT_EQ(OpenKey().empty(), Caso.bAbre) << "the notice shows instead";
        CerrarVentanaAyuda();
    }
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->CompartirNombre, "Sala Norte") << "\"VenueName\" with a capital";
    // The year starts as the current one and the day starts empty. The expected year is computed
    // at run time, so the test does not age.
    EXPECT_EQ(Libreria()->PuestaAnio, std::to_string(FDateTime::Now().GetYear()));
    EXPECT_TRUE(Libreria()->PuestaDia.empty());

    // Reopening keeps what was typed and resets the terms and the space block.
    Libreria()->CompartirNombre = "Mi sala";
    // Two kinds of state are set before reopening. What the user typed has to survive, while the
    // acceptance of the terms and the space block belong to one attempt and go back to false and
    // 0.
    Libreria()->PuestaEvento = "Gala";
    Libreria()->bAcepto = true;
    Libreria()->EspacioMB = 30;
    AjustesEscenografia().RutaVenueActual = Venue;
    AbrirCompartir(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->CompartirNombre, "Mi sala");
    EXPECT_EQ(Libreria()->PuestaEvento, "Gala");
    EXPECT_FALSE(Libreria()->bAcepto);
    EXPECT_EQ(Libreria()->EspacioMB, 0);

    // A document without a name gives its file's base name.
    Libreria()->CompartirNombre.clear();
    AjustesEscenografia().RutaVenueActual = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Roto.json");
    ASSERT_EQ(IFileManager::Get().Copy(AjustesEscenografia().RutaVenueActual, Fixture("Roto.json")), COPY_OK);
    AbrirCompartir(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->CompartirNombre, "Roto");
}

TEST_F(StravikCompartirLibreriaTest, ShareChecksInOrderAndAnExistingVenueSkipsTheVenueChecks)
{
    ASSERT_TRUE(AbrirFormulario());
    UStravikLibreria& L = *Libreria();
    L.CompartirCiudad.clear();
    L.FotoJpg.clear();
    struct FPaso
    {
        std::function<void()> Arreglar;
        const char* Mensaje;
    };
    // Externo is the same shared object the form holds in Coautores, so the steps below edit the
    // form's co-author through this pointer. Its first mail, "leo@x", fails because there is no
    // dot after the at sign.
    const auto Externo = std::make_shared<FSTRVCoautor>();
    Externo->bExterno = true;
    Externo->Nombre = "Leo";
    Externo->Mail = "leo@x";
    L.Coautores = {Externo};
    // The fixes add up: each step repairs just what the previous message asked for, so the next
    // message proves which check follows. The order is terms, picture, co-author mails, empty
    // venue fields, and then a country that is not in the list. Changing the order of the checks
    // in ValidarCompartir breaks this table.
    const FPaso Pasos[] = {
        {[&] {}, "Tick the box to confirm you can share this venue."},
        {[&] { L.bAcepto = true; }, "Take the picture first."},
        {[&] { L.FotoJpg = Bytes(10, 1); }, "Write the e-mail of each co-author with no account: they get a message to accept the credit, and it is never shown."},
        {[&] { Externo->Mail = " Leo@X.Y "; }, "Fill in the venue name, city and country."},
        {[&] {
             L.CompartirCiudad = "Rosario";
             L.CompartirPais = "Argentinaa";
         },
         "Choose the country from the list (LIST button)."},
    };
    for (const FPaso& Paso : Pasos)
    {
        Paso.Arreglar();
        ValidarCompartir(L);
        EXPECT_EQ(L.Estado, Paso.Mensaje);
        EXPECT_TRUE(L.bEstadoError);
    }
    // All five refusals happen before anything is sent, so the service must not have seen a single
    // upload start.
    EXPECT_TRUE(Servicio.RecordsOf("subir_inicio").empty());

    // A venue already in the library: the venue checks are skipped, and a different venue brings the fields back.
    L.VenuesParecidos = {{7, 0, 0, "Sala", "Rosario", "Argentina", "", ""}};
    ElegirVenueExistente(L, 7);
    UI().Layout();
    EXPECT_NE(UI().FindByText("This setup is added to the venue already in the library: Sala (Rosario, Argentina)"), nullptr);
    // The country is still the mistyped "Argentinaa", yet the message is about the XML file, which
    // is not there. That shows the venue checks were skipped for an existing venue while the later
    // ones still run.
    L.RutaXML = FPaths::Combine(FPaths::ProjectSavedDir(), "ido.xml");
    ValidarCompartir(L);
    EXPECT_EQ(L.Estado, "The Resolume XML could not be read.");
    ASSERT_TRUE(Pulsar("IT IS A DIFFERENT VENUE"));
    EXPECT_EQ(L.VenueExistenteId, 0);
    // Choosing an existing venue hides the typed fields without erasing them, so the mistyped
    // country is back when the choice is undone.
    EXPECT_EQ(L.CompartirPais, "Argentinaa");

    // The packer's own message comes as it is.
    AlElegirPais(L, "AR", "Argentina");
    L.CompartirCiudad = "Rosario";
    // The colon in the name makes the package writer refuse the file. The expected text holds the
    // full path, because the writer's message is shown unchanged instead of being replaced by a
    // general one.
    const std::string Raro = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Sala:1.json");
    ASSERT_EQ(IFileManager::Get().Copy(Raro, Venue), COPY_OK);
    AjustesEscenografia().RutaVenueActual = Raro;
    ValidarCompartir(L);
    EXPECT_EQ(L.Estado, "This file name cannot go into a .strv file: " + Raro);
    EXPECT_TRUE(Servicio.RecordsOf("subir_inicio").empty());
}

TEST_F(StravikCompartirLibreriaTest, CoAuthorMailsRolesAndTheirJson)
{
    struct FMail
    {
        const char* Nombre;
        const char* Mail;
        bool bOpcional;
        bool bValido;
    };
    // The first three mails fail for having nothing before the at sign, a blank inside, and no dot
    // in the domain. A co-author whose name is blank does not count, so even "nada" passes as a
    // mail. An empty mail passes only with bMailOpcional set.
    const FMail Mails[] = {{"Ana", "@x.y", false, false},  {"Ana", "a b@x.y", false, false}, {"Ana", "a@xy", false, false}, {"Ana", "a@x.y", false, true},
                           {"  ", "nada", false, true},    {"Ana", "", true, true},          {"Ana", "", false, false}};
    for (const FMail& Caso : Mails)
    {
        const auto Coautor = std::make_shared<FSTRVCoautor>();
        Coautor->bExterno = true;
        Coautor->Nombre = Caso.Nombre;
        Coautor->Mail = Caso.Mail;
        Coautor->bMailOpcional = Caso.bOpcional;
        EXPECT_EQ(CoautoresValidos({Coautor}), Caso.bValido) << Caso.Nombre << " " << Caso.Mail;
    }

    struct FRol
    {
        std::vector<std::string> Antes;
        const char* Codigo;
        std::vector<std::string> Despues;
    };
    // AlternarRol adds a missing code at the end and takes out one that is present. The last row
    // shows that presence ignores case: "mapeo" removes "MAPEO", and the other role keeps its
    // place.
    const FRol Roles[] = {{{"pantallas"}, "pantallas", {"pantallas"}},
                          {{"pantallas"}, "mapeo", {"pantallas", "mapeo"}},
                          {{"MAPEO", "pantallas"}, "mapeo", {"pantallas"}}};
    for (const FRol& Caso : Roles)
    {
        std::vector<std::string> Lista = Caso.Antes;
        AlternarRol(Lista, Caso.Codigo);
        EXPECT_EQ(Lista, Caso.Despues) << Caso.Codigo;
    }
    EXPECT_EQ(FSTRVCoautor().Roles, std::vector<std::string>{"escenografia"});
    EXPECT_FALSE(FSTRVCoautor().bExterno);

    const auto Con = [](std::string Nombre, bool bExterno, std::string Mail, std::vector<std::string> R) {
        auto C = std::make_shared<FSTRVCoautor>();
        C->Nombre = std::move(Nombre);
        C->bExterno = bExterno;
        C->Mail = std::move(Mail);
        C->Instagram = " @leo ";
        C->Roles = std::move(R);
        return C;
    };
    // Covers what the conversion drops or rewrites. The blank name and the null pointer give no
    // element. Leo's mail is trimmed and lowercased. Ana has an account, so her mail and Instagram
    // stay out. Bea's empty mail gives no "mail" field at all.
    const FSTRVCoautores Lista = {Con("   ", true, "a@b.c", {"mapeo"}), Con(" Leo ", true, " Leo@Mail.COM ", {"mapeo", "otro"}), Con("Ana", false, "ana@x.y", {}),
                                  Con("Bea", true, "", {"contenido"}), nullptr};
    const FJsonArray Json = CoautoresJson(Lista);
    // "rol" repeats the first entry of "roles" as a single value: "mapeo" for Leo, who has two
    // roles, and "otro" for Ana, who has none.
    EXPECT_EQ(DiferenciaJson(R"([{"nombre": "Leo", "roles": ["mapeo", "otro"], "rol": "mapeo", "externo": true, "instagram": "@leo", "mail": "leo@mail.com"},
                              {"nombre": "Ana", "roles": [], "rol": "otro"},
                              {"nombre": "Bea", "roles": ["contenido"], "rol": "contenido", "externo": true, "instagram": "@leo"}])",
                             ToCondensedString(FJsonValueArray(Json))),
              "");

    // The editor: a new co-author has an account and "3D model"; eight is the cap.
    ASSERT_TRUE(AbrirFormulario());
    Libreria()->Coautores.clear();
    Libreria()->Refrescar();
    UI().Layout();
    // Adds through the real button up to the limit. At that point the button itself disappears,
    // and removing one co-author with "X" brings it back.
    for (size_t I = 0; I < LimiteCoautores; ++I)
    {
        ASSERT_TRUE(Pulsar("+ ADD CO-AUTHOR")) << I;
    }
    EXPECT_EQ(Libreria()->Coautores.size(), LimiteCoautores);
    UI().Layout();
    EXPECT_EQ(ButtonWithText("+ ADD CO-AUTHOR"), nullptr);
    ASSERT_EQ(Libreria()->Coautores.size(), LimiteCoautores);
    EXPECT_FALSE(Libreria()->Coautores[0]->bExterno);
    ASSERT_TRUE(Pulsar("X"));
    UI().Layout();
    EXPECT_EQ(Libreria()->Coautores.size(), LimiteCoautores - 1);
    EXPECT_NE(ButtonWithText("+ ADD CO-AUTHOR"), nullptr);
}

TEST_F(StravikCompartirLibreriaTest, CountriesFoldAndMatchAndCitiesWaitForAPause)
{
    struct FPliegue
    {
        const char* Texto;
        const char* Plegado;
    };
    // Folding trims the ends, lowercases ASCII letters and turns accented lowercase letters into
    // their base letter. Accented capitals are left alone, so "ESPAÑA" becomes "espaÑa" and does
    // not fold to the same text as "España", which gives "espana".
    const FPliegue Pliegues[] = {{"  áàâäãåéèêëíìîïóòôöõøúùûüñçý  ", "aaaaaaeeeeiiiioooooouuuuncy"}, {"Perú", "peru"}, {"ESPAÑA", "espaÑa"}, {"Á", "Á"}};
    for (const FPliegue& Caso : Pliegues) EXPECT_EQ(PlegarTexto(Caso.Texto), Caso.Plegado) << Caso.Texto;

    const std::vector<FSTRVPais> Paises = {{"GB", "Reino Unido"}, {"UY", "Uruguay"}, {"US", "Estados Unidos"}, {"UN", "Unión"}};
    std::vector<std::string> Codigos;
    // "Unión" folds to "union" and starts with "uni", so it comes first although it is last in the
    // list. "Reino Unido" and "Estados Unidos" match on their second word and keep the list's
    // order. "Uruguay" does not match.
    for (const FSTRVPais* Pais : CandidatosPais(Paises, "uni")) Codigos.push_back(Pais->Codigo);
    EXPECT_EQ(Codigos, (std::vector<std::string>{"UN", "GB", "US"})) << "prefix matches first, then later words";
    std::vector<FSTRVPais> Muchos;
    for (int32_t I = 0; I < 20; ++I) Muchos.push_back({Printf("C%d", I), Printf("Pais %d", I)});
    EXPECT_EQ(CandidatosPais(Muchos, "").size(), 20u);

    ASSERT_TRUE(AbrirFormulario());
    UStravikLibreria& L = *Libreria();
    // The list is replaced in memory by 20 made-up countries that all match "pais", so the number
    // of rows shown depends only on the limit. With 14 rows the last is "Pais 13", as the
    // numbering starts at 0.
    L.Paises = Muchos;
    AlEscribirPais(L, "pais");
    UI().Layout();
    EXPECT_NE(UI().FindByText("Pais 13"), nullptr);
    EXPECT_EQ(UI().FindByText("Pais 14"), nullptr) << "at most 14 while typing";
    AlternarListaPaises(L);
    UI().Layout();
    EXPECT_NE(UI().FindByText("Pais 19"), nullptr) << "LIST shows all";

    // A new country empties the city; the same one keeps it.
    AlElegirPais(L, "ES", "España");
    L.CompartirCiudad = "Madrid";
    // The code is compared without regard to case: "es" is the country already chosen as "ES", so
    // Madrid stays. "AR" is a real change and clears the city.
    AlElegirPais(L, "es", "España");
    EXPECT_EQ(L.CompartirCiudad, "Madrid");
    AlElegirPais(L, "AR", "Argentina");
    EXPECT_TRUE(L.CompartirCiudad.empty());

    // Keys 0.1 s apart send one request, after the last.
    FEngineClock::UseManual(1000.0);
    const size_t Antes = Servicio.RecordsOf("ciudades").size();
    for (const char* Tecla : {"R", "Ro", "Ros"})
    {
        AlEscribirCiudad(L, Tecla);
        UITick(0.1);
    }
    // After the loop 0.3 s have passed since "R" but only 0.1 s since "Ros", and nothing has been
    // sent: every key restarts the wait. The further 0.3 s complete the pause, and the one request
    // carries the last text.
    EXPECT_EQ(Servicio.RecordsOf("ciudades").size(), Antes);
    UITick(0.3);
    ASSERT_TRUE(Esperar([&] { return Servicio.RecordsOf("ciudades").size() == Antes + 1; }));
    EXPECT_NE(Servicio.RecordsOf("ciudades").back().Query.find("pais=AR&max=24&q=Ros"), std::string::npos);

    // A name of 2 characters sends nothing; the third sends one search after 0.4 s.
    const size_t Busquedas = Servicio.RecordsOf("buscar_venue").size();
    // The 0.5 s tick is longer than the search's pause, so the missing request is due to the
    // length of the text and not to the wait. For "Venue 1" the ticks fall on both sides of the
    // pause, at 0.3 s and at 0.5 s.
    AlEscribirNombre(L, "Ve");
    UITick(0.5);
    EXPECT_EQ(Servicio.RecordsOf("buscar_venue").size(), Busquedas);
    AlEscribirNombre(L, "Venue 1");
    UITick(0.3);
    EXPECT_EQ(Servicio.RecordsOf("buscar_venue").size(), Busquedas);
    UITick(0.2);
    ASSERT_TRUE(Esperar([&] { return !L.VenuesParecidos.empty(); }));
    EXPECT_EQ(Servicio.RecordsOf("buscar_venue").size(), Busquedas + 1);
    EXPECT_NE(Servicio.RecordsOf("buscar_venue").back().Query.find("q=Venue%201&pais=AR"), std::string::npos);

    // The matches refill their box only; a chip adds the setup to that venue.
    UI().Layout();
    ASSERT_TRUE(Pulsar("Venue 1 (Ciudad 1, Argentina)"));
    EXPECT_EQ(L.VenueExistenteId, 1);
    UI().Layout();
    EXPECT_NE(UI().FindByText("This setup is added to the venue already in the library: Venue 1 (Ciudad 1, Argentina)"), nullptr);
}

TEST_F(StravikCompartirLibreriaTest, TheManifestSaysWhatIsSharedAndItsData)
{
    ASSERT_TRUE(AbrirFormulario());
    Completar();
    UStravikLibreria& L = *Libreria();
    // Untidy input on purpose: the name is sent trimmed, "2025x" is read as 2025, and an empty day
    // becomes 0.
    L.CompartirNombre = " Sala Norte ";
    L.PuestaAnio = "2025x";
    L.PuestaMes = "3";
    L.PuestaDia.clear();
    // With no roles the sharer's "rol" falls back to "pantallas", whereas a co-author without
    // roles gets "otro" in CoautoresJson.
    L.Roles = {};
    L.PaqueteBytes = {1, 2, 3};
    L.XmlBytes = {};
    const FJsonObjectPtr Manifiesto = ManifiestoSubida(L);
    ASSERT_TRUE(Manifiesto);
    const std::string Paquete = FSHA256::ToHex(*FSHA256::HashBuffer(L.PaqueteBytes.data(), 3));
    const std::string Foto = FSHA256::ToHex(*FSHA256::HashBuffer(L.FotoJpg.data(), L.FotoJpg.size()));
    const FSTRVIdentidad Yo = IdentidadLibreria();
    // This compares the exact text, so the order of the fields counts as well as their values;
    // adding or moving a field in ManifiestoSubida means changing this string. The hashes are
    // computed here from the same bytes, and the "datos" block describes the current venue
    // document. With XmlBytes empty, "archivos" has no "xml" entry.
    EXPECT_EQ(ToCondensedString(*Manifiesto),
              R"({"accion":"subir_inicio","cuenta":")" + Yo.Cuenta + R"(","clave":")" + Yo.Clave +
                  R"(","acepto":true,"roles":[],"rol":"pantallas","venue":{"nombre":"Sala Norte","ciudad":"Rosario","pais":"AR","tipo":"discoteca","tipo_otro":""},)"
                  R"("puesta":{"anio":2025,"mes":3,"dia":0,"tipo":"habitual","evento":"","productora":"","descripcion":""},"coautores":[],)"
                  R"("datos":{"n_pantallas":12,"recinto":"30 x 12.5 x 8","escenografia":true,"version":")" +
                  UStravikProducto::VersionApp() + R"("},"archivos":{"venue":{"tam":3,"sha256":")" + Paquete + R"(","ext":"strv"},"imagen":{"tam":3000,"sha256":")" + Foto +
                  R"(","ext":"jpg"}}})");
    // The second argument replaces the digest function. One that returns nothing makes the whole
    // manifest null, so no upload can start with a file whose hash is unknown.
    EXPECT_EQ(ManifiestoSubida(L, [](const std::vector<uint8_t>&) { return std::string(); }), nullptr) << "no digest, no manifest";
    L.VenueExistenteId = 9;
    L.XmlBytes = {4};
    const FJsonObjectPtr Existente = ManifiestoSubida(L);
    FJsonObjectPtr VenueExistente;
    ASSERT_TRUE(Existente->TryGetObjectField("venue", VenueExistente));
    // For an existing venue the block holds only its id, and the typed name, city and country are
    // left out. The files keep the order venue, xml, imagen, which is why the XML is expected at
    // index 1.
    EXPECT_EQ(DiferenciaJson(R"({"id": 9})", ToCondensedString(*VenueExistente)), "");
    FJsonObjectPtr Archivos;
    ASSERT_TRUE(Existente->TryGetObjectField("archivos", Archivos));
    EXPECT_EQ(Archivos->Values().size(), 3u);
    EXPECT_EQ(Archivos->Values()[1].Key, "xml");

    struct FDatos
    {
        const char* Documento;
        const char* Datos;
    };
    // A document without room measures gives no "recinto" field instead of an empty one. One that
    // cannot be read gives nothing but the version, which is removed before comparing because it
    // changes with the program.
    const FDatos Casos[] = {{"SinRecinto.json", R"({"n_pantallas": 1, "escenografia": false})"}, {"Roto.json", "{}"}, {"falta.json", "{}"}};
    for (const FDatos& Caso : Casos)
    {
        const FJsonObjectPtr Datos = DatosVenue(Fixture(Caso.Documento));
        ASSERT_TRUE(Datos->HasField("version"));
        Datos->RemoveField("version");
        EXPECT_EQ(DiferenciaJson(Caso.Datos, ToCondensedString(*Datos)), "") << Caso.Documento;
    }
}

TEST_F(StravikCompartirLibreriaTest, ASharedVenueReachesTheServiceWholeInAnyPartSize)
{
    const std::string Xml = FPaths::Combine(FPaths::ProjectSavedDir(), "Resolume/Club.xml");
    ASSERT_TRUE(IFileManager::Get().MakeDirectory(FPaths::GetPath(Xml), true));
    ASSERT_EQ(IFileManager::Get().Copy(Xml, std::string(STRAVIK_FIXTURES) + "/Libreria/Club.xml"), COPY_OK);
    std::vector<uint8_t> XmlBytes;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(XmlBytes, Xml));
    // The sample hall with its scenery model in the venue's own scenery folder, the part a package carries.
    const std::string Venue = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Escenario3D.json");
    ASSERT_TRUE(IFileManager::Get().MakeDirectory(CarpetaEscenografiaDeVenue(Venue), true));
    ASSERT_EQ(IFileManager::Get().Copy(Venue, std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario3D.json"), COPY_OK);
    ASSERT_EQ(IFileManager::Get().Copy(FPaths::Combine(CarpetaEscenografiaDeVenue(Venue), "sala.glb"), std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenografia/sala.glb"), COPY_OK);
    // From here the current venue is the one with a model, in place of the Sala.json that SetUp
    // put there. TearDown clears the path whichever it is.
    AjustesEscenografia().RutaVenueActual = Venue;
    std::vector<uint8_t> Modelo;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Modelo, std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenografia/sala.glb"));

    // A new user: the public name first, then the form.
    AbrirCompartir(*Libreria());
    // AbrirFormulario is not used, because it would store a profile; without one the flow goes
    // through the name screen, and the confirmation is ticked and saved with real clicks.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Pantalla == EPantallaLibreria::NombrePublico; }));
    UI().Layout();
    ASSERT_TRUE(UI().Click(FSlateTestHarness::FindAncestorOfType(UI().FindByText("I understand this name is shown publicly as a signature"), "SCheckBox")));
    ASSERT_TRUE(Pulsar("SAVE AND CONTINUE"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Compartir) << Libreria()->Estado;

    // The same share runs twice, with the service set to a different part size each time. The
    // second pass also starts from the state left by the first, so the screen, the picture and the
    // terms are set again.
    for (const int64_t PorParte : {int64_t(0), int64_t(1) << 20})
    {
        SCOPED_TRACE(PorParte);
        Servicio.Share().AcceptPartBytes(PorParte);
        Libreria()->Pantalla = EPantallaLibreria::Compartir;
        Completar();
        Libreria()->RutaXML = Xml;
        Libreria()->Refrescar();
        // Unlike Subir, the SHARE button goes the whole way: the checks, the package writer,
        // reading the XML and the upload. The screen changes to Subiendo within the click, so it
        // can be checked before waiting.
        ASSERT_TRUE(Pulsar("SHARE"));
        EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subiendo);
        ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
        ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido) << Libreria()->Estado;
        // A finished upload lets go of the package bytes and leaves no temporary package on disk.
        // The picture stays in FotoJpg, which the comparison below relies on.
        EXPECT_TRUE(Libreria()->PaqueteBytes.empty());
        EXPECT_FALSE(IFileManager::Get().FileExists(FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria/compartir.strv")));
        const FFakeStoredSetup Guardada = Servicio.Share().StoredSetups().back();
        EXPECT_EQ(Guardada.Cuenta, IdentidadLibreria().Cuenta);
        EXPECT_EQ(Guardada.Files.at("xml"), Texto(XmlBytes));
        EXPECT_EQ(Guardada.Files.at("imagen"), Texto(Libreria()->FotoJpg));
        EXPECT_EQ(Guardada.Manifest["venue"]["pais"], "AR");
        EXPECT_EQ(Guardada.Manifest["datos"]["escenografia"], true);
        UI().Layout();
        EXPECT_NE(UI().FindByText("Done! We received your venue. We check it before it is published (it usually takes 1 to 3 days) and you get an email when it "
                                  "goes public in the app and on the website."),
                  nullptr);

        // The stored package unpacks to the venue and its model.
        const std::string Recibido = FPaths::Combine(FPaths::ProjectSavedDir(), "recibido.strv");
        ASSERT_TRUE(FFileHelper::SaveStringToFile(Guardada.Files.at("venue"), Recibido));
        // Each pass unpacks into its own folder, Recibido0 and Recibido1048576, so files from the
        // first cannot make the second look right.
        const std::string Carpeta = FPaths::Combine(FPaths::ProjectSavedDir(), "Recibido" + std::to_string(PorParte));
        std::string Documento;
        std::string Error;
        ASSERT_TRUE(DesempaquetarVenue(Recibido, Carpeta, Documento, Error)) << Error;
        std::vector<uint8_t> Desempaquetado;
        ASSERT_TRUE(FFileHelper::LoadFileToArray(Desempaquetado, FPaths::Combine(Carpeta, "Escenografia/Escenario3D/sala.glb")));
        EXPECT_EQ(Desempaquetado, Modelo);
        std::string Original;
        std::string Copia;
        ASSERT_TRUE(FFileHelper::LoadFileToString(Original, AjustesEscenografia().RutaVenueActual));
        ASSERT_TRUE(FFileHelper::LoadFileToString(Copia, Documento));
        // The model has to match byte for byte, while the document is compared as JSON. An empty
        // result from DiferenciaJson means there is no difference.
        EXPECT_EQ(DiferenciaJson(Original, Copia), "");
    }
}

TEST_F(StravikCompartirLibreriaTest, PartsFollowWhatTheServiceSaysItHolds)
{
    ASSERT_TRUE(AbrirFormulario());
    Completar();
    // 8 MiB go out in two parts, then the picture; no XML means no XML part.
    ASSERT_TRUE(Subir(Bytes(size_t(8) << 20, 3)));
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido) << Libreria()->Estado;
    std::vector<std::string> Consultas;
    // Cutting from "&archivo=" drops the token at the front of the query, which differs between
    // uploads. The 8388608 bytes go out as parts of 4194304, so the second starts at
    // "desde=4194304"; the 3000-byte picture fits in one.
    for (const FTestHttpServer::FRecord& Parte : Partes()) Consultas.push_back(Parte.Query.substr(Parte.Query.find("&archivo=")));
    EXPECT_EQ(Consultas, (std::vector<std::string>{"&archivo=venue&desde=0", "&archivo=venue&desde=4194304", "&archivo=imagen&desde=0"}));

    struct FCaso
    {
        EFakeRecibido Respuesta;
        int32_t Veces;
        size_t Tamano;
        bool bSubido;
    };
    // A count past the file is taken as the file's size: with the whole file held, the upload moves on.
    const FCaso Casos[] = {{EFakeRecibido::Lower, 1, size_t(5) << 20, true},    {EFakeRecibido::Oversized, 1, size_t(1) << 20, true},
                           {EFakeRecibido::Negative, 2, size_t(5) << 20, true}, {EFakeRecibido::Stall, 2, size_t(5) << 20, true},
                           {EFakeRecibido::Stall, 3, size_t(5) << 20, false},   {EFakeRecibido::NotNumber, 1, 100, false},
                           {EFakeRecibido::Missing, 1, 100, false}};
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(static_cast<int>(Caso.Respuesta) * 10 + Caso.Veces);
        Libreria()->Pantalla = EPantallaLibreria::Compartir;
        Servicio.Share().AnswerRecibido(Caso.Respuesta, Caso.Veces);
        ASSERT_TRUE(Subir(Bytes(Caso.Tamano, 9)));
        // A failure among the parts stays on the Subiendo screen with its message, and the buttons
        // have to be usable again so that the user can leave it.
        EXPECT_EQ(Libreria()->Pantalla, Caso.bSubido ? EPantallaLibreria::Subido : EPantallaLibreria::Subiendo) << Libreria()->Estado;
        if (Caso.bSubido) continue;
        EXPECT_EQ(Libreria()->Estado, "The upload was interrupted. Check your internet connection and press SHARE again.");
        UI().Layout();
        EXPECT_NE(ButtonWithText("BACK"), nullptr);
        EXPECT_TRUE(ButtonWithText("CLOSE")->IsEnabled());
    }
}

TEST_F(StravikCompartirLibreriaTest, TheStartsAnswersAndTheTokenInItsAddress)
{
    ASSERT_TRUE(AbrirFormulario());
    Completar();
    std::vector<std::string> Lineas;
    // The sink collects every log line written during the two uploads, to check afterwards that no
    // secret was logged. It holds a reference to Lineas, so it must be removed before that vector
    // goes out of scope.
    const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity, const std::string& Linea) { Lineas.push_back(Linea); });
    Servicio.Share().SetNextToken("a&b=c");
    ASSERT_TRUE(Subir(Bytes(100, 1)));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido);
    ASSERT_FALSE(Partes().empty());
    // The token is chosen to break an address that does not encode it: raw, its "&" and "=" would
    // split the query into other parameters.
    EXPECT_NE(Partes().back().Query.find("t=a%26b%3Dc&"), std::string::npos);
    Servicio.Share().SetNextToken("123", true);
    Libreria()->Pantalla = EPantallaLibreria::Compartir;
    ASSERT_TRUE(Subir(Bytes(100, 1)));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido) << "a number is its text";
    Log::RemoveSink(Sumidero);
    for (const std::string& Linea : Lineas)
    {
        // Looks for the raw token, the start of its encoded form and the account's key, because a
        // logged address would show the token encoded.
        for (const std::string& Secreto : {std::string("a&b=c"), std::string("a%26b"), IdentidadLibreria().Clave}) EXPECT_EQ(Linea.find(Secreto), std::string::npos) << Linea;
    }

    Servicio.Share().SetNextToken("");
    ASSERT_TRUE(Subir(Bytes(100, 1)));
    // When the start itself is refused the screen goes back to the form, unlike a failure among
    // the parts, which stays on Subiendo.
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Compartir);
    EXPECT_EQ(Libreria()->Estado, "It did not work. Check your internet connection and try again.");

    const auto Ana = std::make_shared<FSTRVCoautor>();
    Ana->Nombre = "Ana";
    Libreria()->Coautores = {Ana};
    ASSERT_TRUE(Subir(Bytes(100, 1)));
    // Ana is entered as having an account, and the service turns her down. The message ends with
    // the name so that the user knows which co-author to correct; the list is emptied afterwards
    // so that the next start is not refused as well.
    EXPECT_TRUE(Libreria()->Estado.ends_with(" Ana")) << Libreria()->Estado;
    Libreria()->Coautores.clear();

    // Too big: the space block, then the request for more.
    ASSERT_TRUE(Subir(Bytes((size_t(25) << 20) + 1, 2)));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Compartir);
    EXPECT_EQ(Libreria()->EspacioMB, 26);
    EXPECT_TRUE(Libreria()->Estado.empty());
    UI().Layout();
    ASSERT_TRUE(Pulsar("REQUEST MORE SPACE"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Servicio.Share().SpaceRequests().size(), 1u);
    EXPECT_EQ(Servicio.Share().SpaceRequests()[0]["tam_mb"], 27);
    EXPECT_EQ(Servicio.Share().SpaceRequests()[0]["nota"], "");
    EXPECT_EQ(Libreria()->Estado, "Request sent. You get an email when it is answered; then press SHARE again.");
    UI().Layout();
    EXPECT_EQ(ButtonWithText("REQUEST MORE SPACE"), nullptr);
    EXPECT_NE(UI().FindByText("This venue is bigger than the limit of 25 MB. Lower the quality of the 3D model, or ask for more space: we check it and email you. (26 MB)"),
              nullptr);
    // A block of 600 MB is sent as 500, the most a request asks for. As the first request is still
    // unanswered, the service refuses this one and the number is read from the recorded body.
    Libreria()->EspacioMB = 600;
    PedirEspacio(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->Estado, "You already have a request waiting. You will get an email when it is answered.");
    EXPECT_NE(Servicio.RecordsOf("pedir_espacio").back().Body.find("\"tam_mb\":500"), std::string::npos);

    // The raised limit lets it through.
    Servicio.Share().SetLimit(IdentidadLibreria().Cuenta, int64_t(40) << 20);
    ASSERT_TRUE(Subir(Bytes((size_t(25) << 20) + 1, 2)));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido);

    struct FTamano
    {
        int64_t Enviados;
        int64_t Totales;
        const char* Texto;
    };
    // Under 1 MiB the sizes are whole kilobytes rounded down, but at least 1: both 10 and 20 bytes
    // read "1 KB", and 1048575 reads "1023 KB". From 1048576 on they are megabytes with one
    // decimal.
    for (const FTamano& Caso : {FTamano{10, 20, "1 KB / 1 KB"}, FTamano{1048575, 1048576, "1023 KB / 1.0 MB"}})
    {
        Libreria()->BytesEnviados = Caso.Enviados;
        Libreria()->BytesTotales = Caso.Totales;
        EXPECT_EQ(TextoProgreso(*Libreria()), Caso.Texto);
    }
}

TEST_F(StravikCompartirLibreriaTest, AChosenCountryIsRenamedInTheOtherLanguageAndTheXmlChoiceKeepsOnCancel)
{
    ASSERT_TRUE(AbrirFormulario());
    UStravikLibreria& L = *Libreria();
    AlElegirPais(L, "ES", "Spain");
    FijarIdioma(true, false);
    // Changing the language loads the list again, and IdiomaPaises tells when the new one is in.
    // The chosen country is then found by its code, which stays "ES", and takes the name from that
    // list.
    ASSERT_TRUE(Esperar([&] { return L.IdiomaPaises == "es"; }));
    EXPECT_EQ(L.CompartirPais, "España");
    EXPECT_EQ(L.CodigoPais, "ES");
    // Back to English before going on, because the dialog title and the button below are compared
    // with their English texts.
    FijarIdioma(false, false);

    const auto Dialogos = std::make_shared<FScriptedDialogBackend>();
    FDesktopPlatform::Get().SetBackend(Dialogos);
    // A backslash is a file-name character here: the path is kept as the dialog gave it.
    Dialogos->Enqueue({"/Presets/Sala\\B.xml"});
    // An empty answer stands for a cancelled dialog. The answers are used in the order they were
    // queued, so the first call chooses a file and the second cancels.
    Dialogos->Enqueue({});
    AlElegirXML(L);
    EXPECT_EQ(L.RutaXML, "/Presets/Sala\\B.xml");
    AlElegirXML(L);
    EXPECT_EQ(L.RutaXML, "/Presets/Sala\\B.xml") << "a cancelled dialog keeps the choice";
    ASSERT_EQ(Dialogos->GetRequests().size(), 2u);
    EXPECT_EQ(Dialogos->GetRequests()[0].Title, "Select Resolume XML");
    EXPECT_EQ(Dialogos->GetRequests()[0].DefaultPath, CarpetaXMLResolume());
    ASSERT_EQ(Dialogos->GetRequests()[0].Filters.size(), 1u);
    EXPECT_EQ(Dialogos->GetRequests()[0].Filters[0].Description, "XML Files (*.xml)");
    FDesktopPlatform::Get().SetBackend(nullptr);
    UI().Layout();
    EXPECT_NE(UI().FindByText(FPaths::GetCleanFilename(L.RutaXML)), nullptr);
    EXPECT_NE(ButtonWithText("CHANGE"), nullptr);
}

TEST_F(StravikCompartirLibreriaTest, RepliesOutOfShapeAndLongTextsBreakNothing)
{
    ASSERT_TRUE(AbrirFormulario());
    UStravikLibreria& L = *Libreria();
    AlEscribirNombre(L, std::string(1000, 'n'));
    AlEscribirCiudad(L, std::string(1000, 'c'));
    AlEscribirPais(L, std::string(1000, 'p'));
    EXPECT_EQ(L.CompartirNombre.size(), 120u);
    EXPECT_EQ(L.CompartirCiudad.size(), 80u);
    EXPECT_EQ(L.CompartirPais.size(), 60u);

    // From here no request is answered by itself. Each one needs Responder and then a UITick to
    // deliver the reply, so the test decides the order in which the replies arrive.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    // Answers the oldest pending request whose address holds Parte (or, for "", the plain POST address).
    const auto Responder = [&](std::string_view Parte, std::string_view Cuerpo) {
        // Only the first match is answered. Starts are POST requests whose address has no query,
        // so an empty Parte picks them out by the "/api" ending.
        for (const FHttpTransfer& Pendiente : Transporte->GetPending())
        {
            const bool bEsa = Parte.empty() ? Pendiente.URL.ends_with("/api") : Pendiente.URL.find(Parte) != std::string::npos;
            if (bEsa) return Transporte->Respond(Pendiente.Id, 200, Cuerpo);
        }
        return false;
    };

    // Before the list arrives the drop-down says so; short and mistyped elements are skipped.
    L.Paises.clear();
    L.IdiomaPaises.clear();
    AlEscribirPais(L, "arg");
    UI().Layout();
    EXPECT_NE(UI().FindByText("Loading the list of countries..."), nullptr);
    PedirPaises(L);
    // Only arrays with at least two elements count, so ["X"], "ZZ" and 3 are skipped. The number 7
    // becomes the code "7", and a third element is ignored. The typed "arg" does not choose
    // Argentina when the list arrives.
    ASSERT_TRUE(Responder("accion=paises", R"({"paises": [["AR", "Argentina"], ["X"], "ZZ", 3, [7, "Siete"], ["ES", "España", "extra"]]})"));
    UITick();
    std::vector<std::string> Codigos;
    for (const FSTRVPais& Pais : L.Paises) Codigos.push_back(Pais.Codigo);
    EXPECT_EQ(Codigos, (std::vector<std::string>{"AR", "7", "ES"}));
    EXPECT_TRUE(L.CodigoPais.empty());

    // Only the answer to the last city request counts; numbers are their text; the code goes encoded.
    FEngineClock::UseManual(2000.0);
    AlElegirPais(L, "A&B", "Raro");
    AlEscribirCiudad(L, "Ro");
    // Each 0.3 s tick is long enough for a request to go out, so both remain pending at the same
    // time, one for "Ro" and one for "Ros".
    UITick(0.3);
    AlEscribirCiudad(L, "Ros");
    UITick(0.3);
    std::vector<std::string> Pedidas;
    for (const FHttpTransfer& Pendiente : Transporte->GetPending())
    {
        if (Pendiente.URL.find("accion=ciudades") != std::string::npos) Pedidas.push_back(Pendiente.URL);
    }
    ASSERT_EQ(Pedidas.size(), 2u);
    EXPECT_NE(Pedidas[1].find("pais=A%26B&max=24&q=Ros"), std::string::npos) << Pedidas[1];
    // The newer request is answered first and the older one arrives late, so "Tarde" must be
    // dropped. "q=Ro" is also found inside the address with "q=Ros", but by then that one is no
    // longer pending.
    ASSERT_TRUE(Responder("q=Ros", R"({"ciudades": ["Rosario", 5]})"));
    ASSERT_TRUE(Responder("q=Ro", R"({"ciudades": ["Tarde"]})"));
    UITick();
    EXPECT_EQ(L.Ciudades, (std::vector<std::string>{"Rosario", "5"}));

    // A part answered with anything but JSON holding a number ends the upload.
    for (const char* Cuerpo : {"<html><body>Bad gateway</body></html>", "", "not json", "[1]", R"({"recibido": "12"})"})
    {
        SCOPED_TRACE(Cuerpo);
        L.bOcupado = false;
        L.PaqueteBytes = Bytes(100, 3);
        L.FotoJpg = Bytes(10, 3);
        L.Coautores.clear();
        IniciarSubida(L);
        ASSERT_TRUE(Responder("", R"({"ok": true, "subida": 42})"));
        UITick();
        // The token came as the number 42 and is expected as the text "t=42". Each body in the
        // list has to end the upload at this first part, even the one whose count is the string
        // "12".
        ASSERT_TRUE(Responder("accion=subir_parte&t=42&archivo=venue&desde=0", Cuerpo));
        UITick();
        EXPECT_FALSE(L.bOcupado);
        EXPECT_EQ(L.Estado, "The upload was interrupted. Check your internet connection and press SHARE again.");
        EXPECT_EQ(L.Pantalla, EPantallaLibreria::Subiendo);
    }

    // A service that steps back and forth (50, 10, 50, ...) never passes what it held: the upload ends.
    L.bOcupado = false;
    L.PaqueteBytes = Bytes(100, 3);
    IniciarSubida(L);
    ASSERT_TRUE(Responder("", R"({"ok": true, "subida": 42})"));
    UITick();
    int32_t Partes = 0;
    // The answers are 50, 10, 50, 10. The first is progress; the next three do not go past 50 and
    // the third of them ends the upload, so four parts go out. The limit of 10 keeps the loop
    // finite if the upload never gave up.
    for (; L.bOcupado && Partes < 10; ++Partes)
    {
        ASSERT_TRUE(Responder("accion=subir_parte", Partes % 2 == 0 ? R"({"recibido": 50})" : R"({"recibido": 10})"));
        UITick();
    }
    EXPECT_EQ(Partes, 4);
    EXPECT_EQ(L.Estado, "The upload was interrupted. Check your internet connection and press SHARE again.");

    // The token goes only where the account may: not to a plain http address elsewhere.
    L.bOcupado = false;
    IniciarSubida(L);
    // The address changes after the start has been sent but before its answer, so the token
    // arrives when the parts would go to a plain http host. The upload must stop there, with the
    // token in none of the addresses requested.
    FijarAjusteLibreria("UrlApi", "http://example.com/api");
    ASSERT_TRUE(Responder("", R"({"ok": true, "subida": "secreto"})"));
    UITick();
    EXPECT_EQ(L.Estado, "The upload was interrupted. Check your internet connection and press SHARE again.");
    for (const FHttpTransfer& Empezada : Transporte->GetStarted()) EXPECT_EQ(Empezada.URL.find("secreto"), std::string::npos) << Empezada.URL;
    // Whatever is still pending is failed and delivered here, while the state its handlers use
    // still exists, instead of being left for TearDown.
    for (const FHttpTransfer& Pendiente : Transporte->GetPending()) Transporte->Fail(Pendiente.Id, EHttpFailureReason::ConnectionError);
    UITick();
}

TEST_F(StravikCompartirLibreriaTest, ASharedSetupIsReviewedEditedAndRemovedFromMyVenues)
{
    // 1. Share the venue.
    ASSERT_TRUE(AbrirFormulario());
    Completar();
    Libreria()->PuestaEvento = "Gala";
    Libreria()->Refrescar();
    ASSERT_TRUE(Pulsar("SHARE"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Subido) << Libreria()->Estado;
    // The id the service gave the new setup is used to change its state below and to check at the
    // end that it is gone.
    const int32_t Id = Servicio.Share().StoredSetups().back().Id;

    // 2. MY VENUES reads UNDER REVIEW; 3. once published, PUBLISHED with its downloads.
    const auto MisVenues = [&] {
        // The list is asked for anew each time, because the state is changed directly in the
        // service and the program learns of it only through a new reply.
        PedirMisVenues(*Libreria());
        return Esperar([&] { return !Libreria()->bOcupado; }) && Libreria()->Pantalla == EPantallaLibreria::MisVenues;
    };
    ASSERT_TRUE(MisVenues());
    UI().Layout();
    EXPECT_NE(UI().FindByText("UNDER REVIEW"), nullptr);
    Servicio.Share().SetSetupState(Id, "publicado");
    ASSERT_TRUE(MisVenues());
    UI().Layout();
    EXPECT_NE(UI().FindByText("PUBLISHED · 0 downloads"), nullptr);

    // 4. EDIT, a new event name, SAVE CHANGES; 5. the change waits for review.
    ASSERT_TRUE(Pulsar("EDIT"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Editar) << Libreria()->Estado;
    EXPECT_EQ(Libreria()->EditarEvento, "Gala");
    Libreria()->EditarEvento = "Gala de Fin de Año";
    ASSERT_TRUE(Pulsar("SAVE CHANGES"));
    // Waits for the return to the list as well as for the end of the work, since saving starts on
    // the Editar screen and finishes on MisVenues.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Pantalla == EPantallaLibreria::MisVenues; }));
    EXPECT_EQ(Libreria()->Estado, "Done: the change is under review; we email you when it is published.");
    UI().Layout();
    EXPECT_NE(UI().FindByText("A change is waiting for review (meanwhile it shows as it was)."), nullptr);
    // The service keeps the edit as a pending change, apart from the published setup, which is why
    // the list can say that it still shows as it was.
    EXPECT_EQ(Servicio.Share().StoredSetups().back().PendingChange["puesta"]["evento"], "Gala de Fin de Año");

    // 6. REMOVE twice: the service holds neither the setup nor its files.
    ASSERT_TRUE(Pulsar("REMOVE"));
    // The first click only turns the button into "SURE? REMOVE"; the second one sends the request.
    // Finding the new text is therefore part of the check.
    ASSERT_TRUE(Pulsar("SURE? REMOVE"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->MisVenuesLista.empty(); }));
    EXPECT_EQ(Libreria()->Estado, "Removed from the library.");
    const std::vector<FFakeStoredSetup> Quedan = Servicio.Share().StoredSetups();
    // The search is by id, so the check does not depend on which other setups the service still
    // holds.
    EXPECT_TRUE(std::none_of(Quedan.begin(), Quedan.end(), [&](const FFakeStoredSetup& Puesta) { return Puesta.Id == Id; }));
}
