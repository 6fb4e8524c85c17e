/*
 * Compares texts by IdenticalTo first, then by display string, namespace and key together, so
 * separately built texts can match.
 */
#include "Object/TextProperty.h"

bool FTextProperty::Identical(const void* A, const void* B) const
{
    const FText& TextA = *static_cast<const FText*>(A);
    const FText& TextB = *static_cast<const FText*>(B);
    if (TextA.IdenticalTo(TextB)) return true;
    return TextA.ToString() == TextB.ToString() && TextA.GetNamespace() == TextB.GetNamespace() && TextA.GetKey() == TextB.GetKey();
}
