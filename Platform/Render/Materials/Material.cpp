/*
 * Stores named material parameters, resolves them through chains of instances and flattens the
 * result for the renderer. A UMaterial holds the defaults and a table saying which shader input a
 * name feeds; an instance holds only overrides and a parent. Reads climb from the instance towards
 * the base material and stop at the first match. MakeMaterialRenderProxy takes the names and
 * inputs from the base but the values from the material it was given, and copies them into a
 * proxy. Later parameter changes therefore need a new proxy to be seen.
 */
#include "Render/Materials/Material.h"

#include "Render/Textures/Texture.h"

#include <cmath>

IMPLEMENT_CLASS(UMaterial, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(UMaterialInstance, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UMaterialInstanceConstant, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine", CLASS_None)
IMPLEMENT_STRUCT(FScalarParameterValue, "/Script/Engine")
IMPLEMENT_STRUCT(FVectorParameterValue, "/Script/Engine")
IMPLEMENT_STRUCT(FTextureParameterValue, "/Script/Engine")

void FScalarParameterValue::BindMembers(TStructBuilder<FScalarParameterValue>& B)
{
    B.Property<&FScalarParameterValue::ParameterInfo>("ParameterInfo");
    B.Property<&FScalarParameterValue::ParameterValue>("ParameterValue");
}

void FVectorParameterValue::BindMembers(TStructBuilder<FVectorParameterValue>& B)
{
    B.Property<&FVectorParameterValue::ParameterInfo>("ParameterInfo");
    B.Property<&FVectorParameterValue::ParameterValue>("ParameterValue");
}

void FTextureParameterValue::BindMembers(TStructBuilder<FTextureParameterValue>& B)
{
    B.Property<&FTextureParameterValue::ParameterInfo>("ParameterInfo");
    B.Property<&FTextureParameterValue::ParameterValue>("ParameterValue");
}

namespace
{
    // Matches on the name alone and ignores the rest of ParameterInfo. The pointer leads into the
    // vector, so it is good only until the vector grows or is cleared.
    template <class T>
    T* FindByName(std::vector<T>& Values, FName Name)
    {
        for (T& Value : Values)
        {
            if (Value.ParameterInfo.Name == Name) return &Value;
        }
        return nullptr;
    }

    template <class T>
    const T* FindByName(const std::vector<T>& Values, FName Name)
    {
        for (const T& Value : Values)
        {
            if (Value.ParameterInfo.Name == Name) return &Value;
        }
        return nullptr;
    }

    // Keeps names unique within a list: a known name is overwritten in place and keeps its Index,
    // a new one is appended. Index is the position at that moment, so the third name added gets 2.
    template <class T, class V>
    void SetByName(std::vector<T>& Values, FName Name, const V& Value)
    {
        if (T* Existing = FindByName(Values, Name))
        {
            Existing->ParameterValue = Value;
            return;
        }
        T Entry;
        Entry.ParameterInfo.Name = Name;
        Entry.ParameterInfo.Index = static_cast<int32_t>(Values.size());
        Entry.ParameterValue = Value;
        Values.push_back(Entry);
    }

    // Fills two parallel lists, one default-constructed FGuid per parameter. Clearing both first
    // lets a caller reuse the same vectors for several calls.
    template <class T>
    void ListInfo(const std::vector<T>& Values, std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds)
    {
        OutInfo.clear();
        OutIds.clear();
        for (const T& Value : Values)
        {
            OutInfo.push_back(Value.ParameterInfo);
            OutIds.push_back(FGuid());
        }
    }
}

void UMaterial::BindMembers(TClassBuilder<UMaterial>& B)
{
    B.Property<&UMaterial::TwoSided>("TwoSided", CPF_Edit);
    B.Property<&UMaterial::OpacityMaskClipValue>("OpacityMaskClipValue", CPF_Edit);
    B.Property<&UMaterial::TextureDefaults>("TextureParameterDefaults");
}

// Sets the default, then replaces the route from name to input. The old route has to go first,
// because GetParameterInput returns the first match and would still find it. Declaring the name
// again with None leaves the parameter readable but feeding nothing. The route table is shared by
// scalars, vectors and textures, so a name used for two kinds keeps only the route declared last.
void UMaterial::AddScalarParameter(FName Name, float Default, EMaterialInput Input)
{
    SetByName(ScalarDefaults, Name, Default);
    std::erase_if(Inputs.ByName, [Name](const auto& Entry) { return Entry.first == Name; });
    if (Input != EMaterialInput::None) Inputs.ByName.emplace_back(Name, Input);
}

void UMaterial::AddVectorParameter(FName Name, const FLinearColor& Default, EMaterialInput Input)
{
    SetByName(VectorDefaults, Name, Default);
    std::erase_if(Inputs.ByName, [Name](const auto& Entry) { return Entry.first == Name; });
    if (Input != EMaterialInput::None) Inputs.ByName.emplace_back(Name, Input);
}

void UMaterial::AddTextureParameter(FName Name, UTexture* Default, EMaterialInput Input)
{
    SetByName(TextureDefaults, Name, Default);
    std::erase_if(Inputs.ByName, [Name](const auto& Entry) { return Entry.first == Name; });
    if (Input != EMaterialInput::None) Inputs.ByName.emplace_back(Name, Input);
}

// None means either that the name was never declared or that it was declared without an input;
// callers cannot tell the two apart here.
EMaterialInput UMaterial::GetParameterInput(FName Name) const
{
    for (const auto& Entry : Inputs.ByName)
    {
        if (Entry.first == Name) return Entry.second;
    }
    return EMaterialInput::None;
}

// OutValue is written only when the name is found, so a caller's initial value survives a false
// return. The vector and texture getters do the same.
bool UMaterial::GetScalarParameterValue(const FMaterialParameterInfo& Info, float& OutValue) const
{
    const FScalarParameterValue* Found = FindByName(ScalarDefaults, Info.Name);
    if (Found) OutValue = Found->ParameterValue;
    return Found != nullptr;
}

bool UMaterial::GetVectorParameterValue(const FMaterialParameterInfo& Info, FLinearColor& OutValue) const
{
    const FVectorParameterValue* Found = FindByName(VectorDefaults, Info.Name);
    if (Found) OutValue = Found->ParameterValue;
    return Found != nullptr;
}

// True says that the parameter exists, not that it has a texture: a declared parameter with a null
// default returns true and null.
bool UMaterial::GetTextureParameterValue(const FMaterialParameterInfo& Info, UTexture*& OutValue) const
{
    const FTextureParameterValue* Found = FindByName(TextureDefaults, Info.Name);
    if (Found) OutValue = Found->ParameterValue;
    return Found != nullptr;
}

void UMaterial::GetAllScalarParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    ListInfo(ScalarDefaults, OutInfo, OutIds);
}

void UMaterial::GetAllVectorParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    ListInfo(VectorDefaults, OutInfo, OutIds);
}

