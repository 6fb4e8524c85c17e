// The class registry as the engine content sees it: every reflected name of
// "/Script/Stravik" and of the dialog plug-in against the tables of
// RegistroTablas.h, both ways; lookups by path; and every function called by
// name with a default frame in an engine that has no world. Names on the
// pending list are skipped, and fail once they are registered.

#include "Frame/RegistroTablas.h"
#include "Frame/RegistroTipos.h"

#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"
#include "Language/StravikIdioma.h"
#include "Library/StravikLibreria.h"
#include "Launch/EngineLoop.h"
#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"
#include "System/DesktopPlatform.h"
#include "System/ProcessLauncher.h"
#include "System/ScriptedDialogBackend.h"
#include "TestFiles/TempDir.h"
#include "UITesting/UITest.h"
#include "UMG/Widget.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{
    // "UStravikBandera" -> "StravikBandera": classes are registered without their U or A.
    std::string SinPrefijo(std::string_view NombreCpp)
    {
        // Drops the first character whatever it is, so the name must not be empty: substr(1) on an
        // empty view throws.
        return std::string(NombreCpp.substr(1));
    }

    // Returns a pointer to the row in the table, or null when the class has no row. The comparison
    // is exact, with its prefix and case.
    const FFilaClase* FilaDeClase(std::string_view NombreCpp)
    {
        for (const FFilaClase& Fila : TablaClases())
        {
            if (NombreCpp == Fila.Nombre) return &Fila;
        }
        return nullptr;
    }

    // Builds the reflected path from the row, so "UStravikUtils" is looked up as
    // "/Script/Stravik.StravikUtils". Null means either that the table lacks the class or that it
    // is not registered.
    UClass* ClaseRegistrada(std::string_view NombreCpp)
    {
        const FFilaClase* Fila = FilaDeClase(NombreCpp);
        return Fila ? FindObject<UClass>(nullptr, std::string(Fila->Paquete) + "." + SinPrefijo(NombreCpp)) : nullptr;
    }

    // The tables name structures as they are registered, such as "STRVUnionIman", so no prefix is
    // cut here.
    UScriptStruct* EstructuraRegistrada(std::string_view Nombre)
    {
        return FindObject<UScriptStruct>(nullptr, std::string(PaqueteStravik) + "." + std::string(Nombre));
    }

    // The structures of the fields table, in order.
    std::vector<std::string> Estructuras()
    {
        std::vector<std::string> Nombres;
        for (const FFilaCampo& Fila : TablaCampos())
        {
            // Compares only with the last name taken, so the rows of one structure must stand
            // together in the table. Rows split into two groups would list the structure twice.
            if (Nombres.empty() || Nombres.back() != Fila.Estructura) Nombres.push_back(Fila.Estructura);
        }
        return Nombres;
    }

    // Turns flags into text so that a failed comparison shows names instead of a number. Flags
    // outside this list are ignored, and so a difference in them does not fail the tests.
    std::string DescribirBanderasDeClase(EClassFlags Banderas)
    {
        struct FBandera
        {
            EClassFlags Bandera;
            const char* Nombre;
        };
        const FBandera Todas[] = {
            {CLASS_Native, "Native"},
            {CLASS_Abstract, "Abstract"},
            {CLASS_NotPlaceable, "NotPlaceable"},
            {CLASS_DefaultToInstanced, "DefaultToInstanced"},
            {CLASS_Config, "Config"},
            {CLASS_Transient, "Transient"},
            {CLASS_Deprecated, "Deprecated"},
            {CLASS_CompiledFromBlueprint, "CompiledFromBlueprint"},
        };
        std::vector<std::string> Partes;
        for (const FBandera& B : Todas)
        {
            if (EnumHasAnyFlags(Banderas, B.Bandera)) Partes.push_back(B.Nombre);
        }
        return StringUtil::Join(Partes, ", ");
    }

    // The names of the rows that Incluir accepts, in table order. The tests compare the result
    // with the registration order, so moving a row is as much a failure as losing one.
    template <class TFila>
    std::vector<std::string> NombresDe(std::span<const TFila> Filas, auto&& Incluir)
    {
        std::vector<std::string> Nombres;
        for (const TFila& Fila : Filas)
        {
            if (Incluir(Fila)) Nombres.push_back(Fila.Nombre);
        }
        return Nombres;
    }

    // "H=-1; V=-1" -> {{"H", "-1"}, {"V", "-1"}}
    std::map<std::string, std::string> LeerSalidas(std::string_view Texto)
    {
        std::map<std::string, std::string> Salidas;
        if (Texto.empty()) return Salidas;
        for (const std::string& Parte : StringUtil::Split(Texto, "; "))
        {
            // Splits at the first equals sign, so a value may contain more of them. It may not
            // contain "; ", which separates the entries.
            const size_t Igual = Parte.find('=');
            // An entry without an equals sign keeps its whole text as the name and gets the value
            // "?".
            Salidas[Parte.substr(0, Igual)] = Igual == std::string::npos ? "?" : Parte.substr(Igual + 1);
        }
        return Salidas;
    }

    // An engine that has loaded its configuration and types but runs no world,
    // with every folder, setting, launch and dialog kept in the test's root.
    class StravikRegistro : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            FEngineLoopOptions Opciones;
            Opciones.ProjectDir = Raiz / "Project";
            Opciones.SavedDir = Raiz / "Saved";
            const char* Argumentos[] = {"StravikRegistroTest"};
            // A failed assertion in SetUp skips the test body, though TearDown still runs. The
            // hooks below are set once the engine has loaded.
            ASSERT_EQ(Bucle.PreInit(1, Argumentos, Opciones), 0);
            FPlatformProcess::SetUserDir(Raiz / "Documentos");
            FDesktopPlatform::Get().SetBackend(Dialogos);
            // Folders and pages opened by the calls go nowhere.
            FProcessLauncher::SetLaunchHook([](const std::vector<std::string>&) { return true; });
        }

        void TearDown() override
        {
            // The language and the hooks are global, so they are put back here or the next test
            // would inherit them.
            FijarIdioma(false, false);
            FProcessLauncher::SetLaunchHook({});
            FDesktopPlatform::Get().SetBackend(nullptr);
            FPlatformProcess::SetUserDir("");
            Bucle.Exit();
            // The paths are cleared after Exit, so whatever the engine does while closing still
            // uses the test's folders.
            FPaths::SetProjectDir("");
            FPaths::SetSavedDir("");
        }

        // Declared first and so destroyed last: the folder is still there while the engine loop
        // and the dialogs are destroyed.
        FTempDir Raiz;
        FEngineLoop Bucle;
        std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
    };
}

