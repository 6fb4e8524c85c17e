/*
 * Covers the life of an object: naming within an outer, weak pointers, garbage collection,
 * iteration, default objects, duplication and loading assets by path. Objects live in one global
 * store, so tests see what others leave behind. For that reason iteration is checked by
 * membership, and the counts from CollectGarbage hold only if no other garbage is waiting.
 */
#include "TestTypes.h"

#include "Object/AssetRegistry.h"
#include "Object/ObjectIterator.h"

#include <gtest/gtest.h>

TEST(Objects, NamesAreUniqueWithinAnOuter)
{
    UTestThing* Outer = NewObject<UTestThing>(nullptr, nullptr, "Holder");
    UTestThing* A = NewObject<UTestThing>(Outer, nullptr, "Piece");
    UTestThing* B = NewObject<UTestThing>(Outer, nullptr, "piece");
    UTestThing* Elsewhere = NewObject<UTestThing>(nullptr, nullptr, "Piece");
    EXPECT_EQ(A->GetName(), "Piece");
    // Names compare without case, so "piece" clashes with "Piece" in the same outer and the second
    // object gets a different name. Elsewhere has another outer and keeps the name it asked for.
    EXPECT_NE(B->GetFName(), A->GetFName());
    EXPECT_EQ(Elsewhere->GetName(), "Piece");
    UTestThing* Auto = NewObject<UTestThing>(Outer);
    // An object made without a name is named after its class.
    EXPECT_TRUE(CaseBlind::StartsWith(Auto->GetName(), "TestThing_"));
    // A dot follows the package and a colon separates an inner object from its top-level one.
    // Objects made without an outer land in the transient package.
    EXPECT_EQ(A->GetPathName(), "/Engine/Transient.Holder:Piece");
    EXPECT_EQ(A->GetTypedOuter<UTestThing>(), Outer);
    EXPECT_EQ(A->GetPackage(), GetTransientPackage());
    EXPECT_TRUE(A->IsIn(Outer));
    EXPECT_EQ(StaticFindObjectFast(UTestThing::StaticClass(), Outer, "PIECE"), A);
    EXPECT_EQ(FindObject<UTestThing>(nullptr, "/Engine/Transient.Holder:Piece"), A);
}

TEST(Objects, WeakPointersDieWithTheirObjectEvenWhenItsSlotIsReused)
{
    UTestThing* Thing = NewObject<UTestThing>();
    TWeakObjectPtr<UTestThing> Weak(Thing);
    EXPECT_EQ(Weak.Get(), Thing);
    Thing->MarkAsGarbage();
    // Get gives null from the marking on, even though the memory is freed only by the collection
    // below.
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_TRUE(Weak.IsStale());
    EXPECT_FALSE(IsValid(Thing));
    EXPECT_EQ(CollectGarbage(), 1);
    // A new object may take the freed slot; the old pointer must not see it.
    UTestThing* Next = NewObject<UTestThing>();
    // A weak pointer that remembered only the slot would now return Next.
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(TWeakObjectPtr<UTestThing>(Next).Get(), Next);
}

TEST(Objects, CollectingClearsReflectedReferencesAndInnerObjects)
{
    UTestThing* Keeper = NewObject<UTestThing>();
    UTestThing* Doomed = NewObject<UTestThing>();
    UTestThing* Inner = NewObject<UTestThing>(Doomed);
    TWeakObjectPtr<UTestThing> InnerWeak(Inner);
    UTestThing* Survivor = NewObject<UTestThing>();
    // These lines put a reference into each place the collector must reach: a plain member, an
    // array, a map, a structure, and a structure inside an array.
    Keeper->Other = Doomed;
    Keeper->Friends = {Doomed, Survivor, Inner};
    Keeper->ByName = {{"a", Doomed}, {"b", Survivor}};
    Keeper->Point.Owner = Doomed;
    Keeper->Points = {FTestPoint{}};
    Keeper->Points[0].Owner = Inner;

    Doomed->MarkAsGarbage();
    // Doomed counts, and so does Inner, which was never marked but lies inside Doomed. Keeper and
    // Survivor stay because they were not marked.
    EXPECT_EQ(CollectGarbage(), 2);
    EXPECT_EQ(Keeper->Other, nullptr);
    // Dead entries become null in place, so the array keeps its length and the other indices stay
    // right.
    EXPECT_EQ(Keeper->Friends, (std::vector<UTestThing*>{nullptr, Survivor, nullptr}));
    EXPECT_EQ(Keeper->ByName["a"], nullptr);
    EXPECT_EQ(Keeper->ByName["b"], Survivor);
    EXPECT_EQ(Keeper->Point.Owner, nullptr);
    EXPECT_EQ(Keeper->Points[0].Owner, nullptr);
    EXPECT_EQ(InnerWeak.Get(), nullptr);
    EXPECT_EQ(CollectGarbage(), 0);
}