void UMaterial::GetAllTextureParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    ListInfo(TextureDefaults, OutInfo, OutIds);
}

void UMaterialInstance::BindMembers(TClassBuilder<UMaterialInstance>& B)
{
    B.Property<&UMaterialInstance::Parent>("Parent", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UMaterialInstance::ScalarParameterValues>("ScalarParameterValues", CPF_Edit);
    B.Property<&UMaterialInstance::VectorParameterValues>("VectorParameterValues", CPF_Edit);
    B.Property<&UMaterialInstance::TextureParameterValues>("TextureParameterValues", CPF_Edit);
}

// Starts at the parent, since an instance is never a base material itself. The result is null when
// there is no parent or when a link is neither a UMaterial nor an instance.
UMaterial* UMaterialInstance::GetBaseMaterial()
{
    // Parents never form a loop in practice; the depth cap keeps a bad chain finite.
    UMaterialInterface* Current = Parent;
    for (int Depth = 0; Current && Depth < 64; ++Depth)
    {
        if (UMaterial* Material = Cast<UMaterial>(Current)) return Material;
        UMaterialInstance* Instance = Cast<UMaterialInstance>(Current);
        Current = Instance ? Instance->Parent : nullptr;
    }
    return nullptr;
}

const UMaterial* UMaterialInstance::GetBaseMaterial() const
{
    // The walk changes nothing, so both overloads share it. The cast is what selects the non-const
    // one; without it this function would call itself forever.
    return const_cast<UMaterialInstance*>(this)->GetBaseMaterial();
}

namespace
{
    // The nearest override along the parent chain, else the base material's
    // default. The depth cap keeps a chain that loops back on itself finite.
    template <class V, class FOverrides, class FBase>
    bool FindInChain(const UMaterialInstance* Start, FName Name, V& OutValue, FOverrides Overrides, FBase BaseValue)
    {
        // Starts at the instance itself, so its own override wins over its parent's. With a
        // default of 0, a parent override of 1 and no override on the child, the child finds
        // nothing, climbs one link and returns 1. A null or invalid link ends the search with
        // false.
        const UMaterialInterface* Current = Start;
        for (int Depth = 0; IsValid(Current) && Depth < 64; ++Depth)
        {
            const auto* Instance = Cast<UMaterialInstance>(Current);
            // The first link that is not an instance is taken as the end of the chain, and its own
            // getter decides whether the name exists.
            if (!Instance) return BaseValue(Current, OutValue);
            if (const auto* Found = FindByName(Overrides(Instance), Name))
            {
                OutValue = Found->ParameterValue;
                return true;
            }
            Current = Instance->Parent;
        }
        return false;
    }
}

bool UMaterialInstance::GetScalarParameterValue(const FMaterialParameterInfo& Info, float& OutValue) const
{
    // The lambda must return a reference. FindInChain keeps a pointer to the entry it finds, and
    // with a returned copy that pointer would dangle before the value was read.
    return FindInChain(this, Info.Name, OutValue, [](const UMaterialInstance* I) -> const auto& { return I->ScalarParameterValues; },
                       [&](const UMaterialInterface* M, float& Out) { return M->GetScalarParameterValue(Info, Out); });
}

bool UMaterialInstance::GetVectorParameterValue(const FMaterialParameterInfo& Info, FLinearColor& OutValue) const
{
    return FindInChain(this, Info.Name, OutValue, [](const UMaterialInstance* I) -> const auto& { return I->VectorParameterValues; },
                       [&](const UMaterialInterface* M, FLinearColor& Out) { return M->GetVectorParameterValue(Info, Out); });
}

bool UMaterialInstance::GetTextureParameterValue(const FMaterialParameterInfo& Info, UTexture*& OutValue) const
{
    return FindInChain(this, Info.Name, OutValue, [](const UMaterialInstance* I) -> const auto& { return I->TextureParameterValues; },
                       [&](const UMaterialInterface* M, UTexture*& Out) { return M->GetTextureParameterValue(Info, Out); });
}

// Lists what the base material declares, so an override whose name the base lacks can be read by
// name but does not appear here. The lists are cleared first so that an instance without a base
// gives empty results instead of the caller's old entries.
void UMaterialInstance::GetAllScalarParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    OutInfo.clear();
    OutIds.clear();
    if (const UMaterial* Base = GetBaseMaterial()) Base->GetAllScalarParameterInfo(OutInfo, OutIds);
}

