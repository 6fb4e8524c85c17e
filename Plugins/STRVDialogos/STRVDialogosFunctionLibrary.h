#pragma once
// USTRVDialogosFunctionLibrary: the system's open-file, save-file and
// pick-folder dialogs for the content, over FDesktopPlatform.
//
//   std::vector<std::string> Files;
//   USTRVDialogosFunctionLibrary::OpenFileDialog("Open venue", "", "", "Venue (*.json)|*.json|All files (*.*)|*.*",
//                                                ESTRVDialogosFlags::Single, Files);
//   USTRVDialogosFunctionLibrary::SaveFileDialog("Save venue", Folder, "Show", "", ".strv", ESTRVDialogosFlags::Single, Files);
//
// FileTypes is "Description|Pattern|..." (empty parts dropped). Each filter's
// extension is the text after the first "*" of its pattern ("*.xml" gives
// ".xml"), the pattern itself when it has no "*", and none for "*.*". A save
// result typed without an extension gets the extension of the filter in use;
// opened files are returned as chosen. The save dialog's one filter is
// FileTypeDescription (ext in capitals when empty) with the pattern "*.ext".
// A relative DefaultPath is taken from the program's base folder. Results
// are absolute paths with "/" separators, appended to the output; on cancel
// the output is left as it was.
//
// Sizes the system dialogs have room for: DefaultPath (made absolute) and
// DefaultFile up to 65,535 UTF-16 units, else the call is refused (false, no
// dialog); a FileTypes text over 4,094 units is not shown (no filter).
// Modal, game thread.

#include "Engine/BlueprintFunctionLibrary.h"
#include "STRVDialogos.h"

#include <string>
#include <vector>

class USTRVDialogosFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(USTRVDialogosFunctionLibrary, UBlueprintFunctionLibrary)
public:
    static bool OpenFileDialog(std::string DialogTitle, std::string DefaultPath, std::string DefaultFile, std::string FileTypes,
                               ESTRVDialogosFlags Flags, std::vector<std::string>& OutFilenames);
    static bool OpenFolderDialog(std::string DialogTitle, std::string DefaultPath, std::string& OutFolderName);
    static bool SaveFileDialog(std::string DialogTitle, std::string DefaultPath, std::string DefaultFile, std::string FileTypeDescription,
                               std::string FileType, ESTRVDialogosFlags Flags, std::vector<std::string>& OutFilenames);

    static void BindMembers(TClassBuilder<USTRVDialogosFunctionLibrary>& B);
};
