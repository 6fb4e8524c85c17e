/*
 * Defines one structure, one class and one function at run time and checks that reflection treats
 * them like native types: found by name or prefix, started from the class default object, edited
 * as arrays and called by name. The tests share a single set of definitions, so a value written to
 * the class default object in one test is still there for later tests in the same process. Each
 * test creates its own instance of the class, then marks it as garbage and collects before it
 * ends.
 */
#include "TestTypes.h"

#include "Object/RuntimeTypes.h"

#include <gtest/gtest.h>

namespace
{
    // A content-like class: a data manager with screens and slices whose
    // structure members carry Blueprint suffixes.
    struct FContentTypes
    {
        UScriptStruct* Slice;
        UClass* DataManager;
    };

    // The lambda runs once, on the first call; later calls return the same pointers. That keeps
    // the same names from being defined again by each test.
    const FContentTypes& ContentTypes()
    {
        static const FContentTypes Types = [] {
            std::vector<FRuntimeMember> SliceMembers;
            SliceMembers.push_back({"Nombre_Slice_12_AB34CD", MakePropertyFor<std::string>()});
            SliceMembers.push_back({"Output_W_3_99FF", MakePropertyFor<int32_t>()});
            SliceMembers.push_back({"Tags_7_00AA", MakePropertyFor<std::vector<std::string>>()});
            // The structure has to exist before the class, because the element type of
            // Slices_Runtime is built from this pointer.
            UScriptStruct* Slice = DefineRuntimeStruct("/Game/Tests", "FSliceRuntime", std::move(SliceMembers));

            std::vector<FRuntimeMember> Members;
            Members.push_back({"Pantallas_Activas", MakePropertyFor<std::vector<UObject*>>()});
            Members.push_back({"Slices_Runtime", RuntimeArrayType(RuntimeStructType(Slice))});
            Members.push_back({"Escala", MakePropertyFor<double>()});
            UClass* Manager = DefineRuntimeClass("/Game/Tests", "BP_DataManager_C", UTestThing::StaticClass(), std::move(Members));

            std::vector<FRuntimeParam> Params;
            Params.push_back({"Ruta", MakePropertyFor<std::string>()});
            // The out flag makes Cuantos a result: the body sets it and the caller reads it back
            // after Invoke. The call test expects the function to carry FUNC_HasOutParms because
            // of it.
            Params.push_back({"Cuantos", MakePropertyFor<int32_t>(), CPF_OutParm});
            DefineRuntimeFunction(Manager, "Contar", std::move(Params), [](UObject* Self, const FParmsView& Parms) {
                // A missing Ruta counts as an empty string, so Cuantos becomes 0 instead of the
                // call failing.
                const std::string Ruta = Parms.Get<std::string>("Ruta").value_or("");
                Parms.Set("Cuantos", static_cast<int32_t>(Ruta.size()));
                // Writing to Self leaves a trace that shows the body ran on the object the call
                // was made for.
                SetPropertyByName(Self, "Escala", 2.0);
            });
            return FContentTypes{Slice, Manager};
        }();
        return Types;
    }
}

TEST(RuntimeTypes, ClassesExtendNativeParentsAndStartFromTheirDefaults)
{
    UClass* Manager = ContentTypes().DataManager;
    EXPECT_TRUE(Manager->IsChildOf(UTestThing::StaticClass()));
    EXPECT_TRUE(Manager->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
    // The class was defined as BP_DataManager_C, so this lookup only works if names ignore case.
    EXPECT_EQ(FindFirstObject<UClass>("bp_datamanager_c"), Manager);

    // The default must be set before NewObject, since an instance takes its starting values from
    // the default object when it is created.
    ASSERT_TRUE(SetPropertyByName(Manager->GetDefaultObject(), "Escala", 1.5));
    UObject* Instance = NewObject<UObject>(nullptr, Manager);
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->GetClass(), Manager);
    EXPECT_TRUE(Instance->IsA<UTestThing>());
    EXPECT_EQ(static_cast<UTestThing*>(Instance)->Count, 3); // native default
    EXPECT_EQ(GetPropertyByName<double>(Instance, "escala"), 1.5); // run-time default from the CDO
    EXPECT_EQ(GetPropertyByName<int32_t>(Instance, "Count"), 3);   // inherited native member by name
    Instance->MarkAsGarbage();
    CollectGarbage();
}