TEST_F(StravikRegistro, ClassesHaveTheirBaseAndSpecifiers)
{
    for (const FFilaClase& Fila : TablaClases())
    {
        UClass* Clase = ClaseRegistrada(Fila.Nombre);
        // Stops the test at the first missing class, because everything below reads through this
        // pointer.
        ASSERT_NE(Clase, nullptr) << Fila.Nombre << " is not found at " << Fila.Paquete << "." << SinPrefijo(Fila.Nombre);
        EXPECT_EQ(Clase->GetOuter(), FindPackage(Fila.Paquete)) << Fila.Nombre;
        const UClass* Base = Clase->GetSuperClass();
        ASSERT_NE(Base, nullptr) << Fila.Nombre;
        EXPECT_EQ(Base->GetName(), SinPrefijo(Fila.Base)) << Fila.Nombre;

        // Native, the declared specifiers, and what the base passes on: widgets
        // are instanced by default; a config section only ever comes from the base.
        const std::string_view Especificadores = Fila.Especificadores;
        // For example, an abstract widget whose base has no config section is expected as "Native,
        // Abstract, DefaultToInstanced". Adding Config to a class whose base lacks it would be
        // reported as a difference.
        EClassFlags Esperadas = CLASS_Native | (Base->ClassFlags & CLASS_Config);
        // The whole column is compared, so a row can carry one specifier. A combined text would
        // match neither line and the flags would be reported as wrong.
        if (Especificadores == "Abstract") Esperadas |= CLASS_Abstract;
        if (Especificadores == "NotPlaceable") Esperadas |= CLASS_NotPlaceable;
        if (Clase->IsChildOf(UWidget::StaticClass())) Esperadas |= CLASS_DefaultToInstanced;
        EXPECT_EQ(DescribirBanderasDeClase(Clase->ClassFlags), DescribirBanderasDeClase(Esperadas)) << Fila.Nombre;

        // An abstract class cannot be made; every other one can.
        UObject* Nuevo = NewObject<UObject>(nullptr, Clase);
        // NewObject gives null for an abstract class, so null must come back exactly when the row
        // says Abstract.
        EXPECT_EQ(Nuevo == nullptr, Especificadores == "Abstract") << Fila.Nombre;
    }
}

