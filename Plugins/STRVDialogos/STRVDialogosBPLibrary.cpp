/*
 * Registers one sample function for Blueprint; it ignores its argument and answers with the same
 * constant each time.
 */
#include "STRVDialogosBPLibrary.h"

IMPLEMENT_CLASS(USTRVDialogosBPLibrary, "/Script/STRVDialogos", CLASS_None)

void USTRVDialogosBPLibrary::BindMembers(TClassBuilder<USTRVDialogosBPLibrary>& B)
{
    B.Function("STRVDialogosSampleFunction", &USTRVDialogosBPLibrary::STRVDialogosSampleFunction, {"Param"});
}

float USTRVDialogosBPLibrary::STRVDialogosSampleFunction(float)
{
    return -1.0f;
}
