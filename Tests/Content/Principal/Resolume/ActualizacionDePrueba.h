/*
 * Builds the stage the Resolume tests share: preset XML text made from a few slice records, and a
 * fixture that imports it and drives the menu. SetUp points the user folder at the temporary one,
 * starts the base fixture, then hooks the dialogs, notices and toasts; TearDown undoes this in
 * roughly the opposite order. A test normally calls Escribir, passes the path to Importar, acts
 * through Responder, and reads the result back from the menu's Venue_JSON_Actual. The XML origin
 * and the LIVE state live outside the fixture, so both are reset around each test.
 */
#pragma once
// FActualizacionTest: the booted content with its window, a temporary
// Documents folder (Resolume's folders go there), scripted file dialogs, and
// the notices and toasts of the run recorded. Presets are written by the
// test: one screen "Frente" whose slices are given by name, id and output
// rectangle.

#include "InterfazDePrueba.h"

#include "Interface/StravikToast.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikLive.h"
#include "Resolume/StravikOrigenXML.h"

#include "Core/FileManager.h"
#include "Core/PlatformProcess.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"
#include "Support/TestFiles/TempDir.h"
#include "System/DesktopPlatform.h"
#include "System/ScriptedDialogBackend.h"

#include <memory>
#include <string>
#include <vector>

struct FSliceDePrueba
{
    std::string Nombre;
    // With 0 the preset carries no uniqueId attribute at all, rather than one with the value 0.
    int Id = 0;
    double X = 0.0;
    double Ancho = 640.0;
    double Alto = 360.0;
};

// Input and output rectangles are the same and y stays 0, so slices sit in one row. Names go into
// the XML unescaped, so they must not contain quotes, ampersands or angle brackets.
inline std::string PresetDePrueba(const std::vector<FSliceDePrueba>& Slices)
{
    std::string Capas;
    for (const FSliceDePrueba& S : Slices)
    {
        const std::string Rect = "x=\"" + std::to_string(S.X) + "\" y=\"0\" w=\"" + std::to_string(S.Ancho) + "\" h=\"" + std::to_string(S.Alto) + "\"";
        Capas += "<Slice" + (S.Id ? " uniqueId=\"" + std::to_string(S.Id) + "\"" : std::string()) + " name=\"" + S.Nombre + "\"><InputRect " + Rect +
                 "/><OutputRect " + Rect + "/></Slice>";
    }
    return "<XmlState name=\"Prueba\"><ScreenSetup name=\"ScreenSetup\"><CurrentCompositionTextureSize width=\"1920\" height=\"1080\"/><screens>"
           "<Screen name=\"Frente\" uniqueId=\"1\"><Params name=\"Params\"><Param name=\"Enabled\" value=\"1\"/></Params><layers>" +
           Capas + "</layers></Screen></screens></ScreenSetup></XmlState>";
}

class FActualizacionTest : public FInterfazTest
{
protected:
    void SetUp() override
    {
        // Comes before the base SetUp so that the content already starts with the temporary
        // Documents folder.
        FPlatformProcess::SetUserDir(Temporal / "Documentos");
        FInterfazTest::SetUp();
        FDesktopPlatform::Get().SetBackend(Dialogos);
        ManejadorAvisos = AlMostrarAviso().AddLambda([this](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + "|" + Texto); });
        ManejadorToasts = AlMostrarToast().AddLambda([this](const std::string& Texto) { Toasts.push_back(Texto); });
        FijarXmlOrigenActual("");
        Menu = BuscarMenuPrincipal();
        ASSERT_NE(Menu, nullptr);
        Cuadros(2);
    }

    void TearDown() override
    {
        // AlternarLive is a toggle: without the check it would switch LIVE on for a test that left
        // it off.
        if (LiveActivo()) AlternarLive();
        Cuadros(2);
        // Both lambdas capture this, so they must be gone before the fixture is destroyed.
        AlMostrarAviso().Remove(ManejadorAvisos);
        AlMostrarToast().Remove(ManejadorToasts);
        FijarXmlOrigenActual("");
        FDesktopPlatform::Get().SetBackend(nullptr);
        FInterfazTest::TearDown();
        FPlatformProcess::SetUserDir("");
    }

    // The layout comes after the ticks, so widgets created during them have positions when a test
    // searches or clicks.
    void Cuadros(int N)
    {
        for (int I = 0; I < N; ++I) UITick();
        UI().Layout();
    }

    std::string Escribir(const std::string& Nombre, const std::vector<FSliceDePrueba>& Slices)
    {
        return Temporal.Write(Nombre, PresetDePrueba(Slices));
    }

    // The menu's IMPORT XML with a path: the venue of the preset is open, its XML the origin.
    void Importar(const std::string& Ruta)
    {
        // A failed ASSERT in this helper leaves the helper, not the test that called it.
        FFunctionCall Llamada(Menu, "ImportarXML");
        ASSERT_TRUE(Llamada.IsValid() && Llamada.Parms().Set("Ruta", Ruta) && Llamada.Invoke());
        ASSERT_TRUE(Llamada.Parms().Get<bool>("bHecho").value_or(false)) << Ruta;
        if (LeerBoolContenido(Menu, "bEditorAbierto")) LlamarFuncionContenido(Menu, "CerrarEditorDesdePanel");
        // Cleared so that a later true can come from the step under test and not from the import.
        FijarBoolContenido(Menu, "bCambiosSinGuardar", false);
        Cuadros(2);
    }

    // A dialog's or menu's button by its label, then the answers run.
    void Responder(const std::string& Etiqueta)
    {
        UI().Layout();
        const std::shared_ptr<SWidget> Boton = UI().FindByText(Etiqueta);
        ASSERT_NE(Boton, nullptr) << Etiqueta << "\n" << UI().DumpWindow();
        ASSERT_TRUE(UI().Click(Boton)) << Etiqueta;
        Cuadros(2);
    }

    std::string VenueAbierto() const { return GetPropertyByName<std::string>(Menu, "Venue_JSON_Actual").value_or(""); }

    // The open venue's slice names, in order.
    std::vector<std::string> SlicesAbiertos() const
    {
        std::vector<std::string> Nombres;
        const FJsonObjectPtr Venue = ParseObject(VenueAbierto());
        const FJsonArray* Slices = nullptr;
        // Slices points into Venue, which therefore has to stay alive through the loop below. A
        // missing or unreadable venue gives an empty list.
        if (!Venue || !Venue->TryGetArrayField("slices", Slices)) return Nombres;
        for (const FJsonValuePtr& Slice : *Slices) Nombres.push_back(Slice->AsObject()->GetStringField("nombre_Slice"));
        return Nombres;
    }

    size_t Pantallas() const { return ObtenerPantallasActivas(GetDataManager()).size(); }

    FTempDir Temporal;
    std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
    UUserWidget* Menu = nullptr;
    std::vector<std::string> Avisos;
    std::vector<std::string> Toasts;

private:
    FDelegateHandle ManejadorAvisos;
    FDelegateHandle ManejadorToasts;
};