TEST_F(StravikRegistro, PropertiesAreDeclaredInOrderWithTheirStartingValues)
{
    for (const FFilaClase& FilaClase : TablaClases())
    {
        UClass* Clase = ClaseRegistrada(FilaClase.Nombre);
        ASSERT_NE(Clase, nullptr) << FilaClase.Nombre;
        const auto DeEstaClase = [&](const FFilaPropiedad& Fila) {
            return std::string_view(Fila.Clase) == FilaClase.Nombre;
        };
        std::vector<std::string> Registradas;
        for (const auto& Propiedad : Clase->GetOwnProperties()) Registradas.push_back(Propiedad->GetName());
        // Comparing whole lists catches a missing, an extra and a misplaced property in one check.
        // GetOwnProperties leaves out inherited ones, which belong to the base's own rows.
        EXPECT_EQ(Registradas, NombresDe(TablaPropiedades(), DeEstaClase)) << FilaClase.Nombre;

        // The values are read by name from a new object (the class default of an abstract class).
        UObject* Nuevo = Clase->HasAnyClassFlags(CLASS_Abstract) ? Clase->GetDefaultObject() : NewObject<UObject>(nullptr, Clase);
        ASSERT_NE(Nuevo, nullptr) << FilaClase.Nombre;
        for (const FFilaPropiedad& Fila : TablaPropiedades())
        {
            if (!DeEstaClase(Fila)) continue;
            const std::string Donde = std::string(Fila.Clase) + "." + Fila.Nombre;
            const FProperty* Propiedad = Clase->FindPropertyByName(Fila.Nombre);
            // The list comparison above has already reported a missing property, so the row is
            // skipped rather than read through null.
            if (!Propiedad) continue;
            EXPECT_EQ(DescribirTipo(*Propiedad), LeerDeclaracion(Fila.Tipo).Tipo) << Donde;
            EXPECT_EQ(DescribirEspecificadores(*Propiedad), Fila.Especificadores) << Donde;
            const FPropertyValue Valor = GetPropertyValueByName(Nuevo, Fila.Nombre);
            // The comparison below uses the value's type and data, so an empty value has to stop
            // the test here.
            ASSERT_FALSE(Valor.IsEmpty()) << Donde;
            EXPECT_TRUE(ValorCoincide(*Valor.GetType(), Valor.GetData(), Fila.Valor))
                << Donde << " starts as " << DescribirValor(*Valor.GetType(), Valor.GetData()) << ", not " << Fila.Valor;
        }
    }
}

