// Writing to an author as a user does it: what is checked here, what goes
// out, what each answer of the service shows, and that neither the message
// nor the account reaches the log.

#include "LibreriaDePrueba.h"

#include "Library/StravikContactoAutor.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikPantallaAutor.h"

#include "Core/Logging.h"
#include "Core/Utf8.h"
#include "Formats/Json.h"

namespace
{
    // Fixture for the message form on an author's page. AbrirFormulario loads the page and opens
    // the form, Enviar sends a text and waits for the answer, and TintaDe finds the colour in
    // which a text was drawn. The form's state lives in the library's fields, which the tests set
    // and read directly.
    class StravikContactoAutorTest : public FLibreriaTest
    {
    protected:
        StravikContactoAutorTest() : FLibreriaTest(CatalogoConPuestas()) {}

        // The page of Slug with the message form open.
        bool AbrirFormulario(const std::string& Slug)
        {
            Libreria()->MostrarCapa();
            PedirAutor(*Libreria(), Slug);
            // The page is asked for over HTTP, so the form is opened only once the library is no
            // longer busy.
            if (!Esperar([&] { return !Libreria()->bOcupado; })) return false;
            Libreria()->bContactoAbierto = true;
            // The flag alone changes no widget: Refrescar brings the form up to date with it, and
            // Layout places it so that its buttons can be found and clicked.
            Libreria()->Refrescar();
            UI().Layout();
            return true;
        }

        bool Enviar(const std::string& Mensaje)
        {
            Libreria()->MensajeContacto = Mensaje;
            EnviarMensaje(*Libreria());
            // True means only that the exchange has ended. Whether the message was accepted has to
            // be read from Estado and bEstadoError.
            return Esperar([&] { return !Libreria()->bOcupado; });
        }

        std::optional<FLinearColor> TintaDe(const std::string& Texto)
        {
            for (const FSlateDrawElement& Elemento : UI().DrawElements())
            {
                if (Elemento.Type == ESlateDrawElementType::Text && Elemento.Text == Texto) return Elemento.Tint;
            }
            // A text that was not drawn gives no value, which equals no colour, so a comparison
            // with ColorOk fails.
            return std::nullopt;
        }
    };
}

