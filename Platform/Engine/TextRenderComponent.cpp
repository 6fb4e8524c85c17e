/*
 * Registers UTextRenderComponent as a class of /Script/Engine and binds its text, colour, world
 * size and two scales as editable, Blueprint-visible properties; the two alignments are not bound
 * here.
 */
#include "Engine/TextRenderComponent.h"

IMPLEMENT_CLASS(UTextRenderComponent, "/Script/Engine", CLASS_None)

void UTextRenderComponent::BindMembers(TClassBuilder<UTextRenderComponent>& B)
{
    B.Property<&UTextRenderComponent::Text>("Text", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextRenderComponent::TextRenderColor>("TextRenderColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextRenderComponent::WorldSize>("WorldSize", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextRenderComponent::XScale>("XScale", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextRenderComponent::YScale>("YScale", CPF_Edit | CPF_BlueprintVisible);
}