TEST_F(StravikRegistro, StructuresHaveTheirFieldsAndDefaults)
{
    for (const std::string& Nombre : Estructuras())
    {
        UScriptStruct* Estructura = EstructuraRegistrada(Nombre);
        ASSERT_NE(Estructura, nullptr) << Nombre;
        EXPECT_TRUE(Estructura->IsNative()) << Nombre;
        const auto DeEsta = [&](const FFilaCampo& Fila) { return Nombre == Fila.Estructura; };
        std::vector<std::string> Registrados;
        for (const auto& Campo : Estructura->GetOwnProperties()) Registrados.push_back(Campo->GetName());
        EXPECT_EQ(Registrados, NombresDe(TablaCampos(), DeEsta)) << Nombre;

        // Wraps the structure in a property so that FValorNuevo can build one instance with its
        // defaults. Tipo is declared before the value made from it and therefore outlives it.
        const FStructProperty Tipo(Estructura);
        const FValorNuevo Nuevo(Tipo);
        for (const FFilaCampo& Fila : TablaCampos())
        {
            if (!DeEsta(Fila)) continue;
            const FProperty* Campo = Estructura->FindPropertyByName(Fila.Nombre);
            if (!Campo) continue;
            const std::string Donde = Nombre + "." + Fila.Nombre;
            EXPECT_EQ(DescribirTipo(*Campo), LeerDeclaracion(Fila.Tipo).Tipo) << Donde;
            // Every field has the same specifiers, so they are written here and not in the table.
            EXPECT_EQ(DescribirEspecificadores(*Campo), "EditAnywhere, BlueprintReadWrite, public") << Donde;
            // The address of this field inside the new instance, from the field's own offset.
            const void* Valor = Campo->ContainerPtrToValuePtr<void>(Nuevo.Datos());
            EXPECT_TRUE(ValorCoincide(*Campo, Valor, Fila.Valor)) << Donde << " starts as " << DescribirValor(*Campo, Valor) << ", not " << Fila.Valor;
        }
    }
}

TEST_F(StravikRegistro, ACopyOfAJointSharesNoArrayOrName)
{
    UScriptStruct* Estructura = EstructuraRegistrada("STRVUnionIman");
    ASSERT_NE(Estructura, nullptr);
    const FStructProperty Tipo(Estructura);
    const FValorNuevo Original(Tipo);
    // Changes just the arrays and texts of Original, found by walking the fields, so a field of
    // either kind added to the structure later is covered without touching this test. Other kinds
    // keep their defaults.
    const auto Cambiar = [&](const char* Texto, int32_t Elementos) {
        for (const FProperty* Campo : Estructura->GetProperties())
        {
            void* Valor = Campo->ContainerPtrToValuePtr<void>(Original.Datos());
            if (const auto* Arreglo = CastField<FArrayProperty>(Campo)) FScriptArrayHelper(Arreglo, Valor).Resize(Elementos);
            else if (Campo->GetKind() == EPropertyKind::Str) Campo->ImportText(Valor, Texto);
        }
    };
    // Arrays get one element before the copy, since empty ones would have no storage to share and
    // the test could pass without proving anything.
    Cambiar("Original", 1);
    const FValorNuevo Copia(Tipo);
    Tipo.CopyValue(Copia.Datos(), Original.Datos());
    const std::string Copiada = DescribirValor(Tipo, Copia.Datos());
    EXPECT_EQ(Copiada, DescribirValor(Tipo, Original.Datos()));

    // Both the length and the texts of the original change. If the copy shared storage with it,
    // its description would no longer match the one taken before.
    Cambiar("Cambiado", 3);
    EXPECT_EQ(DescribirValor(Tipo, Copia.Datos()), Copiada);
}