void UMaterialInstance::GetAllVectorParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    OutInfo.clear();
    OutIds.clear();
    if (const UMaterial* Base = GetBaseMaterial()) Base->GetAllVectorParameterInfo(OutInfo, OutIds);
}

void UMaterialInstance::GetAllTextureParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
{
    OutInfo.clear();
    OutIds.clear();
    if (const UMaterial* Base = GetBaseMaterial()) Base->GetAllTextureParameterInfo(OutInfo, OutIds);
}

// Stores the value on this instance without asking the base material. Instances further down that
// have no override of their own see it on their next read.
void UMaterialInstance::SetScalarOverride(FName Name, float Value)
{
    SetByName(ScalarParameterValues, Name, Value);
}

void UMaterialInstance::SetVectorOverride(FName Name, const FLinearColor& Value)
{
    SetByName(VectorParameterValues, Name, Value);
}

void UMaterialInstance::SetTextureOverride(FName Name, UTexture* Value)
{
    SetByName(TextureParameterValues, Name, Value);
}

void UMaterialInstanceDynamic::BindMembers(TClassBuilder<UMaterialInstanceDynamic>& B)
{
    // The names in braces label the C++ parameters in order, so they have to change along with the
    // signatures.
    B.Function("SetScalarParameterValue", &UMaterialInstanceDynamic::SetScalarParameterValue, {"ParameterName", "Value"});
    B.Function("SetVectorParameterValue", &UMaterialInstanceDynamic::SetVectorParameterValue, {"ParameterName", "Value"});
    B.Function("SetTextureParameterValue", &UMaterialInstanceDynamic::SetTextureParameterValue, {"ParameterName", "Value"});
    B.Function("K2_GetScalarParameterValue", &UMaterialInstanceDynamic::K2_GetScalarParameterValue, {"ParameterName"}, FUNC_BlueprintPure);
    B.Function("K2_GetVectorParameterValue", &UMaterialInstanceDynamic::K2_GetVectorParameterValue, {"ParameterName"}, FUNC_BlueprintPure);
    B.Function("K2_GetTextureParameterValue", &UMaterialInstanceDynamic::K2_GetTextureParameterValue, {"ParameterName"}, FUNC_BlueprintPure);
    B.Function("ClearParameterValues", &UMaterialInstanceDynamic::ClearParameterValues, {});
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* Parent, UObject* Outer, FName Name)
{
    // Checked before anything is created, so a bad parent leaves no stray object behind. The new
    // instance has no overrides and at first reads the same as its parent.
    if (!IsValid(Parent)) return nullptr;
    UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, nullptr, Name, RF_Transient);
    if (Instance) Instance->Parent = Parent;
    return Instance;
}