TEST(RuntimeTypes, StructureMembersWithSuffixesAreFoundByPrefix)
{
    UObject* Instance = NewObject<UObject>(nullptr, ContentTypes().DataManager);
    const auto* Slices = CastField<FArrayProperty>(Instance->GetClass()->FindPropertyByName("Slices_Runtime"));
    ASSERT_NE(Slices, nullptr);
    const auto* Element = CastField<FStructProperty>(Slices->GetInner());
    ASSERT_NE(Element, nullptr);
    // The prefix leaves out the suffix and differs in case, yet must lead to the full member name.
    // The property found here is reused below to reach the name in each element.
    const FProperty* Name = FindPropertyByPrefix(Element->GetStruct(), "nombre_slice");
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->GetName(), "Nombre_Slice_12_AB34CD");

    // The helper works on the array inside the instance, so its edits are what the later reads by
    // name see.
    FScriptArrayHelper Helper(Slices, Slices->ContainerPtrToValuePtr<void>(Instance));
    for (const char* SliceName : {"Izquierda", "Centro", "Derecha"})
    {
        // The element address is fetched again after each add, because growing an array can move
        // its elements.
        const int32_t Index = Helper.AddValue();
        *Name->ContainerPtrToValuePtr<std::string>(Helper.GetRawPtr(Index)) = SliceName;
    }
    // Izquierda, Centro, Derecha loses its first element and becomes Centro, Derecha; inserting at
    // 1 then gives Centro, an empty element, Derecha.
    Helper.RemoveValues(0);
    Helper.InsertValues(1);
    ASSERT_EQ(Helper.Num(), 3);

    FPropertyValue Read = GetPropertyValueByName(Instance, "Slices_Runtime");
    std::vector<std::string> Names;
    // The "?" stands out from the empty name of the inserted element, so a member that was not
    // found cannot pass for it.
    for (int32_t I = 0; I < Read.Num(); ++I) Names.push_back(Read.GetElement(I).GetMemberByPrefix("Nombre_Slice").TryGet<std::string>().value_or("?"));
    EXPECT_EQ(Names, (std::vector<std::string>{"Centro", "", "Derecha"}));

    // Copies are deep: changing the copy leaves the object alone.
    FPropertyValue Copy = Read;
    FPropertyValue First = Copy.GetElement(0);
    EXPECT_TRUE(First.SetMember(FName(Name->GetName()), FPropertyValue::From(std::string("Changed"))));
    // Reads the instance's own memory through the helper instead of Read, so a write that reached
    // the object would show.
    EXPECT_EQ(*Name->ContainerPtrToValuePtr<std::string>(Helper.GetRawPtr(0)), "Centro");

    // Arrays of objects are written through the same value type.
    UTestThing* Screen = NewObject<UTestThing>();
    // The member holds UObject pointers while the value holds UTestThing pointers; the write must
    // accept the derived type.
    EXPECT_TRUE(SetPropertyByName(Instance, "Pantallas_Activas", std::vector<UTestThing*>{Screen}));
    EXPECT_EQ(GetPropertyValueByName(Instance, "Pantallas_Activas").GetElement(0).TryGet<UObject*>(), Screen);
    Instance->MarkAsGarbage();
    CollectGarbage();
}

TEST(RuntimeTypes, FunctionsDefinedAtRunTimeAreCalledByName)
{
    UObject* Instance = NewObject<UObject>(nullptr, ContentTypes().DataManager);
    FFunctionCall Call(Instance, "contar");
    ASSERT_TRUE(Call.IsValid());
    EXPECT_TRUE(Call.GetFunction()->HasAnyFunctionFlags(FUNC_HasOutParms));
    // Inputs go into the parameter block before Invoke, and the result is read from the same block
    // afterwards.
    Call.Parms().Set("Ruta", std::string("C:/venue.json"));
    ASSERT_TRUE(Call.Invoke());
    // "C:/venue.json" has 13 characters, which is the size the body stores in Cuantos.
    EXPECT_EQ(Call.Parms().Get<int32_t>("Cuantos"), 13);
    EXPECT_EQ(GetPropertyByName<double>(Instance, "Escala"), 2.0);
    Instance->MarkAsGarbage();
    CollectGarbage();
}
