/*
 * Checks the access to content by name: finding the main menu widget, calling its functions, and
 * reading or writing its properties. The tests build widget classes at run time with the names the
 * code looks for, and their functions write each call into one shared list. A test creates widgets
 * in a chosen world, calls the access functions and then compares that list or the properties with
 * what it expects. SetUp has to empty the list and retire existing menus first, since both outlast
 * a single test.
 */
#include "Resolume/StravikAccesoContenido.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/RuntimeTypes.h"
#include "UMG/EditableTextBox.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // What the test menu's functions were called with.
    struct FLlamada
    {
        std::string Funcion;
        // Holds the parameter "Ruta", or for SinTexto its number written as text.
        std::string Texto;
        // Holds "Otra", the second text input, which must stay empty.
        std::string Segundo;
        const UObject* Caja = nullptr;
        const UObject* Actor = nullptr;
    };
    // Shared by the whole file because the functions of the run-time classes are lambdas without
    // captures and have nowhere else to write. SetUp clears it.
    std::vector<FLlamada> Llamadas;

    // Reads every parameter by name with an empty fallback, so the same recorder also serves a
    // function without parameters: GuardarVenue_Ahora is recorded with empty text and null
    // objects.
    void Anotar(const char* Funcion, const FParmsView& Parms)
    {
        FLlamada Llamada;
        Llamada.Funcion = Funcion;
        Llamada.Texto = Parms.Get<std::string>("Ruta").value_or("");
        Llamada.Segundo = Parms.Get<std::string>("Otra").value_or("");
        Llamada.Caja = Parms.Get<UObject*>("Caja").value_or(nullptr);
        Llamada.Actor = Parms.Get<UObject*>("DataManager").value_or(nullptr);
        Llamadas.push_back(Llamada);
    }

    // The property is owned by one holder at a time, so it is moved into the parameter. For the
    // same reason the lists below are filled with push_back, as an initialiser list would need
    // copies.
    FRuntimeParam Parametro(FName Nombre, std::unique_ptr<FProperty> Tipo, EPropertyFlags Banderas = CPF_None)
    {
        return {Nombre, std::move(Tipo), Banderas};
    }

    // A widget class with the menu's names; without GuardarVenue_Ahora it is no main menu.
    UClass* ClaseMenu(const char* Nombre, bool bConGuardar)
    {
        std::vector<FRuntimeMember> Miembros;
        Miembros.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
        Miembros.push_back({"Grupos_JSON_Actual", MakePropertyFor<std::string>()});
        Miembros.push_back({"Ref_DataManager", RuntimeObjectType(AActor::StaticClass())});
        Miembros.push_back({"Cantidad", MakePropertyFor<int32_t>()});
        UClass* Clase = DefineRuntimeClass("/Game/Pruebas", Nombre, UUserWidget::StaticClass(), std::move(Miembros));
        std::vector<FRuntimeParam> Carga;
        // The parameters are in an awkward order on purpose of the checks: a text output comes
        // first and an object stands before the first text input. A caller that went by position,
        // or that took the output for an input, would leave "Ruta" empty.
        Carga.push_back(Parametro("Salida", MakePropertyFor<std::string>(), CPF_OutParm));
        Carga.push_back(Parametro("Caja", RuntimeObjectType(UEditableTextBox::StaticClass())));
        Carga.push_back(Parametro("Ruta", MakePropertyFor<std::string>()));
        Carga.push_back(Parametro("DataManager", RuntimeObjectType(AActor::StaticClass())));
        Carga.push_back(Parametro("Otra", MakePropertyFor<std::string>()));
        DefineRuntimeFunction(Clase, "CargarVenue_DesdeRuta", std::move(Carga), [](UObject*, const FParmsView& P) { Anotar("CargarVenue_DesdeRuta", P); });
        if (bConGuardar) DefineRuntimeFunction(Clase, "GuardarVenue_Ahora", {}, [](UObject*, const FParmsView& P) { Anotar("GuardarVenue_Ahora", P); });
        std::vector<FRuntimeParam> Numero;
        // The only parameter is a number, so a given text has no place to go. The value then stays
        // 0, while -1 would show that it could not be read.
        Numero.push_back(Parametro("Valor", MakePropertyFor<int32_t>()));
        DefineRuntimeFunction(Clase, "SinTexto", std::move(Numero), [](UObject*, const FParmsView& P) {
            FLlamada Llamada;
            Llamada.Funcion = "SinTexto";
            Llamada.Texto = std::to_string(P.Get<int32_t>("Valor").value_or(-1));
            Llamadas.push_back(Llamada);
        });
        return Clase;
    }

    UClass* Menu()
    {
        // The static local defines the class once, on first use, and later tests share it. Calling
        // ClaseMenu each time would define the same name again.
        static UClass* Clase = ClaseMenu("WBP_MenuDePrueba_C", true);
        return Clase;
    }

    UClass* CasiMenu()
    {
        static UClass* Clase = ClaseMenu("WBP_SinGuardar_C", false);
        return Clase;
    }

    // Gives each test a game world with no main menu in it. SetUp marks every menu it finds as
    // garbage until the search returns null, which also relies on the search passing over widgets
    // marked that way.
    class StravikAccesoContenido : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            Llamadas.clear();
            // The content's own menu, when the map has one, would come first.
            while (UUserWidget* Otro = BuscarMenuPrincipal()) Otro->MarkAsGarbage();
        }
        void TearDown() override
        {
            // The extra worlds are destroyed before the base class takes down the engine state
            // they belong to.
            for (UWorld* Mundo : Mundos) Mundo->DestroyWorld(false);
            FEngineTest::TearDown();
        }

        // The outer decides which world the widget belongs to, and so whether the menu search may
        // accept it.
        UUserWidget* Crear(UClass* Clase, UObject* Outer) { return NewObject<UUserWidget>(Outer, Clase); }
        UWorld* MundoEditor()
        {
            // emplace_back returns the new element, so the world is noted for TearDown and handed
            // to the test in one step.
            return Mundos.emplace_back(UWorld::CreateWorld(EWorldType::Editor, false, "Editor"));
        }

        // Plain pointers to the worlds made by MundoEditor, kept only so that TearDown can destroy
        // them.
        std::vector<UWorld*> Mundos;
    };
}

