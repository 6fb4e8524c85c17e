/*
 * Uploads a venue package, its optional XML and its photo in parts, and draws the progress and the
 * final screen. IniciarSubida posts a manifest with sizes and digests; the reply brings a token,
 * and then EnviarParte and AlEnviarParte call each other until the service holds every byte, when
 * FinalizarSubida closes the upload. The three files are treated as one run of bytes, and
 * BytesEnviados is the position in it, set from what the service reports. The buffers must stay
 * unchanged from the manifest to the last part, because both are read from them. The flow ends by
 * clearing bOcupado, whether it succeeds or fails.
 */
#include "Library/StravikSubidaLibreria.h"

#include "Frame/StravikProducto.h"
#include "Language/StravikIdioma.h"
#include "Library/StravikCoautores.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikDescargaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/StringUtil.h"
#include "Http/HttpModule.h"
#include "Http/Url.h"
#include "Math/Saturate.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SProgressBar.h"
#include "Slate/Widgets/STextBlock.h"
#include "System/SHA256.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
    // Counts replies in a row without gain. A single reply that gains sets the count back to 0.
    constexpr int32_t IntentosSinAvance = 3;
    constexpr const char* Interrumpida = "The upload was interrupted. Check your internet connection and press SHARE again.";

    // A view of one file. Bytes refers to the library's own buffer, so nothing is copied, and the
    // view must not outlive the library object. Nombre is both the key in the manifest and the
    // "archivo" value of each part, which ties the two together.
    struct FArchivoSubida
    {
        const char* Nombre;
        const char* Ext;
        const std::vector<uint8_t>& Bytes;
    };

    // This order fixes where each file starts in the run of bytes, and ArchivoSubida is an index
    // into it. With sizes 5000, 200 and 3000 the files start at 0, 5000 and 5200.
    std::array<FArchivoSubida, 3> Archivos(const UStravikLibreria& Libreria)
    {
        return {{{"venue", "strv", Libreria.PaqueteBytes}, {"xml", "xml", Libreria.XmlBytes}, {"imagen", "jpg", Libreria.FotoJpg}}};
    }

    int64_t Tamano(const std::vector<uint8_t>& Bytes)
    {
        return static_cast<int64_t>(Bytes.size());
    }

    std::string Recortado(const std::string& Texto)
    {
        return std::string(StringUtil::Trim(Texto));
    }

    // The leading digits as a number, saturating; 0 without any.
    int32_t EnteroInicial(const std::string& Texto)
    {
        int64_t Valor = 0;
        for (const char C : Texto)
        {
            // Stops at the first other character: "12abc" gives 12, while an empty text or "-5"
            // gives 0.
            if (C < '0' || C > '9') break;
            // Valor never exceeds INT32_MAX between rounds, so the multiplication cannot overflow
            // 64 bits. "99999999999" ends as 2147483647.
            Valor = std::min<int64_t>(Valor * 10 + (C - '0'), INT32_MAX);
        }
        return static_cast<int32_t>(Valor);
    }

    // Fixed notation without trailing zeros or point: 30 is "30", 12.5 is "12.5".
    std::string Medida(double Valor)
    {
        std::string Texto = Printf("%f", Saturate::FiniteOrZero(Valor));
        // Zeros are stripped only behind a point; without this test a text "30" would become "3".
        // As traced, "12.500000" becomes "12.5", and "30.000000" becomes "30." and then "30".
        if (Texto.find('.') != std::string::npos)
        {
            while (Texto.back() == '0') Texto.pop_back();
            if (Texto.back() == '.') Texto.pop_back();
        }
        return Texto;
    }

    // Describes one file for the manifest. bDigestos gathers the outcome over several calls: once
    // a digest comes back empty it stays false, and ManifiestoSubida then returns null.
    FJsonObjectPtr EntradaArchivo(const std::vector<uint8_t>& Bytes, const char* Ext, FDigestoArchivo Digesto, bool& bDigestos)
    {
        const FJsonObjectPtr Entrada = std::make_shared<FJsonObject>();
        const std::string Hex = Digesto(Bytes);
        bDigestos = bDigestos && !Hex.empty();
        Entrada->SetNumberField("tam", static_cast<double>(Bytes.size()));
        Entrada->SetStringField("sha256", Hex);
        Entrada->SetStringField("ext", Ext);
        return Entrada;
    }

    // Pantalla is not set here, so the upload screen can remain while bOcupado is false; that pair
    // is what makes ConstruirSubida draw BACK.
    void Interrumpir(UStravikLibreria& Libreria)
    {
        Libreria.bOcupado = false;
        Libreria.MostrarError(Traducir(Interrumpida));
    }

    // Declared ahead because EnviarParte and AlEnviarParte need each other.
    void EnviarParte(UStravikLibreria& Libreria);

    void AlFinalizarSubida(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        Libreria.bOcupado = false;
        // A missing reply and a refusal share this path; without a reply the error code is empty.
        // The buffers are kept in both cases.
        if (!Respuesta || !Respuesta->GetBoolField("ok"))
        {
            Libreria.MostrarError(MensajeDeError(Respuesta ? Respuesta->GetStringField("error") : std::string()));
            return;
        }
        // The package and the XML are released only once the service has accepted the whole
        // upload. The photo is not cleared here.
        Libreria.PaqueteBytes.clear();
        Libreria.XmlBytes.clear();
        Libreria.Pantalla = EPantallaLibreria::Subido;
        // Back to 0, which ManifiestoSubida reads as a new venue described by its own fields.
        Libreria.VenueExistenteId = 0;
        Libreria.Refrescar();
    }

    // Reached from EnviarParte once no file has bytes left. The token names the upload, so no
    // sizes are repeated here.
    void FinalizarSubida(UStravikLibreria& Libreria)
    {
        const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
        Cuerpo->SetStringField("accion", "subir_fin");
        Cuerpo->SetStringField("subida", Libreria.TokenSubida);
        AgregarIdentidad(*Cuerpo);
        PedirPost(Libreria, Cuerpo, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlFinalizarSubida(Viva, Respuesta); });
    }

    // Base: where the current file starts among the three; Desde: where this part started in it.
    void AlEnviarParte(UStravikLibreria& Libreria, int64_t Base, int64_t Desde, const FHttpResponsePtr& Respuesta, bool bConectado)
    {
        const FJsonObjectPtr Objeto = bConectado && Respuesta ? ParseObject(Respuesta->GetContentAsString()) : nullptr;
        double Recibido = 0.0;
        // The type is tested as well as the value, so a count sent as the text "500" is not
        // accepted. Without a usable count there is no position to go on from, and the upload
        // stops.
        if (!Objeto || !Objeto->HasTypedField(EJson::Number, "recibido") || !Objeto->TryGetNumberField("recibido", Recibido)) return Interrumpir(Libreria);
        // Keeps the index valid for the three files, whatever ArchivoSubida holds when the reply
        // lands.
        const int32_t Archivo = std::clamp(Libreria.ArchivoSubida, 0, 2);
        // Only what the file holds: a negative or oversized count never moves the copy outside it.
        const int64_t Tiene = std::clamp<int64_t>(Saturate::ToInt64(std::trunc(Recibido)), 0, Tamano(Archivos(Libreria)[static_cast<size_t>(Archivo)].Bytes));
        // Progress is passing the most the service has held: a service that
        // steps back and forth would otherwise keep the upload going forever.
        const bool bAvanza = Base + Tiene > std::max(Libreria.BytesAlcanzados, Base + Desde);
        // Suppose 5000 bytes were reached and the service then reports 3000: no gain, count 1. The
        // part sent again from 3000 brings it back to 5000, which is still not above the record,
        // count 2. A report of 8000 sets the count to 0.
        Libreria.PartesSinAvance = bAvanza ? 0 : Libreria.PartesSinAvance + 1;
        if (Libreria.PartesSinAvance >= IntentosSinAvance) return Interrumpir(Libreria);
        // The position follows what the service holds, not what was sent. A part taken only in
        // half is continued from there, and the position may move backwards.
        Libreria.BytesEnviados = Base + Tiene;
        // The record never moves backwards, unlike BytesEnviados; that is what makes going over
        // the same bytes again count as no gain.
        Libreria.BytesAlcanzados = std::max(Libreria.BytesAlcanzados, Libreria.BytesEnviados);
        EnviarParte(Libreria);
    }

    // Sends the next part, or closes the upload when none is left. The place to read is worked out
    // afresh from BytesEnviados and ArchivoSubida on each call, so sending a part again needs no
    // code of its own.
    void EnviarParte(UStravikLibreria& Libreria)
    {
        const std::array<FArchivoSubida, 3> Lista = Archivos(Libreria);
        int64_t Base = 0;
        for (int32_t I = 0; I < Libreria.ArchivoSubida && I < 3; ++I) Base += Tamano(Lista[static_cast<size_t>(I)].Bytes);
        // Passes over files that are complete. The comparison includes equality, so an empty file
        // is skipped without a request: with sizes 5000, 0 and 3000 and 5000 bytes sent, the index
        // goes from 0 to 2 and the photo starts at 0.
        while (Libreria.ArchivoSubida <= 2 && Libreria.BytesEnviados - Base >= Tamano(Lista[static_cast<size_t>(Libreria.ArchivoSubida)].Bytes))
        {
            Base += Tamano(Lista[static_cast<size_t>(Libreria.ArchivoSubida)].Bytes);
            ++Libreria.ArchivoSubida;
        }
        // Must come before Lista is indexed below, since the index is 3 once the files are done.
        if (Libreria.ArchivoSubida > 2) return FinalizarSubida(Libreria);

        const FArchivoSubida& Actual = Lista[static_cast<size_t>(Libreria.ArchivoSubida)];
        const int64_t Desde = Libreria.BytesEnviados - Base;
        // The loop above guarantees that this file has bytes left, so the last part is just
        // shorter than TamanoParte and never empty for lack of data.
        const int64_t Largo = std::min(Tamano(Actual.Bytes) - Desde, TamanoParte);
        // The request gets its own copy, and the library's buffer stays whole in case the service
        // asks for these bytes again.
        std::vector<uint8_t> Parte(Actual.Bytes.begin() + Desde, Actual.Bytes.begin() + Desde + Largo);

        // The token stands for the account: it travels where the identity may.
        const std::string Api = AjusteLibreria("UrlApi");
        if (!PuedeLlevarIdentidad(Api)) return Interrumpir(Libreria);
        const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
        // The "desde" value counts from the start of the current file, not of the whole run.
        Peticion->SetURL(Printf("%s?accion=subir_parte&t=%s&archivo=%s&desde=%lld", Api.c_str(), FPlatformHttp::UrlEncode(Libreria.TokenSubida).c_str(), Actual.Nombre,
                                static_cast<long long>(Desde)));
        Peticion->SetVerb("POST");
        Peticion->SetHeader("Content-Type", "application/octet-stream");
        Peticion->SetContent(std::move(Parte));
        Peticion->SetTimeout(120.0f);
        // The reply is a small JSON object, so its size is limited to 1048576 bytes.
        Peticion->SetMaxResponseSize(int64_t(1) << 20);
        // The request can outlive the library object, hence the weak pointer: if the object is
        // gone the reply is dropped. Base and Desde are kept as they were when this part left, so
        // that its reply is measured against its own start.
        Peticion->OnProcessRequestComplete().BindLambda([Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), Base, Desde](FHttpRequestPtr, FHttpResponsePtr Respuesta, bool bConectado) {
            if (UStravikLibreria* Viva = Debil.Get()) AlEnviarParte(*Viva, Base, Desde, Respuesta, bConectado);
        });
        Peticion->ProcessRequest();
    }

    // With a token, the first part is sent at once and bOcupado stays true. Otherwise the user
    // returns to the share form with the reason.
    void AlIniciarSubida(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        const std::string Token = Respuesta ? Respuesta->GetStringField("subida") : std::string();
        if (Respuesta && Respuesta->GetBoolField("ok") && !Token.empty())
        {
            Libreria.TokenSubida = Token;
            // These counters may still hold values from an earlier attempt, and EnviarParte reads
            // the first two to find its place.
            Libreria.ArchivoSubida = 0;
            Libreria.BytesEnviados = 0;
            Libreria.BytesAlcanzados = 0;
            Libreria.PartesSinAvance = 0;
            return EnviarParte(Libreria);
        }
        Libreria.bOcupado = false;
        Libreria.Pantalla = EPantallaLibreria::Compartir;
        // A start accepted without a token is a refusal without a code.
        const std::string Codigo = Respuesta && !Respuesta->GetBoolField("ok") ? Respuesta->GetStringField("error") : std::string();
        if (CaseBlind::Equals(Codigo, "demasiado_grande"))
        {
            // This refusal is told through EspacioMB, and Estado stays empty as IniciarSubida left
            // it. The package size is rounded up to whole units of 1048576 bytes: 1572864 bytes
            // are 1.5 and give 2.
            Libreria.EspacioMB = Saturate::ToInt32(std::ceil(static_cast<double>(Libreria.PaqueteBytes.size()) / 1048576.0));
        }
        else
        {
            Libreria.Estado = MensajeDeError(Codigo);
            // For these three codes the reply also says which entry it means, and that name is
            // added to the message. Respuesta cannot be null on a match, since Codigo is empty
            // without a reply.
            for (const char* ConNombre : {"coautor_no_existe", "externo_nombre_invalido", "instagram_invalido"})
            {
                if (CaseBlind::Equals(Codigo, ConNombre)) Libreria.Estado += " " + Respuesta->GetStringField("nombre");
            }
            Libreria.bEstadoError = true;
        }
        Libreria.Refrescar();
    }
}

