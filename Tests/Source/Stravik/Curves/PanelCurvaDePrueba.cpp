/*
 * Defines classes at run time that stand in for the content's blueprints: editors with a selection
 * and a "CalcPivote", a menu object, and a widget holding the curve panel. Each class is made
 * once, in a function's static, and lives on for the rest of the process. The pivote counter is
 * shared in the same way and is never reset, so tests have to compare it before and after.
 */
#include "PanelCurvaDePrueba.h"

#include "Engine/Actor.h"
#include "Object/PropertyValue.h"
#include "Object/RuntimeTypes.h"
#include "UMG/UserWidget.h"

namespace
{
    constexpr const char* Paquete = "/Game/PruebasPanelCurva";
    int Pivotes = 0;

    UClass* DefinirEditor(const char* Carpeta, const char* Nombre, std::unique_ptr<FProperty> Seleccion, std::vector<FRuntimeParam> Parametros)
    {
        std::vector<FRuntimeMember> Miembros;
        Miembros.push_back({"Seleccionadas", std::move(Seleccion)});
        UClass* Clase = DefineRuntimeClass(std::string(Paquete) + Carpeta, Nombre, AActor::StaticClass(), std::move(Miembros));
        // Read before Parametros is moved from below; the function's body captures the answer by
        // value because it runs long after this call has returned.
        const bool bSinParametros = Parametros.empty();
        DefineRuntimeFunction(Clase, "CalcPivote", std::move(Parametros), [bSinParametros](UObject*, const FParmsView&) {
            // An editor whose function takes a parameter leaves the counter alone, so a call to it
            // does not show up in LlamadasPivote.
            if (bSinParametros) ++Pivotes;
        });
        return Clase;
    }
}

namespace PanelCurvaDePrueba
{
    UClass* ClaseEditor(EEditor Tipo)
    {
        // The three class names differ in case alone, so each class gets a folder of its own under
        // the package.
        static UClass* const Normal = DefinirEditor("/Normal", "BP_Editor_C", MakePropertyFor<std::vector<UObject*>>(), {});
        static UClass* const ConParametro = [] {
            std::vector<FRuntimeParam> Parametros;
            Parametros.push_back({"Modo", MakePropertyFor<int32_t>()});
            return DefinirEditor("/ConParametro", "bp_editor_c", MakePropertyFor<std::vector<UObject*>>(), std::move(Parametros));
        }();
        static UClass* const Numeros = DefinirEditor("/Numeros", "BP_EDITOR_C", MakePropertyFor<std::vector<int32_t>>(), {});
        switch (Tipo)
        {
        case EEditor::Normal:
            return Normal;
        case EEditor::PivoteConParametro:
            return ConParametro;
        case EEditor::SeleccionDeNumeros:
            return Numeros;
        }
        return nullptr;
    }

    int LlamadasPivote()
    {
        return Pivotes;
    }

    UClass* ClaseMenu()
    {
        static UClass* const Menu = [] {
            std::vector<FRuntimeMember> Miembros;
            Miembros.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
            return DefineRuntimeClass(Paquete, "MenuDePrueba", UObject::StaticClass(), std::move(Miembros));
        }();
        return Menu;
    }

    UClass* ClaseContenedor(bool bConMenu)
    {
        const auto Definir = [](const char* Nombre, bool bMenu) {
            std::vector<FRuntimeMember> Miembros;
            if (bMenu) Miembros.push_back({"Ref_Menu", RuntimeObjectType(UObject::StaticClass())});
            UClass* Clase = DefineRuntimeClass(Paquete, Nombre, UUserWidget::StaticClass(), std::move(Miembros));
            // The panel is built into the tree of each widget made from this class, under the name
            // "PanelCurva".
            SetWidgetTreeBuilder(Clase, [](UUserWidget& Widget) {
                Widget.WidgetTree->RootWidget = Widget.WidgetTree->ConstructWidget<UStravikPanelCurva>(nullptr, "PanelCurva");
            });
            return Clase;
        };
        static UClass* const ConMenu = Definir("WBP_CurvaConMenu_C", true);
        static UClass* const SinMenu = Definir("WBP_CurvaSinMenu_C", false);
        return bConMenu ? ConMenu : SinMenu;
    }

    void Seleccionar(AActor* Editor, const std::vector<UObject*>& Objetos)
    {
        // Set by name, as the property exists only in the run-time class. The editor of numbers
        // declares another element type under this same name.
        SetPropertyByName(Editor, "Seleccionadas", Objetos);
    }
}