// Gives a plain value where the underlying getter reports success separately, so a missing
// parameter and one set to 0 look alike. Use GetScalarParameterValue where the difference matters.
float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
    float Value = 0.0f;
    FMaterialParameterInfo Info;
    Info.Name = ParameterName;
    return GetScalarParameterValue(Info, Value) ? Value : 0.0f;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
    FLinearColor Value;
    FMaterialParameterInfo Info;
    Info.Name = ParameterName;
    return GetVectorParameterValue(Info, Value) ? Value : FLinearColor::Transparent;
}

UTexture* UMaterialInstanceDynamic::K2_GetTextureParameterValue(FName ParameterName) const
{
    UTexture* Value = nullptr;
    FMaterialParameterInfo Info;
    Info.Name = ParameterName;
    return GetTextureParameterValue(Info, Value) ? Value : nullptr;
}

// Parent is kept, and so are overrides held by instances further up the chain.
void UMaterialInstanceDynamic::ClearParameterValues()
{
    ScalarParameterValues.clear();
    VectorParameterValues.clear();
    TextureParameterValues.clear();
}

// Textures are looked up at each call and not when the proxy is made, so the result carries the
// RHI texture the resource has now. An empty slot gives a null texture.
FMaterialRenderData FMaterialRenderProxy::GetRenderData() const
{
    FMaterialRenderData Data = Values;
    Data.BaseTexture = BaseTexture ? BaseTexture->GetTextureRHI() : nullptr;
    Data.EmissiveTexture = EmissiveTexture ? EmissiveTexture->GetTextureRHI() : nullptr;
    Data.MaskTexture = MaskTexture ? MaskTexture->GetTextureRHI() : nullptr;
    return Data;
}