TEST_F(StravikRegistro, EnumerationsAndTheDelegateSignature)
{
    std::map<std::string, std::vector<const FFilaEnumeracion*>> Enumeraciones;
    // Groups the rows by the enumeration's full path. Within a group they keep table order, which
    // is the order of the entries checked below.
    for (const FFilaEnumeracion& Fila : TablaEnumeraciones()) Enumeraciones[std::string(Fila.Paquete) + "." + Fila.Nombre].push_back(&Fila);
    for (const auto& [Ruta, Filas] : Enumeraciones)
    {
        const UEnum* Enumeracion = FindObject<UEnum>(nullptr, Ruta);
        ASSERT_NE(Enumeracion, nullptr) << Ruta;
        // An assertion, because the loop indexes the rows by the enumeration's own count.
        ASSERT_EQ(Enumeracion->NumEnums(), static_cast<int32_t>(Filas.size())) << Ruta;
        for (int32_t I = 0; I < Enumeracion->NumEnums(); ++I)
        {
            EXPECT_EQ(Enumeracion->GetNameStringByValue(Enumeracion->GetValueByIndex(I)), Filas[I]->Entrada) << Ruta;
            EXPECT_EQ(Enumeracion->GetValueByIndex(I), Filas[I]->Valor) << Ruta;
        }

        // Its storage shows where it is used: parameters and members of its package's types.
        int32_t Usos = 0;
        ForEachObjectWithOuter(Enumeracion->GetOuter(), [&](UObject* Objeto) {
            // A function is a UStruct as well, so this one cast covers classes, structures and
            // function parameters.
            const auto* Tipo = Cast<UStruct>(Objeto);
            if (!Tipo) return;
            for (const FProperty* Propiedad : Tipo->GetProperties())
            {
                const auto* Uso = CastField<FEnumProperty>(Propiedad);
                if (!Uso || Uso->GetEnum() != Enumeracion) continue;
                ++Usos;
                // The storage is given in each row but read from the first, so the rows of one
                // enumeration should agree on it.
                EXPECT_EQ(DescribirTipo(Uso->GetUnderlyingProperty()), LeerDeclaracion(Filas[0]->Almacen).Tipo) << Tipo->GetPathName();
            }
        });
        // With no use found, the storage check above would never have run and a wrong type would
        // pass unnoticed.
        EXPECT_GT(Usos, 0) << Ruta;
    }

    for (const FFilaDelegado& Fila : TablaDelegados())
    {
        const std::string Ruta = std::string(Fila.Paquete) + "." + Fila.Nombre + "__DelegateSignature";
        const UFunction* Firma = FindObject<UFunction>(nullptr, Ruta);
        ASSERT_NE(Firma, nullptr) << Ruta;
        EXPECT_EQ(Firma->GetOuter(), FindPackage(Fila.Paquete)) << Ruta;
        // Two separate tests, because one call with both flags combined would be true with either
        // of them.
        EXPECT_TRUE(Firma->HasAnyFunctionFlags(FUNC_Delegate) && Firma->HasAnyFunctionFlags(FUNC_MulticastDelegate)) << Ruta;
        EXPECT_EQ(Firma->GetReturnProperty(), nullptr) << Ruta;
        EXPECT_EQ(DescribirParametros(*Firma), NormalizarParametros(Fila.Parametros)) << Ruta;
    }
}

TEST_F(StravikRegistro, FunctionsAreDeclaredInOrderWithTheirSignatures)
{
    for (const FFilaClase& FilaClase : TablaClases())
    {
        const UClass* Clase = ClaseRegistrada(FilaClase.Nombre);
        ASSERT_NE(Clase, nullptr) << FilaClase.Nombre;
        std::vector<std::string> Registradas;
        for (const UFunction* Funcion : Clase->GetOwnFunctions()) Registradas.push_back(Funcion->GetName());
        const auto Esperada = [&](const FFilaFuncion& Fila) {
            return std::string_view(Fila.Clase) == FilaClase.Nombre;
        };
        // The names are compared in declaration order. The loop below then looks at signatures
        // only, and skips a function that this check has already reported as missing.
        EXPECT_EQ(Registradas, NombresDe(TablaFunciones(), Esperada)) << FilaClase.Nombre;

        for (const FFilaFuncion& Fila : TablaFunciones())
        {
            if (!Esperada(Fila)) continue;
            // With false the base classes are not searched, so an inherited function of the same
            // name cannot stand in for a missing one.
            const UFunction* Funcion = Clase->FindFunctionByName(Fila.Nombre, false);
            if (!Funcion) continue;
            const std::string Donde = std::string(Fila.Clase) + "." + Fila.Nombre;
            EXPECT_EQ(DescribirParametros(*Funcion), NormalizarParametros(Fila.Parametros)) << Donde;
            const FProperty* Resultado = Funcion->GetReturnProperty();
            // A function that returns nothing is an empty text in the table and a null property
            // here, and both become "". The column is read through its first character, so it must
            // be an empty text and not a null pointer.
            EXPECT_EQ(Resultado ? DescribirTipo(*Resultado) : "", *Fila.Resultado ? LeerDeclaracion(Fila.Resultado).Tipo : "") << Donde;
            EXPECT_EQ(DescribirClaseDeFuncion(*Funcion), Fila.Forma) << Donde;
        }
    }
}

