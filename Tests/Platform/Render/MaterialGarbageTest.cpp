/*
 * Checks that garbage collection nulls the texture references held by a base material, a dynamic
 * instance and a constant instance, while a texture still in use stays in place. The same result
 * is then followed into the render proxy and into a duplicated instance.
 */
#include "Object/ObjectGlobals.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"

#include <gtest/gtest.h>

TEST(MaterialGarbage, ACollectedTextureIsClearedFromEveryMaterialThatNamesIt)
{
    UTexture2D* Default = UTexture2D::CreateTransient(1, 1);
    UTexture2D* Dropped = UTexture2D::CreateTransient(1, 1);
    UTexture2D* Kept = UTexture2D::CreateTransient(1, 1);
    UMaterial* Base = NewObject<UMaterial>();
    Base->AddTextureParameter("Textura", Default, EMaterialInput::EmissiveTexture);
    Base->AddTextureParameter("Mascara", nullptr, EMaterialInput::MaskTexture);
    UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Base, nullptr);
    Dynamic->SetTextureParameterValue("Textura", Dropped);
    Dynamic->SetTextureParameterValue("Mascara", Kept);
    UMaterialInstanceConstant* Constant = NewObject<UMaterialInstanceConstant>();
    Constant->Parent = Base;
    Constant->SetTextureParameterValueEditorOnly("Textura", Dropped);

    // Default is named by the base material and Dropped by both instances, so one collection
    // covers all three holders. Kept is not marked and must survive.
    Default->MarkAsGarbage();
    Dropped->MarkAsGarbage();
    CollectGarbage();

    // Starts as a non-null texture, so the first null check fails if the getter returns true
    // without writing to Value.
    UTexture* Value = Kept;
    // The overrides stay and read as null; they do not fall back to a default.
    ASSERT_TRUE(Dynamic->GetTextureParameterValue(FMaterialParameterInfo("Textura"), Value));
    EXPECT_EQ(Value, nullptr);
    EXPECT_EQ(Dynamic->K2_GetTextureParameterValue("Mascara"), Kept);
    ASSERT_TRUE(Constant->GetTextureParameterValue(FMaterialParameterInfo("Textura"), Value));
    EXPECT_EQ(Value, nullptr);
    ASSERT_TRUE(Base->GetTextureParameterValue(FMaterialParameterInfo("Textura"), Value));
    EXPECT_EQ(Value, nullptr);
    const FMaterialRenderProxy Proxy = MakeMaterialRenderProxy(Dynamic);
    EXPECT_EQ(Proxy.EmissiveTexture, nullptr);
    EXPECT_EQ(Proxy.MaskTexture, Kept->GetResourceShared());

    // Being reflected, the overrides travel with a copy.
    const UMaterialInstanceDynamic* Copy = DuplicateObject(Dynamic, nullptr);
    EXPECT_EQ(Copy->K2_GetTextureParameterValue("Mascara"), Kept);

    // Default and Dropped are not listed: they were collected above, and their pointers must not
    // be used again. The copy is a separate object and needs its own mark.
    for (UObject* Object : {static_cast<UObject*>(Kept), static_cast<UObject*>(Base), static_cast<UObject*>(Dynamic), static_cast<UObject*>(Constant),
                            static_cast<UObject*>(const_cast<UMaterialInstanceDynamic*>(Copy))})
    {
        Object->MarkAsGarbage();
    }
    CollectGarbage();
}