// An empty result means the digest could not be computed; callers treat it as a failure and not as
// a digest.
std::string Sha256Hex(const std::vector<uint8_t>& Bytes)
{
    const std::optional<FSHA256::FDigest> Digesto = FSHA256::HashBuffer(Bytes.data(), Bytes.size());
    return Digesto ? FSHA256::ToHex(*Digesto) : std::string();
}

// Reads facts about the venue from its file on disk. A file that cannot be loaded or parsed is no
// error: the result then carries only the version.
FJsonObjectPtr DatosVenue(const std::string& RutaVenue)
{
    const FJsonObjectPtr Datos = std::make_shared<FJsonObject>();
    std::string Texto;
    const FJsonObjectPtr Documento = FFileHelper::LoadFileToString(Texto, RutaVenue) ? ParseObject(Texto) : nullptr;
    if (Documento)
    {
        // Keys ignore case: "slices" and "Slices", "recinto_Ancho" and "Recinto_Ancho" are one lookup each.
        const FJsonArray* Slices = nullptr;
        if (Documento->TryGetArrayField("slices", Slices)) Datos->SetNumberField("n_pantallas", static_cast<double>(Slices->size()));
        double Ancho = 0.0;
        double Largo = 0.0;
        double Alto = 0.0;
        // All three measures must be present as JSON numbers, or no size is sent at all. Widths of
        // 30 and 12.5 with a height of 8 give "30 x 12.5 x 8".
        if (Documento->TryGetNumberField("recinto_Ancho", Ancho) && Documento->TryGetNumberField("recinto_Largo", Largo) &&
            Documento->TryGetNumberField("recinto_Alto", Alto) && Documento->HasTypedField(EJson::Number, "recinto_Ancho") &&
            Documento->HasTypedField(EJson::Number, "recinto_Largo") && Documento->HasTypedField(EJson::Number, "recinto_Alto"))
        {
            Datos->SetStringField("recinto", Medida(Ancho) + " x " + Medida(Largo) + " x " + Medida(Alto));
        }
        // Only the presence of the key counts, not what it holds.
        Datos->SetBoolField("escenografia", Documento->HasField("escenografia"));
    }
    Datos->SetStringField("version", UStravikProducto::VersionApp());
    return Datos;
}

