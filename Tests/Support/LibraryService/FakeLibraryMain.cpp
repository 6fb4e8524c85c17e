// stravik-fake-library --catalogue DIR [--port N]: serves the venue library
// stand-in on 127.0.0.1 from the catalogue of DIR (its "catalogo.json") until
// interrupted. It prints one line with the service's address, then the web
// page's, so that a script can point the program at it:
//
//   library http://127.0.0.1:PORT/api web http://127.0.0.1:PORT/web/

#include "LibraryService/FakeLibraryService.h"
#include "Package/StravikPaquete.h"

#include "Core/CommandLine.h"
#include "Core/Lex.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{
    volatile std::sig_atomic_t bStop = 0;

    void OnSignal(int)
    {
        bStop = 1;
    }
}

int main(int Argc, char** Argv)
{
    FCommandLine::Set(Argc, Argv);
    const std::optional<std::string> Folder = FCommandLine::GetValue("--catalogue");
    int32_t Port = 0;
    const std::optional<std::string> PortText = FCommandLine::GetValue("--port");
    if (!Folder || (PortText && (!LexTryParseString(Port, *PortText) || Port < 1 || Port > 65535)))
    {
        std::fprintf(stderr, "Usage: stravik-fake-library --catalogue DIR [--port N]\n");
        return 2;
    }
    FFakeCatalogue Catalogue;
    std::string Error;
    if (!FFakeCatalogue::Load(*Folder, Catalogue, Error))
    {
        std::fprintf(stderr, "stravik-fake-library: %s\n", Error.c_str());
        return 1;
    }
    FFakeLibraryService Service(std::move(Catalogue), [](const std::string& Venue, const std::string& Package) {
        std::string Reason;
        const bool bMade = EmpaquetarVenue(Venue, Package, Reason);
        if (!bMade) std::fprintf(stderr, "stravik-fake-library: %s: %s\n", Venue.c_str(), Reason.c_str());
        return bMade;
    });
    if (!Service.Start(Port))
    {
        std::fprintf(stderr, "stravik-fake-library: could not make the files or listen on 127.0.0.1%s\n", PortText ? (":" + *PortText).c_str() : "");
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("library %s web %s\n", Service.ApiUrl().c_str(), Service.WebUrl("").c_str());
    std::fflush(stdout);
    while (!bStop) pause();
    return 0;
}