TEST_F(StravikRegistro, NothingElseIsRegistered)
{
    // The opposite direction of the tests above: they start from the tables and look in the
    // registry, while this collects every path the tables allow and then walks the registry.
    std::set<std::string> Esperados;
    for (const FFilaClase& Fila : TablaClases()) Esperados.insert(std::string(Fila.Paquete) + "." + SinPrefijo(Fila.Nombre));
    for (const std::string& Estructura : Estructuras()) Esperados.insert(std::string(PaqueteStravik) + "." + Estructura);
    for (const FFilaEnumeracion& Fila : TablaEnumeraciones()) Esperados.insert(std::string(Fila.Paquete) + "." + Fila.Nombre);
    for (const FFilaDelegado& Fila : TablaDelegados()) Esperados.insert(std::string(Fila.Paquete) + "." + Fila.Nombre + "__DelegateSignature");

    for (const char* Paquete : {PaqueteStravik, PaqueteDialogos})
    {
        const UPackage* Registro = FindPackage(Paquete);
        ASSERT_NE(Registro, nullptr) << Paquete;
        // The final false keeps the walk to objects directly in the package. Functions inside
        // classes are not visited, as their names are compared per class elsewhere.
        ForEachObjectWithOuter(Registro, [&](UObject* Objeto) {
            // Each class's default object also lives in the package, but it is an instance and not
            // a registered type.
            if (Objeto->HasAnyFlags(RF_ClassDefaultObject)) return;
            EXPECT_TRUE(Cast<UField>(Objeto) && Esperados.count(Objeto->GetPathName())) << Objeto->GetFullName() << " is registered but in no table";
        }, false);
    }
}

TEST_F(StravikRegistro, LookupsIgnoreCaseAndNeedTheReflectedName)
{
    struct FCaso
    {
        const char* Ruta;
        const char* Encontrado;
    };
    // Case is ignored in the lookup, but the path that comes back has the registered case. The
    // last rows must find nothing: the C++ name with its U, a part of a name, and a class asked
    // for in the wrong package.
    const FCaso Casos[] = {
        {"/Script/Stravik.StravikUtils", "/Script/Stravik.StravikUtils"},
        {"/script/stravik.stravikutils", "/Script/Stravik.StravikUtils"},
        {"/SCRIPT/STRAVIK.STRAVIKBANDERA", "/Script/Stravik.StravikBandera"},
        {"/script/stravik.strvupdateresultado__delegatesignature", "/Script/Stravik.STRVUpdateResultado__DelegateSignature"},
        {"/script/strvdialogos.estrvdialogosflags", "/Script/STRVDialogos.ESTRVDialogosFlags"},
        {"/Script/Stravik.UStravikUtils", ""},
        {"/Script/Stravik.Utils", ""},
        {"/Script/STRVDialogos.StravikUtils", ""},
    };
    for (const FCaso& Caso : Casos)
    {
        // UField is the common base of classes, functions and enumerations, so one lookup serves
        // all the rows.
        const UObject* Tipo = FindObject<UField>(nullptr, Caso.Ruta);
        EXPECT_EQ(Tipo ? Tipo->GetPathName() : "", Caso.Encontrado) << Caso.Ruta;
    }
}