// Starts from the base material's own fields, then lets parameters replace them in three passes:
// scalars, vectors, textures. Within a pass, if two parameters feed the same input, the one
// declared later wins.
FMaterialRenderProxy MakeMaterialRenderProxy(const UMaterialInterface* Material)
{
    FMaterialRenderProxy Proxy;
    const UMaterial* Base = IsValid(Material) ? Material->GetBaseMaterial() : nullptr;
    if (!Base) return Proxy;
    FMaterialRenderData& Data = Proxy.Values;
    // Shading model, blend mode and vertex colour use come from the base alone, so an instance
    // cannot change them. Opacity, clip value and colours set here are starting values that
    // parameters may replace.
    Data.ShadingModel = Base->ShadingModel;
    Data.BlendMode = Base->BlendMode;
    Data.OpacityMaskClip = Base->OpacityMaskClipValue;
    Data.bUseVertexColor = Base->bUseVertexColor;
    Data.BaseColor = Base->BaseColor;
    Data.Emissive = Base->EmissiveColor;
    Data.Opacity = Base->Opacity;

    // Colour and strength may come from different parameters read in different passes, so they are
    // held apart and multiplied after both. Colour (1, 0.5, 0) with strength 4 gives (4, 2, 0);
    // with neither parameter the base's own colour is used.
    FLinearColor EmissiveColor = Base->EmissiveColor;
    float EmissiveStrength = 1.0f;
    std::vector<FMaterialParameterInfo> Infos;
    std::vector<FGuid> Ids;
    Base->GetAllScalarParameterInfo(Infos, Ids);
    for (const FMaterialParameterInfo& Info : Infos)
    {
        float Value = 0.0f;
        if (!Material->GetScalarParameterValue(Info, Value)) continue;
        // An input of another kind, such as a scalar routed to BaseColor, falls to the default
        // case and is ignored.
        switch (Base->GetParameterInput(Info.Name))
        {
        case EMaterialInput::EmissiveStrength: EmissiveStrength = Value; break;
        case EMaterialInput::Opacity: Data.Opacity = Value; break;
        // A NaN or infinite clip value falls back to the base material's setting.
        case EMaterialInput::OpacityMaskClip: Data.OpacityMaskClip = std::isfinite(Value) ? Value : Base->OpacityMaskClipValue; break;
        // Switches are floats and must exceed the threshold: 0.5 itself is off, and so is NaN,
        // because the comparison is then false.
        case EMaterialInput::FlipU: Data.bFlipU = Value > 0.5f; break;
        case EMaterialInput::BaseTextureSRGB: Data.bBaseTextureSRGB = Value > 0.5f; break;
        case EMaterialInput::FlipV: Data.bFlipV = Value > 0.5f; break;
        // Only a positive, finite step draws a grid; -100, NaN and infinity all become 0.
        case EMaterialInput::GridStep: Data.GridStep = Value > 0.0f && std::isfinite(Value) ? Value : 0.0f; break;
        case EMaterialInput::GridOffsetY: Data.GridOffsetY = std::isfinite(Value) ? Value : 0.0f; break;
        default: break;
        }
    }
    Base->GetAllVectorParameterInfo(Infos, Ids);
    for (const FMaterialParameterInfo& Info : Infos)
    {
        FLinearColor Value;
        if (!Material->GetVectorParameterValue(Info, Value)) continue;
        switch (Base->GetParameterInput(Info.Name))
        {
        case EMaterialInput::BaseColor: Data.BaseColor = Value; break;
        case EMaterialInput::BaseTextureRect:
            // One bad component rejects the whole rectangle, so corner and size never come from
            // different sources.
            if (std::isfinite(Value.R) && std::isfinite(Value.G) && std::isfinite(Value.B) && std::isfinite(Value.A)) Data.BaseTextureRect = Value;
            break;
        case EMaterialInput::EmissiveColor: EmissiveColor = Value; break;
        case EMaterialInput::SkyZenith: Data.SkyZenith = Value; break;
        case EMaterialInput::SkyHorizon: Data.SkyHorizon = Value; break;
        case EMaterialInput::SkyGround: Data.SkyGround = Value; break;
        // R, G and B are read as X, Y and Z; alpha is dropped and the length is left as given.
        case EMaterialInput::SunDirection: Data.SunDirection = FVector(Value.R, Value.G, Value.B); break;
        case EMaterialInput::SunColor: Data.SunColor = Value; break;
        default: break;
        }
    }
    Data.Emissive = EmissiveColor * EmissiveStrength;
    Base->GetAllTextureParameterInfo(Infos, Ids);
    for (const FMaterialParameterInfo& Info : Infos)
    {
        UTexture* Value = nullptr;
        // A null or invalid texture is skipped, which leaves the slot as it was: empty unless an
        // earlier parameter filled it.
        if (!Material->GetTextureParameterValue(Info, Value) || !IsValid(Value)) continue;
        // The proxy shares ownership of the resource and holds no pointer to the UTexture, so the
        // resource object lives at least as long as the proxy, even if the texture is collected
        // meanwhile.
        std::shared_ptr<const FTextureResource> Resource = Value->GetResourceShared();
        switch (Base->GetParameterInput(Info.Name))
        {
        case EMaterialInput::BaseTexture: Proxy.BaseTexture = Resource; break;
        case EMaterialInput::EmissiveTexture: Proxy.EmissiveTexture = Resource; break;
        case EMaterialInput::MaskTexture: Proxy.MaskTexture = Resource; break;
        default: break;
        }
    }
    return Proxy;
}