// Gathers everything the service needs before the first byte is sent. Returns null when any listed
// file has no digest, so callers must test the result.
FJsonObjectPtr ManifiestoSubida(const UStravikLibreria& Libreria, FDigestoArchivo Digesto)
{
    const FJsonObjectPtr Manifiesto = std::make_shared<FJsonObject>();
    Manifiesto->SetStringField("accion", "subir_inicio");
    AgregarIdentidad(*Manifiesto);
    Manifiesto->SetBoolField("acepto", true);
    Manifiesto->SetArrayField("roles", ListaDeTextos(Libreria.Roles));
    // The single role is the first of the list, with "pantallas" when the list is empty.
    Manifiesto->SetStringField("rol", Libreria.Roles.empty() ? "pantallas" : Libreria.Roles.front());

    const FJsonObjectPtr Venue = std::make_shared<FJsonObject>();
    // An id of 1 or more refers to a venue already in the library, and then only the id is sent;
    // name, city and the rest of the form are left out.
    if (Libreria.VenueExistenteId < 1)
    {
        Venue->SetStringField("nombre", Recortado(Libreria.CompartirNombre));
        Venue->SetStringField("ciudad", Recortado(Libreria.CompartirCiudad));
        Venue->SetStringField("pais", Libreria.CodigoPais);
        Venue->SetStringField("tipo", Libreria.CompartirTipo);
        Venue->SetStringField("tipo_otro", Recortado(Libreria.CompartirTipoOtro));
    }
    else
    {
        Venue->SetNumberField("id", Libreria.VenueExistenteId);
    }
    Manifiesto->SetObjectField("venue", Venue);

    const FJsonObjectPtr Puesta = std::make_shared<FJsonObject>();
    // The date fields are free text, so an empty day is sent as 0.
    Puesta->SetNumberField("anio", EnteroInicial(Libreria.PuestaAnio));
    Puesta->SetNumberField("mes", EnteroInicial(Libreria.PuestaMes));
    Puesta->SetNumberField("dia", EnteroInicial(Libreria.PuestaDia));
    Puesta->SetStringField("tipo", Libreria.PuestaTipo);
    Puesta->SetStringField("evento", Recortado(Libreria.PuestaEvento));
    Puesta->SetStringField("productora", Recortado(Libreria.PuestaProductora));
    Puesta->SetStringField("descripcion", Recortado(Libreria.PuestaDescripcion));
    Manifiesto->SetObjectField("puesta", Puesta);

    Manifiesto->SetArrayField("coautores", CoautoresJson(Libreria.Coautores));
    Manifiesto->SetObjectField("datos", DatosVenue(AjustesEscenografia().RutaVenueActual));
    const FJsonObjectPtr Entradas = std::make_shared<FJsonObject>();
    bool bDigestos = true;
    for (const FArchivoSubida& Archivo : Archivos(Libreria))
    {
        // The XML is optional and left out when empty. The package and the photo are listed even
        // when empty.
        if (!Archivo.Bytes.empty() || std::string_view(Archivo.Nombre) != "xml") Entradas->SetObjectField(Archivo.Nombre, EntradaArchivo(Archivo.Bytes, Archivo.Ext, Digesto, bDigestos));
    }
    Manifiesto->SetObjectField("archivos", Entradas);
    return bDigestos ? Manifiesto : nullptr;
}