TEST(Objects, IterationSkipsDefaultsAndTheDying)
{
    // Makes sure a default object exists, so that the loop really has one to skip.
    UTestBase::StaticClass()->GetDefaultObject();
    UTestBase* Base = NewObject<UTestBase>();
    UTestThing* Derived = NewObject<UTestThing>();
    UTestThing* Dying = NewObject<UTestThing>();
    Dying->MarkAsGarbage();
    std::vector<UTestBase*> Seen;
    for (UTestBase* Object : TObjectRange<UTestBase>()) Seen.push_back(Object);
    EXPECT_NE(std::find(Seen.begin(), Seen.end(), Base), Seen.end());
    EXPECT_NE(std::find(Seen.begin(), Seen.end(), Derived), Seen.end());
    EXPECT_EQ(std::find(Seen.begin(), Seen.end(), Dying), Seen.end());
    for (UTestBase* Object : Seen) EXPECT_FALSE(Object->HasAnyFlags(RF_ClassDefaultObject));
}

TEST(Objects, DefaultObjectsAndDuplicates)
{
    UTestThing* Defaults = UTestThing::StaticClass()->GetDefaultObject<UTestThing>();
    ASSERT_NE(Defaults, nullptr);
    EXPECT_TRUE(Defaults->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(Defaults, UTestThing::StaticClass()->GetDefaultObject());
    // A default object carries the initial values from the class, here 3.
    EXPECT_EQ(Defaults->Count, 3);

    UTestThing* Source = NewObject<UTestThing>();
    Source->Count = 11;
    Source->Friends = {Source};
    UTestThing* Copy = DuplicateObject(Source, nullptr);
    EXPECT_EQ(Copy->Count, 11);
    // References are copied as they are: the copy's list names Source, not the copy itself.
    EXPECT_EQ(Copy->Friends, Source->Friends);
    Copy->Friends.clear();
    // Clearing the copy's array leaves the source's alone, so the two do not share storage.
    EXPECT_EQ(Source->Friends.size(), 1u);
}

TEST(Objects, AssetsAreMadeOnceByPathAndMissingOnesAreNull)
{
    int32_t Made = 0;
    // The factory runs on the first load and must create the object in the given package under the
    // given name.
    FAssetRegistry::Get().RegisterAsset("/Game/Tests/T_Thing", [&](UObject* Package, FName Name) {
        ++Made;
        return NewObject<UTestThing>(Package, nullptr, Name);
    });
    UTestThing* Asset = LoadObject<UTestThing>(nullptr, "/Game/Tests/T_Thing.T_Thing");
    ASSERT_NE(Asset, nullptr);
    EXPECT_EQ(Asset->GetPathName(), "/Game/Tests/T_Thing.T_Thing");
    // The short path without the asset name finds the same object, and Made shows that the factory
    // did not run again.
    EXPECT_EQ(LoadObject<UTestThing>(nullptr, "/Game/Tests/T_Thing"), Asset);
    EXPECT_EQ(Made, 1);
    EXPECT_EQ(LoadObject<UTestBase>(nullptr, "/Game/Tests/T_Thing"), Asset);
    // The asset exists but is not of the requested class, which gives null rather than a wrongly
    // typed pointer. A base class, as above, is accepted.
    EXPECT_EQ(LoadObject<UTestAbstract>(nullptr, "/Game/Tests/T_Thing"), nullptr);
    EXPECT_EQ(LoadObject<UTestThing>(nullptr, "/Game/Tests/Missing"), nullptr);

    TSoftObjectPtr<UTestThing> Soft(FSoftObjectPath("/Game/Tests/T_Thing"));
    EXPECT_EQ(Soft.Get(), Asset);
    EXPECT_EQ(Soft.ToSoftObjectPath().GetAssetName(), "T_Thing");
}