TEST_F(StravikRegistro, TheContentCallsEverythingByName)
{
    for (const FFilaClase& FilaClase : TablaClases())
    {
        UClass* Clase = ClaseRegistrada(FilaClase.Nombre);
        // A class that is not registered fails in the tests above, so it is passed over here and
        // the remaining ones are still called.
        if (!Clase) continue;
        for (UFunction* Funcion : Clase->GetOwnFunctions())
        {
            const std::string Donde = Clase->GetName() + "." + Funcion->GetName();
            const FFilaFuncion* Fila = nullptr;
            for (const FFilaFuncion& Candidata : TablaFunciones())
            {
                if (std::string_view(Candidata.Clase) == FilaClase.Nombre && Funcion->GetName() == Candidata.Nombre) Fila = &Candidata;
            }
            // A function without a row has no expected answers and is left uncalled; the test of
            // the declared functions reports it.
            if (!Fila) continue;

            // Each call starts in English, so no answer depends on the calls before it.
            FijarIdioma(false, false);
            // A static function needs no target. Any other is called on a new object with no world
            // around it, so its body has to cope with that.
            UObject* Objetivo = Funcion->HasAnyFunctionFlags(FUNC_Static) ? nullptr : NewObject<UObject>(nullptr, Clase);
            FFunctionCall Llamada(Objetivo, Funcion);
            // The frame is untouched, so each parameter has its default value. A call that cannot
            // be made ends the whole test here.
            ASSERT_TRUE(Llamada.Invoke()) << Donde;

            std::map<std::string, std::string> Esperadas = LeerSalidas(Fila->Vacio);
            for (const FProperty* Parametro : Llamada.Parms().GetParameters())
            {
                // The return value carries this flag too, so it is checked together with the
                // outputs, under the name ReturnValue.
                if (!Parametro->HasAnyPropertyFlags(CPF_OutParm)) continue;
                const void* Valor = Llamada.Parms().GetParameterPtr(Parametro);
                const auto Esperada = Esperadas.find(Parametro->GetName());
                bool bCoincide = false;
                std::string Texto = "a new value";
                // The row only has to list outputs that differ from a default. One it leaves out
                // must be identical to a freshly made value of its type.
                if (Esperada == Esperadas.end())
                {
                    const FValorNuevo Nuevo(*Parametro);
                    bCoincide = Parametro->Identical(Valor, Nuevo.Datos());
                }
                else
                {
                    // Paths under the temporary root change from run to run, so the table writes
                    // {raiz}: "{raiz}/Saved" becomes the folder's real path followed by "/Saved".
                    Texto = StringUtil::ReplaceAll(Esperada->second, "{raiz}", Raiz.Path());
                    // A star accepts any value, for answers that cannot be known beforehand.
                    bCoincide = Texto == "*" || ValorCoincide(*Parametro, Valor, Texto);
                    // Removing each matched entry leaves only names that the function does not
                    // have, such as a misspelt output, and the loop below reports those as
                    // failures.
                    Esperadas.erase(Esperada);
                }
                EXPECT_TRUE(bCoincide) << Donde << " answers " << Parametro->GetName() << " = " << DescribirValor(*Parametro, Valor) << ", not " << Texto;
            }
            for (const auto& [Nombre, Valor] : Esperadas) ADD_FAILURE() << Donde << " has no output " << Nombre;
        }
    }
}

namespace
{
    // The bodies that belong to the registry, called by name in a running game.
    class StravikRegistroEnJuego : public FUITest
    {
    protected:
        void TearDown() override
        {
            // The transport is global, so it is taken out before the game closes and cannot reach
            // the next test.
            FHttpModule::Get().SetTransport(nullptr);
            FUITest::TearDown();
        }
    };
}

TEST_F(StravikRegistroEnJuego, ALibraryButtonWithAccion2OpensTheBrowserLike0)
{
    // Stands in for the network before the library opens, so requests made while it opens go to
    // the fake transport.
    FHttpModule::Get().SetTransport(std::make_shared<FFakeHttpTransport>());
    UStravikLibreria* Libreria = LibreriaDe(GetWorld());
    ASSERT_NE(Libreria, nullptr);
    for (const int32_t Accion : {0, 2})
    {
        auto* Boton = NewObject<UStravikBotonLibreria>(GetWorld());
        Boton->Accion = Accion;
        // Starts on another screen, so finding Lista afterwards shows that the click changed it
        // and that it was not simply the starting value.
        Libreria->Pantalla = EPantallaLibreria::Compartir;
        FFunctionCall Llamada(Boton, UStravikBotonLibreria::StaticClass()->FindFunctionByName("AlClic"));
        ASSERT_TRUE(Llamada.Invoke()) << Accion;
        EXPECT_TRUE(Libreria->bAbierta) << Accion;
        EXPECT_EQ(Libreria->Pantalla, EPantallaLibreria::Lista) << Accion;
        // Closed again so that bAbierta in the second round can only come from the click with
        // Accion 2.
        Libreria->CerrarCapa();
    }
}