void IniciarSubida(UStravikLibreria& Libreria)
{
    // Both checks run before any field of the upload is changed, so a refusal here leaves the
    // user's form as it was.
    if (!CoautoresValidos(Libreria.Coautores)) return Libreria.MostrarError(Traducir(MensajeMailCoautor));
    const FJsonObjectPtr Manifiesto = ManifiestoSubida(Libreria);
    if (!Manifiesto) return Libreria.MostrarError(Traducir("The venue could not be packed."));
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    // The same three buffers that EnviarParte walks, so BytesEnviados reaches this total exactly
    // when the last file is complete.
    Libreria.BytesTotales = Tamano(Libreria.PaqueteBytes) + Tamano(Libreria.FotoJpg) + Tamano(Libreria.XmlBytes);
    Libreria.EspacioMB = 0;
    // The screen is switched and drawn before the request goes out, with the position back at 0,
    // so that it does not open with the progress of an earlier attempt.
    Libreria.Pantalla = EPantallaLibreria::Subiendo;
    Libreria.BytesEnviados = 0;
    Libreria.Refrescar();
    PedirPost(Libreria, Manifiesto, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlIniciarSubida(Viva, Respuesta); });
}

std::optional<float> FraccionProgreso(const UStravikLibreria& Libreria)
{
    // Without a total there is no fraction, and this also keeps the division below from dividing
    // by zero.
    if (Libreria.BytesTotales <= 0) return std::nullopt;
    // Divided as doubles and narrowed afterwards: 250 of 1000 bytes give 0.25. The value can fall
    // when the service reports fewer bytes than before.
    return std::clamp(static_cast<float>(static_cast<double>(Libreria.BytesEnviados) / static_cast<double>(Libreria.BytesTotales)), 0.0f, 1.0f);
}

