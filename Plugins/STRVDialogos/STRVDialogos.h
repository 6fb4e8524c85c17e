#pragma once
// The file-dialog plug-in's module (no start-up or shut-down work) and the
// selection mode of its open dialog. Its functions are in
// STRVDialogosFunctionLibrary.h.

#include "Core/ModuleManager.h"
#include "Object/Reflection.h"

#include <cstdint>

inline constexpr const char* PaqueteSTRVDialogos = "/Script/STRVDialogos";

enum class ESTRVDialogosFlags : uint8_t
{
    Single = 0,
    Multiple = 1,
};
DECLARE_ENUM(ESTRVDialogosFlags)

class FSTRVDialogosModule : public IModuleInterface
{
};
