/*
 * Compares the world type with the two accepted values, nothing more.
 */
#include "Frame/StravikTipoDeMundo.h"

bool AdmiteTipoDeMundo(EWorldType::Type Tipo)
{
    return Tipo == EWorldType::Game || Tipo == EWorldType::PIE;
}
