/*
 * Turns a visibility into its name by comparing whole values in order; whatever matches none reads
 * "All".
 */
#include "Slate/Types/Visibility.h"

std::string EVisibility::ToString() const
{
    if (*this == Visible) return "Visible";
    if (*this == Collapsed) return "Collapsed";
    if (*this == Hidden) return "Hidden";
    if (*this == HitTestInvisible) return "HitTestInvisible";
    if (*this == SelfHitTestInvisible) return "SelfHitTestInvisible";
    return "All";
}
