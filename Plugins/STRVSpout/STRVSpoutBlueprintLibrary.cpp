/*
 * Registers an empty Blueprint library class under the plug-in's script package.
 */
#include "STRVSpoutBlueprintLibrary.h"

IMPLEMENT_CLASS(USTRVSpoutBlueprintLibrary, "/Script/STRVSpout", CLASS_None)