TEST_F(StravikContactoAutorTest, AShortMessageIsRefusedHereAndALongOneSentCut)
{
    ASSERT_TRUE(AbrirFormulario("ana-maria"));
    // Nine letters among eight spaces: the outer spaces do not help a message reach the minimum
    // length. EnviarMensaje is called directly so that bOcupado can be checked before any frame
    // passes.
    Libreria()->MensajeContacto = "    abcdefghi    ";
    EnviarMensaje(*Libreria());
    EXPECT_FALSE(Libreria()->bOcupado);
    EXPECT_EQ(Libreria()->Estado, "Write a slightly longer message.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    EXPECT_TRUE(Libreria()->bContactoAbierto);
    EXPECT_TRUE(Servicio.RecordsOf("contactar").empty()) << "nothing is sent";

    // Three spaces and 2497 two-byte letters make 2500 characters. The first 2000 take 3 + 1997 *
    // 2 = 3997 bytes, so a limit counted in bytes would cut at another place.
    std::string Largo = "   ";
    while (Utf8::Decode(Largo).size() < 2500) Largo += "ñ";
    ASSERT_TRUE(Enviar(Largo));
    ASSERT_EQ(Servicio.Messages().size(), 1u);
    const FFakeMessage Enviado = Servicio.Messages()[0];
    EXPECT_EQ(Enviado.Mensaje, std::string(Utf8::Left(Largo, 2000))) << "the first 2000 characters, leading spaces kept";
    EXPECT_EQ(Enviado.Slug, "ana-maria");
    EXPECT_EQ(Enviado.Cuenta, IdentidadLibreria().Cuenta);
    // The key is checked in the body that was sent, where it travels as "clave".
    const FJsonObjectPtr Cuerpo = ParseObject(Servicio.RecordsOf("contactar").back().Body);
    ASSERT_TRUE(Cuerpo);
    EXPECT_EQ(Cuerpo->GetStringField("clave"), IdentidadLibreria().Clave);
}

TEST_F(StravikContactoAutorTest, ASentMessageEmptiesAndClosesTheFormInTheOkColour)
{
    ASSERT_TRUE(AbrirFormulario("ana-maria"));
    // Put in place after the page has loaded. From here a request stays pending until the test
    // answers it, which lets the busy form be examined.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    Libreria()->MensajeContacto = "Hola, vi tu venue y me encantó";
    Libreria()->Refrescar();
    UI().Layout();
    ASSERT_TRUE(UI().Click(ButtonWithText("SEND MESSAGE")));
    EXPECT_TRUE(Libreria()->bOcupado);
    UI().Layout();
    EXPECT_FALSE(ButtonWithText("SEND MESSAGE")->IsEnabled());
    EXPECT_FALSE(ButtonWithText("CANCEL")->IsEnabled());
    ASSERT_EQ(Transporte->GetPending().size(), 1u);
    Transporte->Respond(Transporte->GetPending()[0].Id, 200, R"({"ok":true})");
    // The answer takes effect in this tick; the layout after it shows the closed form.
    UITick();
    UI().Layout();
    EXPECT_TRUE(Libreria()->MensajeContacto.empty());
    EXPECT_FALSE(Libreria()->bContactoAbierto);
    EXPECT_NE(ButtonWithText("WRITE TO THEM"), nullptr);
    const std::string Enviado = "Message sent. If they answer, it reaches your email.";
    EXPECT_EQ(Libreria()->Estado, Enviado);
    EXPECT_EQ(TintaDe(Enviado), ColorOk);
}

TEST_F(StravikContactoAutorTest, EachRefusalShowsItsMessageAndKeepsTheText)
{
    // Makes the test's own account the author of this page, so the service refuses the message by
    // its own rule and not through a planted fault.
    Servicio.SetAuthorAccount("carla", IdentidadLibreria().Cuenta);
    const std::string Mensaje = "Un mensaje bastante largo";
    struct FCaso
    {
        const char* Slug;
        std::function<void()> Preparar;
        const char* Texto;
    };
    // The order matters, as all cases share one service. The fourth is the first message it
    // accepts, and that one makes the fifth, to the same author, go over the hourly limit. The
    // planted refusals before it do not use up the limit.
    const FCaso Casos[] = {
        {"carla", {}, "You cannot write to yourself."},
        {"ana-maria", [&] { Servicio.FailNext("contactar", FFakeFault::Error("mensaje_corto")); }, "Write a slightly longer message."},
        {"ana-maria", [&] { Servicio.FailNext("contactar", FFakeFault::Error("no_contactable")); }, "This author does not take messages."},
        {"ana-maria", {}, "Message sent. If they answer, it reaches your email."},
        {"ana-maria", {}, "You reached the message limit for now (5 per day, 1 per hour to the same person)."},
        {"ana-maria", [&] { Servicio.FailNext("contactar", FFakeFault::NotJson()); }, "It did not work. Check your internet connection and try again."},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Texto);
        // Opened again for each case, because a sent message closes the form.
        ASSERT_TRUE(AbrirFormulario(Caso.Slug));
        // Planted after the page has loaded and right before sending, so the fault meets this
        // message. Cases without a preparation hold an empty function, which must not be called.
        if (Caso.Preparar) Caso.Preparar();
        ASSERT_TRUE(Enviar(Mensaje));
        EXPECT_EQ(Libreria()->Estado, Caso.Texto);
        const bool bEnviado = std::string(Caso.Texto).starts_with("Message sent");
        EXPECT_EQ(Libreria()->bEstadoError, !bEnviado);
        EXPECT_EQ(Libreria()->bContactoAbierto, !bEnviado);
        EXPECT_EQ(Libreria()->MensajeContacto, bEnviado ? "" : Mensaje);
    }
}

TEST_F(StravikContactoAutorTest, WithoutTheServiceTheMessageStaysAndNothingSecretIsLogged)
{
    ASSERT_TRUE(AbrirFormulario("ana-maria"));
    // Changed only after the page has loaded: the message then goes to a port where nothing
    // listens, and the connection fails.
    FijarAjusteLibreria("UrlApi", "http://127.0.0.1:" + std::to_string(FTestHttpServer::FindClosedPort()) + "/api");
    std::vector<std::string> Lineas;
    const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity, const std::string& Linea) { Lineas.push_back(Linea); });
    const std::string Mensaje = "Mensaje privado para la autora";
    ASSERT_TRUE(Enviar(Mensaje));
    // The sink writes into a local vector, so it is removed before that vector goes out of scope,
    // and before the checks can log anything themselves.
    Log::RemoveSink(Sumidero);
    EXPECT_EQ(Libreria()->Estado, "No connection to the server. Check your internet connection and try again.");
    EXPECT_EQ(Libreria()->MensajeContacto, Mensaje);
    EXPECT_TRUE(Libreria()->bContactoAbierto);
    for (const std::string& Linea : Lineas)
    {
        for (const std::string& Secreto : {Mensaje, IdentidadLibreria().Cuenta, IdentidadLibreria().Clave}) EXPECT_EQ(Linea.find(Secreto), std::string::npos) << Linea;
    }
}
