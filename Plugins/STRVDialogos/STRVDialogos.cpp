/*
 * Registers the plug-in's module and its dialog selection mode for reflection.
 */
#include "STRVDialogos.h"

IMPLEMENT_MODULE(FSTRVDialogosModule, STRVDialogos);
IMPLEMENT_ENUM(ESTRVDialogosFlags, "/Script/STRVDialogos", {{"Single", 0}, {"Multiple", 1}})