TEST_F(StravikAccesoContenido, TheMenuIsTheFirstGameWorldWidgetWithBothFunctionsAndIsKeptWhileItLives)
{
    EXPECT_EQ(BuscarMenuPrincipal(), nullptr);
    // Two near misses, each failing one condition: this widget lives in the game world but lacks
    // GuardarVenue_Ahora, and the next has both functions but lives in an editor world.
    Crear(CasiMenu(), GetWorld());
    Crear(Menu(), MundoEditor());
    EXPECT_EQ(BuscarMenuPrincipal(), nullptr) << "one function only, or an editor world";

    UUserWidget* Primero = Crear(Menu(), GetWorld());
    UUserWidget* Segundo = Crear(Menu(), GetWorld());
    EXPECT_EQ(BuscarMenuPrincipal(), Primero);
    // Asking again must give the same widget although a second valid one exists. Only when the
    // first is marked as garbage does the search move on to the second, and after that to null.
    EXPECT_EQ(BuscarMenuPrincipal(), Primero);
    Primero->MarkAsGarbage();
    EXPECT_EQ(BuscarMenuPrincipal(), Segundo);
    Segundo->MarkAsGarbage();
    EXPECT_EQ(BuscarMenuPrincipal(), nullptr);
}

TEST_F(StravikAccesoContenido, FunctionsAreCalledByNameWithTheTextAndTheCandidatesOfEachClass)
{
    UUserWidget* Objeto = Crear(Menu(), GetWorld());
    auto* Caja = NewObject<UEditableTextBox>(Objeto);
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);

    // The first two calls pass the same candidates in opposite order and must fill the same
    // parameters, so each object is matched by its class and not by its place in the list.
    EXPECT_TRUE(LlamarFuncionContenido(Objeto, "CargarVenue_DesdeRuta", std::string("::strv_actualizar_xml::"), {Caja, DataManager}));
    EXPECT_TRUE(LlamarFuncionContenido(Objeto, "CargarVenue_DesdeRuta", std::string("b.json"), {DataManager, Caja}));
    // No text is given, and a user widget is neither a text box nor an actor, so the function is
    // still called but with all its inputs empty.
    EXPECT_TRUE(LlamarFuncionContenido(Objeto, "CargarVenue_DesdeRuta", std::nullopt, {Objeto}));
    // A text that no parameter can take does not stop the call, and the result is still true.
    EXPECT_TRUE(LlamarFuncionContenido(Objeto, "SinTexto", std::string("sobra")));
    EXPECT_TRUE(LlamarFuncionContenido(Objeto, "GuardarVenue_Ahora"));
    // An unknown function and a null object both return false. Neither may add a record, which the
    // size check below confirms: seven attempts, five records.
    EXPECT_FALSE(LlamarFuncionContenido(Objeto, "NoExiste", std::string("x")));
    EXPECT_FALSE(LlamarFuncionContenido(nullptr, "GuardarVenue_Ahora"));

    struct FEsperada
    {
        const char* Funcion;
        std::string Texto;
        const UObject* Caja;
        const UObject* Actor;
    };
    const FEsperada Esperadas[] = {
        {"CargarVenue_DesdeRuta", "::strv_actualizar_xml::", Caja, DataManager},
        {"CargarVenue_DesdeRuta", "b.json", Caja, DataManager},
        // No fitting candidate: the parameters stay empty.
        {"CargarVenue_DesdeRuta", "", nullptr, nullptr},
        {"SinTexto", "0", nullptr, nullptr},
        {"GuardarVenue_Ahora", "", nullptr, nullptr},
    };
    // This has to be an ASSERT, because the loop indexes both lists by the same number.
    ASSERT_EQ(Llamadas.size(), std::size(Esperadas));
    for (size_t I = 0; I < Llamadas.size(); ++I)
    {
        EXPECT_EQ(Llamadas[I].Funcion, Esperadas[I].Funcion) << I;
        EXPECT_EQ(Llamadas[I].Texto, Esperadas[I].Texto) << I;
        EXPECT_EQ(Llamadas[I].Segundo, "") << I << ": only the first text parameter takes the text";
        EXPECT_EQ(Llamadas[I].Caja, Esperadas[I].Caja) << I;
        EXPECT_EQ(Llamadas[I].Actor, Esperadas[I].Actor) << I;
    }
}