std::string TextoProgreso(const UStravikLibreria& Libreria)
{
    return TextoTamano(Libreria.BytesEnviados) + " / " + TextoTamano(Libreria.BytesTotales);
}

// Serves two screens: the thanks once Pantalla is Subido, which returns early, and otherwise the
// progress of a running or stopped upload.
void ConstruirSubida(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    if (Libreria.Pantalla == EPantallaLibreria::Subido)
    {
        Cuerpo.AddSlot().AutoHeight()
        [
            CrearTexto(Traducir("Done! We received your venue. We check it before it is published (it usually takes 1 to 3 days) and you get an email when it "
                                "goes public in the app and on the website."),
                       ColorOk, false)
        ];
        Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
        [
            CrearBoton(EstiloLibreria().BotonBtn, "GO TO THE LIBRARY", true, ConLibreria(Libreria, [](UStravikLibreria& L) { L.AbrirLista(); }))
        ];
        return;
    }
    // The progress widgets read the library through this pointer each time they are evaluated. The
    // parts therefore move the bar without a rebuild, which EnviarParte does not ask for, and a
    // library object that is gone yields no value or an empty text.
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    Cuerpo.AddSlot().AutoHeight()[CrearTexto(Traducir("Uploading the venue... Do not close Stravik."), ColorTexto, false)];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
    [
        SNew(SBox).HeightOverride(14.0f)
        [
            SNew(SProgressBar)
                .FillColorAndOpacity(FSlateColor(FLinearColor(0.35f, 0.95f, 0.45f, 1.0f)))
                .Percent_Lambda([Debil]() -> std::optional<float> {
                    const UStravikLibreria* Viva = Debil.Get();
                    return Viva ? FraccionProgreso(*Viva) : std::nullopt;
                })
        ]
    ];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
    [
        SNew(STextBlock).Font(EstiloLibreria().LetraTexto).ColorAndOpacity(ColorSuave).Text_Lambda([Debil] {
            const UStravikLibreria* Viva = Debil.Get();
            return Viva ? TextoProgreso(*Viva) : std::string();
        })
    ];
    // Not busy on this screen means that the upload stopped before it was accepted, so a way back
    // to the form is offered. While it runs there is none.
    if (!Libreria.bOcupado)
    {
        Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
        [
            CrearBoton(EstiloLibreria().BotonBtn, "BACK", true, IrAPantalla(Libreria, EPantallaLibreria::Compartir))
        ];
    }
}
