/*
 * Asks the user for a Resolume XML, with a translated filter text stripped of its pattern part,
 * and works out the folder where that dialog should start.
 */
#include "Resolume/StravikElegirXML.h"

#include "Language/StravikIdioma.h"
#include "Resolume/StravikOrigenXML.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "System/DesktopPlatform.h"

namespace
{
    // The translation's own display text: every "|*.xml", in any case, removed.
    std::string DescripcionFiltro()
    {
        std::string Texto = Traducir("XML Files (*.xml)|*.xml");
        static constexpr std::string_view Patron = "|*.xml";
        for (size_t En = 0; En + Patron.size() <= Texto.size();)
        {
            // After a removal the position stays, so a pattern that moves up into it is tested
            // too. "XML Files (*.xml)|*.xml" becomes "XML Files (*.xml)", because the part in
            // brackets has no bar before it.
            if (CaseBlind::Equals(std::string_view(Texto).substr(En, Patron.size()), Patron)) Texto.erase(En, Patron.size());
            else ++En;
        }
        return Texto;
    }
}

std::string ElegirXMLResolume(const std::string& CarpetaInicial)
{
    std::vector<std::string> Elegidos;
    const std::vector<FFileDialogFilter> Filtros = {{DescripcionFiltro(), "*.xml"}};
    // An accepted dialog with no file in its list is treated like a cancelled one.
    if (!FDesktopPlatform::Get().OpenFileDialog(Traducir("Select Resolume XML"), CarpetaInicial, "", Filtros, EFileDialogFlags::None, Elegidos) ||
        Elegidos.empty())
    {
        return {};
    }
    // A backslash is an ordinary file-name character here: the path stays as the dialog gave it.
    return Elegidos.front();
}

std::string CarpetaParaElegirXML()
{
    const std::string Carpeta = XmlOrigenActual().empty() ? std::string() : FPaths::GetPath(XmlOrigenActual());
    return !Carpeta.empty() && IFileManager::Get().DirectoryExists(Carpeta) ? Carpeta : CarpetaXMLResolume();
}