TEST_F(StravikAccesoContenido, PropertiesAreReadAndWrittenOnlyWhenTheyAreOfTheirKind)
{
    UUserWidget* Objeto = Crear(Menu(), GetWorld());
    AActor* DataManager = GetDataManager();
    // The cast makes the value a plain UObject pointer, the type that the property functions here
    // use for object references, instead of an AActor pointer.
    ASSERT_TRUE(SetPropertyByName(Objeto, "Ref_DataManager", static_cast<UObject*>(DataManager)));
    // This number serves as the property of the wrong kind for the object, bool and text
    // functions. It must still be 7 at the end.
    SetPropertyByName(Objeto, "Cantidad", 7);

    EXPECT_EQ(ObtenerPropiedadObjeto(Objeto, "Ref_DataManager"), DataManager);
    // A property of another kind, a missing one and a null object all give null, so a caller
    // cannot tell these cases apart by the result.
    EXPECT_EQ(ObtenerPropiedadObjeto(Objeto, "Cantidad"), nullptr);
    EXPECT_EQ(ObtenerPropiedadObjeto(Objeto, "Falta"), nullptr);
    EXPECT_EQ(ObtenerPropiedadObjeto(nullptr, "Ref_DataManager"), nullptr);

    EXPECT_TRUE(FijarBoolContenido(Objeto, "bCambiosSinGuardar", true));
    EXPECT_TRUE(LeerBoolContenido(Objeto, "bCambiosSinGuardar"));
    EXPECT_FALSE(FijarBoolContenido(Objeto, "Cantidad", true));
    // Reading a bool from a number gives false even though the number is 7: the value is not
    // converted.
    EXPECT_FALSE(LeerBoolContenido(Objeto, "Cantidad"));
    EXPECT_FALSE(FijarBoolContenido(nullptr, "bCambiosSinGuardar", true));

    EXPECT_TRUE(FijarTextoContenido(Objeto, "Grupos_JSON_Actual", "[]"));
    EXPECT_EQ(GetPropertyByName<std::string>(Objeto, "Grupos_JSON_Actual"), "[]");
    EXPECT_FALSE(FijarTextoContenido(Objeto, "bCambiosSinGuardar", "sí"));
    EXPECT_FALSE(FijarTextoContenido(Objeto, "Falta", "x"));
    EXPECT_EQ(GetPropertyByName<int32_t>(Objeto, "Cantidad"), 7) << "nothing written through the wrong kind";
    // The bool was set to true above, so this shows that the refused text write left it alone.
    EXPECT_TRUE(LeerBoolContenido(Objeto, "bCambiosSinGuardar"));
}

TEST_F(StravikAccesoContenido, TheScreensListHasOneEntryPerElement)
{
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);
    AActor* Pantalla = GetWorld()->SpawnActor<AActor>();
    // The repeated and null entries must survive in place. Dropping either would shift the
    // positions, and the result would no longer match the list index by index.
    const std::vector<UObject*> Elementos = {Pantalla, nullptr, Pantalla};
    ASSERT_TRUE(SetPropertyByName(DataManager, "Pantallas_Activas", Elementos));
    EXPECT_EQ(ObtenerPantallasActivas(DataManager), (std::vector<AActor*>{Pantalla, nullptr, Pantalla}));
    EXPECT_TRUE(ObtenerPantallasActivas(nullptr).empty());
    EXPECT_TRUE(ObtenerPantallasActivas(Pantalla).empty()) << "an actor without the list";
}
