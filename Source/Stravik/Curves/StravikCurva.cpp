/*
 * Binds RefrescarCurvas by name and forwards it to PedirRefrescoCurvas, which only raises a
 * counter.
 */
#include "Curves/StravikCurva.h"

#include "Curves/StravikCurvas.h"

IMPLEMENT_CLASS(UStravikCurva, "/Script/Stravik", CLASS_None)

void UStravikCurva::BindMembers(TClassBuilder<UStravikCurva>& B)
{
    B.Function("RefrescarCurvas", &UStravikCurva::RefrescarCurvas, {});
}

void UStravikCurva::RefrescarCurvas()
{
    PedirRefrescoCurvas();
}
