// The program as a user runs it: the command line, the venue job's
// messages, and the window's loop: on time, on a signal, on a close, with
// flat memory.

#include "ProgramOptions.h"

#include "ChildProcess/ChildProcess.h"
#include "Core/FileHelper.h"
#include "Formats/ImageCodec.h"
#include "LibraryService/FakeLibraryService.h"
#include "TestFiles/TempDir.h"
#include "VirtualDisplay/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace
{
    constexpr const char* Program = STRAVIK_PROGRAM;
    // Generous bounds: the suite runs on loaded machines, in a sanitizer build.
    constexpr double StartTimeout = 60.0;
    // This bounds how long the program may take to end after it was asked. The waits themselves
    // use StartTimeout, so a slow end still yields its exit code and log and fails only on the
    // time.
    constexpr double EndTimeout = 5.0;

    double Now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // The program's saved data goes to a folder of the test's own; the leak
    // reports leave out the system libraries', as the suite's do.
    std::vector<std::string> Environment(const FTempDir& Home, std::vector<std::string> More = {})
    {
        // Each test's folder starts without settings or saved data, so neither the user's own
        // files nor another test's can change a run.
        More.push_back("XDG_DATA_HOME=" + Home.Path());
        More.push_back("LSAN_OPTIONS=suppressions=" STRAVIK_SOURCE_DIR "/Tests/lsan.supp:print_suppressions=0");
        return More;
    }

    // A headless run of one frame with these options: how it ends and a text it says.
    struct FRunCase
    {
        // At least one argument is needed, since ExpectRun labels its failures with the last one.
        std::vector<std::string> Arguments;
        int ExitCode;
        // This is searched for in standard output followed by standard error. A text of several
        // lines must therefore come whole from one of the two.
        std::string Said;
    };

    // Starts a process for the case and waits for its end. A failed assertion leaves only this
    // function, so a loop over cases goes on with the next one.
    void ExpectRun(const FTempDir& Home, const FRunCase& Case)
    {
        std::vector<std::string> Arguments = {"--headless", "--frames", "1"};
        Arguments.insert(Arguments.end(), Case.Arguments.begin(), Case.Arguments.end());
        SCOPED_TRACE(Case.Arguments.back());
        FChildProcess Run;
        ASSERT_TRUE(Run.Start(Program, Arguments, Environment(Home))) << Run.GetError();
        EXPECT_EQ(Run.Wait(StartTimeout), Case.ExitCode) << Run.GetErrorOutput();
        EXPECT_NE((Run.GetOutput() + Run.GetErrorOutput()).find(Case.Said), std::string::npos) << Run.GetOutput() << Run.GetErrorOutput();
        // No case run through here may speak of damage, even when it expects a failure. The test
        // of a damaged package starts the program itself for that reason.
        EXPECT_EQ(Run.GetErrorOutput().find("damaged"), std::string::npos) << Run.GetErrorOutput();
    }

    // "Ran 375 frames in 2.00 s": the frames and the seconds of the loop.
    std::optional<std::pair<long, double>> LoopRun(const std::string& Log)
    {
        // Reads the first "Ran " in the log. The result is empty unless both numbers convert, so a
        // log cut off after the frame count is not taken for a run.
        const size_t At = Log.find("Ran ");
        long Frames = 0;
        double Seconds = 0.0;
        if (At == std::string::npos || std::sscanf(Log.c_str() + At, "Ran %ld frames in %lf s", &Frames, &Seconds) != 2) return std::nullopt;
        return std::make_pair(Frames, Seconds);
    }

    // The pixel at (X, Y) of a screenshot Width pixels wide; empty when the file is not such a picture.
    std::optional<FColor> PixelOf(const std::string& Shot, int Width, int X, int Y)
    {
        std::vector<uint8_t> Bytes;
        FImage Picture;
        std::string Error;
        if (!FFileHelper::LoadFileToArray(Bytes, Shot) || !DecodeImage(Bytes, {4096, 1 << 24}, Picture, Error)) return std::nullopt;
        // Checking the exact width catches a run that ignored the window size, where the same
        // coordinates would show something else. X and Y must not be negative.
        if (Picture.Width != Width || X >= Picture.Width || Y >= Picture.Height) return std::nullopt;
        // Rows follow each other with four bytes for each pixel: (1100, 300) in a 1280-wide
        // picture starts at (300 * 1280 + 1100) * 4 = 1540400.
        const uint8_t* Seen = &Picture.Pixels[(static_cast<size_t>(Y) * Picture.Width + X) * 4];
        return FColor(Seen[0], Seen[1], Seen[2], Seen[3]);
    }

    // The 1280-wide screenshot holds Colour, within 6 steps, at (X, Y).
    testing::AssertionResult ShowsColourAt(const std::string& Shot, int X, int Y, const FColor& Colour)
    {
        const std::optional<FColor> Seen = PixelOf(Shot, 1280, X, Y);
        if (!Seen) return testing::AssertionFailure() << Shot << " is no 1280-wide picture";
        // The tolerance is needed because the expected colours come from JPEG pictures, which do
        // not keep values exactly. For a channel of 200, 194 to 206 pass. Alpha is not compared.
        if (std::abs(Seen->R - Colour.R) <= 6 && std::abs(Seen->G - Colour.G) <= 6 && std::abs(Seen->B - Colour.B) <= 6) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Seen->ToString() << " is not " << Colour.ToString();
    }

    size_t Count(const std::string& Text, const std::string& Part)
    {
        size_t Found = 0;
        // The search goes on one character after each hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Found;
        return Found;
    }

    // A display number that nothing serves.
    std::string StaleDisplay()
    {
        // An X server on this machine puts a socket file with its number in that folder, so a
        // number without a file has no server. The search starts high, away from the numbers in
        // common use.
        int Number = 4711;
        while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(Number))) ++Number;
        return ":" + std::to_string(Number);
    }

    void Sleep(double Seconds)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
    }

    // Tests that need a real window get a display of their own and an empty home. Both are
    // members, so they outlive the children the tests hold in local pointers.
    class FProgramWindowTest : public testing::Test
    {
    protected:
        // A fatal failure in SetUp makes googletest skip the test body, so no program is started
        // without a display.
        void SetUp() override { ASSERT_TRUE(Display.IsUp()) << Display.Problem(); }

        // The program in a 320 x 200 window, once the window is open.
        std::unique_ptr<FChildProcess> Start(std::vector<std::string> Arguments, std::vector<std::string> More = {})
        {
            // The size goes in front and the test's own arguments follow it.
            Arguments.insert(Arguments.begin(), {"--window", "320x200"});
            More.push_back(Display.Variable());
            auto Child = std::make_unique<FChildProcess>();
            // EXPECT is used because googletest's ASSERT macros cannot leave a function that
            // returns a value. A failed start is reported here, and the caller still receives the
            // child.
            EXPECT_TRUE(Child->Start(Program, Arguments, Environment(Home, More))) << Child->GetError();
            // Waiting for this line means that a signal or a close sent by the test meets an open
            // window rather than a program still loading.
            EXPECT_TRUE(Child->WaitForErrorLine("Window 320 x 200 opened", StartTimeout)) << Child->GetErrorOutput();
            return Child;
        }

        FTempDir Home;
        FVirtualDisplay Display;
    };
}

TEST(ProgramCommandLine, HelpPrintsTheUsageAndAnUnknownOptionIsRefusedWithIt)
{
    FTempDir Home;
    FChildProcess Help;
    ASSERT_TRUE(Help.Start(Program, {"--help"}, Environment(Home))) << Help.GetError();
    EXPECT_EQ(Help.Wait(StartTimeout), 0);
    // Standard output must be the usage and nothing else, so a log line that strays onto it fails
    // the test.
    EXPECT_EQ(Help.GetOutput(), FProgramOptions::Usage());

    FChildProcess Unknown;
    ASSERT_TRUE(Unknown.Start(Program, {"--headless", "--bogus"}, Environment(Home))) << Unknown.GetError();
    // A refused command line ends with 2, a venue job that fails ends with 1. The refusal and the
    // usage after it go to standard error, which leaves standard output empty.
    EXPECT_EQ(Unknown.Wait(StartTimeout), 2);
    EXPECT_EQ(Unknown.GetOutput(), "");
    EXPECT_NE(Unknown.GetErrorOutput().find("Stravik: unknown option --bogus\n" + FProgramOptions::Usage()), std::string::npos)
        << Unknown.GetErrorOutput();
}

TEST(ProgramVenueJob, EachFailureNamesItsReasonAndSaveMakesMissingFolders)
{
    FTempDir Home;
    const std::string Preset = std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario.xml";
    // This is a valid document without slices: it opens with a warning and builds 0 screens
    // instead of failing.
    const std::string NoSlices = Home.Write("sin-slices.json", R"({"recinto_Ancho": 1200})");
    const std::string AFile = Home.Write("un-archivo.txt", "text");
    // The slice has a word where its width belongs, so the reason must name both the slice and the
    // field.
    const std::string TextForNumber = Home.Write("texto.json", R"({"slices":[{"nombre_Slice":"A","out_W":"ancho"}]})");
    // Neither of the two folders exists yet; the save has to make both.
    const std::string Nested = Home / "run/2024-05-01_10-00-00/Escenario.json";
    const std::string Edited = std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario_v2.xml";
    // In the expected texts "/" binds tighter than "+", so the path is joined first and then put
    // into the message. The cases share one home, and the ones that save or export use file names
    // of their own, so no case finds another's result. An exit code of 0 together with a warning
    // means that the job went on.
    const FRunCase Cases[] = {
        {{"--venue", Home / "missing.json"}, 1, "could not open the venue " + Home / "missing.json" + ": the file was not found"},
        {{"--venue", Home / "missing.strv"}, 1, "could not open the venue " + Home / "missing.strv" + ": the file was not found"},
        {{"--venue", Home.Path()}, 1, "could not open the venue " + Home.Path() + ": Is a directory"},
        {{"--venue", AFile}, 1, "could not open the venue " + AFile + ": it is not a venue document"},
        {{"--venue", TextForNumber}, 1, "could not open the venue " + TextForNumber + ": it is not a venue document: Slice \"A\" has no number in out_W."},
        {{"--xml", Home / "missing.xml"}, 1, "could not import the Resolume preset " + Home / "missing.xml" + ": the file was not found"},
        {{"--xml", Preset, "--save", AFile + "/venue.json"}, 1, "could not save the venue to " + AFile + "/venue.json: Not a directory"},
        {{"--xml", Preset, "--save", Home.Path()}, 1, "could not save the venue to " + Home.Path() + ": Is a directory"},
        {{"--venue", NoSlices}, 0, "Stravik: warning: " + NoSlices + " has no \"slices\" list"},
        {{"--xml", Preset, "--save", Nested}, 0, "saved the venue to " + Nested},
        {{"--xml", Preset}, 0, "Stravik: built 36 screens (4 cut, 1 flipped, 0 curved, 6 disabled), 0 joints applied\n"},
        {{"--venue", std::string(STRAVIK_SOURCE_DIR) + "/Samples/Formas.json"}, 0, "Stravik: built 2 screens (1 cut, 1 flipped, 0 curved, 0 disabled), 0 joints applied\n"},
        {{"--venue", std::string(STRAVIK_SOURCE_DIR) + "/Samples/Imanes.json"}, 0, "Stravik: built 3 screens (0 cut, 0 flipped, 0 curved, 0 disabled), 2 joints applied\n"},
        {{"--venue", std::string(STRAVIK_SOURCE_DIR) + "/Samples/Curvas.json"}, 0, "Stravik: built 3 screens (0 cut, 0 flipped, 3 curved, 0 disabled), 0 joints applied\n"},
        {{"--venue", NoSlices}, 0, "Stravik: built 0 screens (0 cut, 0 flipped, 0 curved, 0 disabled), 0 joints applied\n"},
        {{"--xml", Preset, "--venue", NoSlices}, 1, "Stravik: give --xml or --venue, not both\n"},
        {{"--xml", Preset, "--export", Home / "Escenario.strv"}, 1,
         "Stravik: EXPORT VENUE: Save the venue first (SAVE VENUE): the exported file is the saved venue.\n"},
        {{"--xml", Preset, "--save", Home / "Guardado.json", "--export", Home / "Guardado.strv"}, 0, "exported the venue to " + Home / "Guardado.strv"},
        {{"--xml", Preset, "--update-xml", Edited}, 0,
         "Stravik: XML UPDATED  \u00B7  1 updated  \u00B7  1 renamed  \u00B7  1 new  \u00B7  1 removed\n"},
        {{"--xml", Preset, "--update-xml", Preset}, 0, "Stravik: No changes: the venue already matches this XML.\n"},
        {{"--update-xml", Edited}, 1, "Stravik: --update-xml needs a venue: give --xml or --venue\n"},
        {{"--xml", Preset, "--update-xml", Home / "missing.xml"}, 1, "could not update the venue from " + Home / "missing.xml" + ": the file was not found"},
        {{"--xml", Preset, "--update-xml", AFile}, 1, "could not update the venue from " + AFile + ": Could not read the XML (or it has no slices)."},
    };
    for (const FRunCase& Case : Cases) ExpectRun(Home, Case);
    // The messages alone would not prove that the files were written, so the disk is checked as
    // well. The export refused for want of a save must leave no file behind.
    EXPECT_TRUE(std::filesystem::is_regular_file(Nested));
    EXPECT_TRUE(std::filesystem::is_regular_file(Home / "Guardado.strv"));
    EXPECT_FALSE(std::filesystem::exists(Home / "Escenario.strv"));
}

TEST(ProgramVenueJob, ADamagedPackageEndsTheRunWithItsNotice)
{
    FTempDir Home;
    // The file exists and can be read but holds no package, so the failure comes from unpacking
    // and not from opening.
    const std::string Package = Home.Write("roto.strv", "PK nada");
    FChildProcess Run;
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--frames", "1", "--venue", Package}, Environment(Home))) << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 1) << Run.GetErrorOutput();
    // Two messages are expected: the notice a user of the window would read, and the job's own
    // line with the path and the reason.
    EXPECT_NE(Run.GetErrorOutput().find("Stravik: IMPORT VENUE: This .strv file is damaged or was not made by Stravik.\n"), std::string::npos)
        << Run.GetErrorOutput();
    EXPECT_NE(Run.GetErrorOutput().find("could not open the venue " + Package + ": the package could not be unpacked"), std::string::npos);
}

TEST(ProgramCameraJob, ShowsTheCameraAfterTheVenueAndSaysWhichOneIsOnAir)
{
    FTempDir Home;
    const std::string Preset = std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario.xml";
    // These are the two UTF-8 bytes of the middle dot with two blanks on each side. The space
    // after \xB7 also ends the escape, which would otherwise take in following hex digits.
    const std::string Punto = "  \xC2\xB7  ";
    // The first case expects the venue's line and the camera's line directly after each other,
    // which fixes their order: venue first, then camera. A bad camera is an error in the options,
    // so it ends with 2 and not with 1.
    const FRunCase Cases[] = {
        {{"--xml", Preset, "--camera", "1"}, 0, "Stravik: built 36 screens (4 cut, 1 flipped, 0 curved, 6 disabled), 0 joints applied\nStravik: CAM 1" + Punto + "FOH" + Punto + "MID\n"},
        {{"--camera", "5:1"}, 0, "Stravik: CAM 5" + Punto + "STAGE" + Punto + "SCREENS\n"},
        {{"--camera", "6:9"}, 0, "Stravik: CAM 6" + Punto + "ORBIT" + Punto + "FAST\n"},
        {{"--camera", "0"}, 0, "Stravik: TECH VIEW\n"},
        {{"--camera", "8"}, 2, "Stravik: --camera needs a camera 0..7"},
        {{"--camera", "2:x"}, 2, "Stravik: --camera needs a camera 0..7"},
    };
    for (const FRunCase& Case : Cases) ExpectRun(Home, Case);
}

TEST(ProgramScreenshot, TheDefaultHeadlessRunPicturesTheVenueNotTheStartUpSplash)
{
    FTempDir Home;
    const std::string Shot = Home / "foh.png";
    FChildProcess Run;
    // No --frames is given on purpose, as the length of the default headless run is what is
    // tested. ExpectRun would add a single frame.
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--window", "1280x720", "--xml", std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario.xml", "--camera", "1",
                                    "--screenshot", Shot},
                          Environment(Home)))
        << Run.GetError();
    ASSERT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    // The room's far wall right of the menu, where the splash would lie dark.
    const std::optional<FColor> Wall = PixelOf(Shot, 1280, 1100, 300);
    ASSERT_TRUE(Wall);
    // The sum of the three channels can reach 765; a wall under the dark splash would stay below
    // 200.
    EXPECT_GT(Wall->R + Wall->G + Wall->B, 200) << Wall->ToString();
}

TEST(ProgramTestCommands, TheExecutedTestCommandsPrintTheirReports)
{
    FTempDir Home;
    FChildProcess Run;
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--frames", "2", "--exec", "strv.Importar3D old_factory_free", "--exec", "strv.Girar3D 45", "--exec",
                                    "strv.Info3D", "--exec", "strv.Luz3D 0.5 2"},
                          Environment(Home)))
        << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    const std::string Said = Run.GetOutput() + Run.GetErrorOutput();
    // This starts after the seconds because the time of the first load differs from run to run.
    // That report is therefore checked in two parts, its name and its statistics.
    const std::string Statistics = " s | 9 piezas | 108 triangulos | 4 materiales | ";
    // The turn by 45 degrees shows in the size reported next: a 24 x 16 m floor plan then spans
    // (24 + 16) * 0.7071 = 28.3 m both ways, and the height stays at 6.1 m.
    const std::vector<std::string> Lines = {"[3D] old_factory_free: ", Statistics + "24.0 x 16.0 m, alto 6.1 m\n", "[3D] Modelo girado 45 grados (total 45).\n",
                                            "[3D] old_factory_free: 0.00" + Statistics + "28.3 x 28.3 m, alto 6.1 m\n",
                                            "[3D] Luz de prueba: cielo 0.50, techo 2.0.\n"};
    for (const std::string& Line : Lines)
    {
        EXPECT_NE(Said.find(Line), std::string::npos) << Line << "\n" << Said;
    }
    // Four commands give exactly four report lines, so a command that reports twice or adds an
    // error under the same tag is caught.
    EXPECT_EQ(Count(Said, "[3D] "), 4u) << Said;
}

TEST(ProgramLibrary, TheLibraryOpensOverTheViewWithThePicturesOfTheService)
{
    FFakeCatalogue Catalogue;
    // The venue's picture is given by name only; the entry added below under the same name
    // supplies the image, in one flat colour that is easy to find in the screenshot.
    Catalogue.Venues.push_back({1, "Teatro Colón", "Buenos Aires", "AR", "teatro", "", "", 2, 5, "", "colon.jpg", true, {}, {}});
    Catalogue.Pictures.push_back({"colon.jpg", FColor(200, 40, 60), 200, 112, EFakePicture::Jpeg});
    FFakeLibraryService Service(Catalogue);
    // The service has to be listening before the program starts, because the library asks for its
    // list during the run.
    ASSERT_TRUE(Service.Start());
    FTempDir Home;
    const std::string Shot = Home / "library.png";
    FChildProcess Run;
    // The 120 frames leave the requests time to be answered and drawn before the picture is taken.
    // The -ini setting points the program at the local service.
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--frames", "120", "--library", "--screenshot", Shot,
                                    "-ini:Game:[/Script/Stravik.StravikLibreria]:UrlApi=" + Service.ApiUrl()},
                          Environment(Home)))
        << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    // Exactly one request each: asking for the list again, or loading the card's picture a second
    // time, would fail here.
    EXPECT_EQ(Service.RecordsOf("listar").size(), 1u);
    EXPECT_EQ(Service.CountPictureRequests("colon.jpg"), 1);

    // The first card's picture, where the list puts it at 1280 x 720.
    EXPECT_TRUE(ShowsColourAt(Shot, 320, 220, FColor(200, 40, 60)));
}

TEST(ProgramLibrary, TheLibraryOpensOnAVenuePageWithItsSetupCards)
{
    FFakeCatalogue Catalogue;
    FFakeVenue Venue;
    // The same number goes to --library-venue below and must come back in the program's request.
    Venue.Id = 3;
    Venue.Nombre = "Sala Apolo";
    FFakeSetup Setup;
    Setup.Id = 30;
    Setup.ImagenChica = "apolo.jpg";
    Venue.Setups.push_back(Setup);
    Catalogue.Venues.push_back(Venue);
    Catalogue.Pictures.push_back({"apolo.jpg", FColor(40, 180, 90), 240, 135, EFakePicture::Jpeg});
    FFakeLibraryService Service(Catalogue);
    ASSERT_TRUE(Service.Start());
    FTempDir Home;
    const std::string Shot = Home / "venue.png";
    FChildProcess Run;
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--frames", "120", "--library-venue", "3", "--screenshot", Shot,
                                    "-ini:Game:[/Script/Stravik.StravikLibreria]:UrlApi=" + Service.ApiUrl()},
                          Environment(Home)))
        << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    // An assertion, because the next line reads the first record.
    ASSERT_EQ(Service.RecordsOf("venue").size(), 1u);
    // The query is compared whole, so the language and the order of its parts count too.
    EXPECT_EQ(Service.RecordsOf("venue")[0].Query, "lang=en&accion=venue&id=3");
    EXPECT_EQ(Service.CountPictureRequests("apolo.jpg"), 1);

    // The first setup card's picture, where the venue page puts it at 1280 x 720.
    EXPECT_TRUE(ShowsColourAt(Shot, 348, 232, FColor(40, 180, 90)));
}

TEST(ProgramScenery, TheSampleVenueStandsUnderTheNoonOrTheNightSky)
{
    FTempDir Home;
    // Name and Arguments are given; the loop fills in Sky and Floor, so that the runs can be
    // compared with each other afterwards.
    struct FShot
    {
        const char* Name;
        std::vector<std::string> Arguments;
        FColor Sky;
        FColor Floor;
    };
    FShot Shots[] = {
        {"noon", {"--venue", STRAVIK_SOURCE_DIR "/Samples/Escenario3D.json"}, {}, {}},
        {"night", {"--venue", STRAVIK_SOURCE_DIR "/Samples/Escenario3DNoche.json"}, {}, {}},
        {"noon, ambient light 0.5", {"--venue", STRAVIK_SOURCE_DIR "/Samples/Escenario3D.json", "--exec", "strv.Escenografia.Luz 0.5"}, {}, {}},
    };
    for (FShot& Shot : Shots)
    {
        SCOPED_TRACE(Shot.Name);
        // All runs write the same file. That cannot mix up results, since a run that fails ends
        // the test before the picture is read.
        const std::string File = Home / "cielo.png";
        std::vector<std::string> Arguments = {"--headless", "--window", "640x360", "--frames", "120", "--screenshot", File};
        Arguments.insert(Arguments.end(), Shot.Arguments.begin(), Shot.Arguments.end());
        FChildProcess Run;
        ASSERT_TRUE(Run.Start(Program, Arguments, Environment(Home))) << Run.GetError();
        ASSERT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
        // Above the hall's walls, and its floor in front of the stage, right of the main menu.
        const std::optional<FColor> Sky = PixelOf(File, 640, 480, 5);
        // Both samples lie in the same column, at x = 480, so one run gives the sky and the floor
        // from the same view.
        const std::optional<FColor> Floor = PixelOf(File, 640, 480, 300);
        ASSERT_TRUE(Sky && Floor);
        Shot.Sky = *Sky;
        Shot.Floor = *Floor;
    }
    // The names follow the order of the table above, so a new entry belongs at its end.
    const FShot& Noon = Shots[0];
    const FShot& Night = Shots[1];
    const FShot& Ambient = Shots[2];
    // A blue day, a dark night, and the floor clearly brighter by day.
    EXPECT_GT(Noon.Sky.B, 200) << Noon.Sky.ToString();
    // Brightness alone could also be a white sky; the blue must lead the red by more than 60.
    EXPECT_GT(Noon.Sky.B, Noon.Sky.R + 60) << Noon.Sky.ToString();
    // The largest channel is below 80, so all three are.
    EXPECT_LT(std::max({Night.Sky.R, Night.Sky.G, Night.Sky.B}), 80) << Night.Sky.ToString();
    // The channel sums are compared with a margin: if the night floor adds up to 100, the noon
    // floor must exceed 160.
    EXPECT_GT(Noon.Floor.R + Noon.Floor.G + Noon.Floor.B, Night.Floor.R + Night.Floor.G + Night.Floor.B + 60)
        << Noon.Floor.ToString() << " against " << Night.Floor.ToString();
    // The stronger ambient light brings more of the sky's blue onto the floor.
    EXPECT_GT(Ambient.Floor.B, Noon.Floor.B + 6) << Ambient.Floor.ToString() << " against " << Noon.Floor.ToString();
}

TEST(ProgramLibrary, ShareAsksForTheProfileAndTakesThePictureHeadless)
{
    FFakeLibraryService Service;
    ASSERT_TRUE(Service.Start());
    FTempDir Home;
    const std::string Shot = Home / "share.png";
    FChildProcess Run;
    // A venue that is already saved is opened, and --share then acts as the menu's sharing would,
    // with no one there to click.
    ASSERT_TRUE(Run.Start(Program, {"--headless", "--frames", "120", "--venue", std::string(STRAVIK_FIXTURES) + "/Libreria/Compartir/Sala.json", "--share",
                                    "--screenshot", Shot, "-ini:Game:[/Script/Stravik.StravikLibreria]:UrlApi=" + Service.ApiUrl()},
                          Environment(Home)))
        << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    // Sharing asks once for the profile and once for the countries.
    EXPECT_EQ(Service.RecordsOf("perfil").size(), 1u);
    EXPECT_EQ(Service.RecordsOf("paises").size(), 1u);
    // The share picture was read and deleted, and the public name screen stands over the view.
    bool bFolder = false;
    // The program's saved data lies below this folder, so a share picture left behind would turn
    // up here. Finding no vista.png would prove nothing if sharing had never come that far, so the
    // folder made for it must be there too.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Home.Path()))
    {
        EXPECT_NE(Entry.path().filename(), "vista.png") << Entry.path();
        bFolder = bFolder || Entry.path().filename() == "Libreria";
    }
    EXPECT_TRUE(bFolder) << "the picture's folder was made";
    EXPECT_TRUE(std::filesystem::exists(Shot));
}

TEST(ProgramDisplay, AStaleDisplayRunsHeadlessWithOneClearLine)
{
    FTempDir Home;
    const std::string Display = StaleDisplay();
    FChildProcess Run;
    // There is no --headless here: the program has to find out by itself that the display does not
    // answer. The other two variables could lead SDL to a different display or driver, so they are
    // listed by name without a value.
    ASSERT_TRUE(Run.Start(Program, {"--frames", "2"}, Environment(Home, {"DISPLAY=" + Display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})))
        << Run.GetError();
    EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
    const std::string Said = Run.GetErrorOutput();
    EXPECT_NE(Said.find("Running headless at 1280 x 720: the display DISPLAY=" + Display + " cannot be used"), std::string::npos) << Said;
    // The display's name may appear once in the whole log, which rules out a second message about
    // the same failure.
    EXPECT_EQ(Count(Said, Display), 1u) << Said;
    EXPECT_EQ(Said.find("Window"), std::string::npos) << Said;
}

TEST_F(FProgramWindowTest, ARunOfSecondsEndsOnTime)
{
    const double Started = Now();
    std::unique_ptr<FChildProcess> Run = Start({"--seconds", "2"});
    EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();
    // This span includes the start of the program and so has a wide bound. The precise check uses
    // the seconds the loop itself reports.
    EXPECT_LT(Now() - Started, 10.0);
    const auto Loop = LoopRun(Run->GetErrorOutput());
    ASSERT_TRUE(Loop) << Run->GetErrorOutput();
    // The loop must not end early: the frame that passes the limit is the last one.
    EXPECT_GE(Loop->second, 2.0);
    // Within a frame or two, on a slow machine.
    EXPECT_LT(Loop->second, 2.5);
}

TEST_F(FProgramWindowTest, TheUsersFrameLimitHoldsInAWindow)
{
    // The file must be in place before the start, in the folder XDG_DATA_HOME leads to.
    Home.Write("Stravik/Saved/Config/Linux/GameUserSettings.ini", "[/Script/Engine.GameUserSettings]\nFrameRateLimit=20\n");
    std::unique_ptr<FChildProcess> Run = Start({"--seconds", "2"});
    EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();
    const auto Loop = LoopRun(Run->GetErrorOutput());
    ASSERT_TRUE(Loop) << Run->GetErrorOutput();
    // Unlimited, the same window runs hundreds of frames in 2 s.
    EXPECT_GT(Loop->first, 0);
    // At 20 frames a second, 2 s give 40 frames; 45 leaves room for a loop that runs slightly over
    // its time.
    EXPECT_LE(Loop->first, 45);
}

TEST_F(FProgramWindowTest, MemoryStaysFlatAndATerminationSignalEndsTheLoopAtOnce)
{
    // The sanitizer keeps freed blocks in a quarantine that grows by design up to its cap: a small one shows our memory.
    const char* Sanitizer = std::getenv("ASAN_OPTIONS");
    // Options already set for the suite are kept, and the small quarantine is added behind them.
    std::unique_ptr<FChildProcess> Run =
        Start({}, {"ASAN_OPTIONS=" + std::string(Sanitizer ? Sanitizer : "") + ":quarantine_size_mb=16"});
    // The first five seconds are left out, since loading and first use make memory grow without a
    // leak.
    Sleep(5.0);
    const int64_t Middle = Run->GetResidentKiB();
    // A reading of 0 would mean that the program has already ended, and the comparison below would
    // then pass without measuring anything.
    ASSERT_GT(Middle, 0) << Run->GetErrorOutput();
    int64_t Highest = Middle;
    for (int Second = 0; Second < 5; ++Second)
    {
        Sleep(1.0);
        // The peak is kept rather than the last reading, so memory that rises and falls back
        // counts as well.
        Highest = std::max(Highest, Run->GetResidentKiB());
    }
    // Growth of less than 6 MiB over five seconds counts as flat. A small leak in each frame would
    // pass that, as a window without a limit draws hundreds of frames a second.
    EXPECT_LT(Highest - Middle, 6 * 1024) << "resident KiB from " << Middle << " to " << Highest;

    const double Signalled = Now();
    Run->Kill(SIGTERM);
    // The signal must lead to an orderly end with code 0, with the reason and the frame count in
    // the log, not to the process being cut off.
    EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();
    EXPECT_LT(Now() - Signalled, EndTimeout);
    EXPECT_NE(Run->GetErrorOutput().find("Exit requested: signal Terminated"), std::string::npos) << Run->GetErrorOutput();
    const auto Loop = LoopRun(Run->GetErrorOutput());
    ASSERT_TRUE(Loop) << Run->GetErrorOutput();
    EXPECT_GT(Loop->first, 10);
}

TEST_F(FProgramWindowTest, AnInterruptOrClosingTheWindowEndsTheLoopAtOnce)
{
    // End asks the program to stop in one particular way, and Logged is the reason the program
    // must then give.
    struct FCase
    {
        const char* Name;
        std::function<void(FChildProcess&)> End;
        const char* Logged;
    };
    const FCase Cases[] = {
        {"Ctrl-C", [](FChildProcess& Run) { Run.Kill(SIGINT); }, "Exit requested: signal Interrupt"},
        // The main menu guards the window: without unsaved changes it quits at once.
        {"close", [this](FChildProcess&) { EXPECT_TRUE(Display.CloseWindow("Stravik")); }, "Exit requested: the user quit"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Each case gets a new process, because the one before it has ended. The display is
        // shared, so a window found by its title must belong to the current run.
        std::unique_ptr<FChildProcess> Run = Start({});
        // A few frames, so the loop is running.
        Sleep(1.0);
        const double Asked = Now();
        Case.End(*Run);
        EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();
        EXPECT_LT(Now() - Asked, EndTimeout);
        EXPECT_NE(Run->GetErrorOutput().find(Case.Logged), std::string::npos) << Run->GetErrorOutput();
    }
}

TEST_F(FProgramWindowTest, AWindowLeftOpenTakesItsPictureAfterTenFramesAndASignalEndsItDespiteUnsavedChanges)
{
    const std::string Shot = Home / "foh.png";
    // The import leaves unsaved changes: the close guard would ask, a signal does not.
    // Wide enough for the menu panel and the stage beside it.
    auto Run = std::make_unique<FChildProcess>();
    // The fixture's Start is not used, as it fixes the window at 320 x 200.
    ASSERT_TRUE(Run->Start(Program, {"--window", "1280x720", "--xml", STRAVIK_SOURCE_DIR "/Tests/Fixtures/Resolume/Aplicacion.xml", "--camera", "1", "--screenshot", Shot},
                           Environment(Home, {Display.Variable()})))
        << Run->GetError();
    const double Asked = Now();
    while (!std::filesystem::exists(Shot) && Now() - Asked < StartTimeout) Sleep(0.1);
    // The pause lets the file be written to its end and gives a program that wrongly stops after
    // its picture the time to do so.
    Sleep(0.5);
    EXPECT_TRUE(Run->IsRunning()) << "the window stays open";
    Run->Kill(SIGTERM);
    EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();

    std::vector<uint8_t> Bytes;
    FImage Picture;
    std::string Error;
    // The file is read only after the program has ended, when nothing can still be writing it.
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, Shot)) << Run->GetErrorOutput();
    ASSERT_TRUE(DecodeImage(Bytes, {4096, 1 << 24}, Picture, Error)) << Error;
    ASSERT_EQ(Picture.Width, 1280);
    // The picture is decoded once and then read in memory. PixelOf would load and decode the file
    // again for each of the 921600 pixels.
    const auto Pixel = [&](int32_t X, int32_t Y) {
        const size_t At = (static_cast<size_t>(Y) * Picture.Width + X) * 4;
        return FColor(Picture.Pixels[At], Picture.Pixels[At + 1], Picture.Pixels[At + 2]);
    };
    // The menu panel's dark ground (darker than the room anywhere) and the screens' strong hues.
    int32_t Dark = 0, Hues = 0;
    for (int32_t Y = 0; Y < Picture.Height; ++Y)
    {
        for (int32_t X = 0; X < Picture.Width; ++X)
        {
            const FColor C = Pixel(X, Y);
            // The distance between the highest and the lowest channel measures how strong a hue
            // is: (200, 60, 40) gives 160 and counts, while any grey gives 0.
            const int32_t Highest = std::max({C.R, C.G, C.B}), Lowest = std::min({C.R, C.G, C.B});
            if (Highest < 60) ++Dark;
            if (Highest - Lowest > 120) ++Hues;
        }
    }
    // A panel of 300 x 470 covers 141000 pixels. About a third of that is enough, which leaves
    // room for the panel's text and buttons.
    EXPECT_GT(Dark, 50000) << "a panel of about 300 x 470";
    EXPECT_GT(Hues, 5000) << "three screens";
}

TEST(ProgramEditorLabels, InAWindowOpen3DEditorAndLabelsPutTheSliceNamesOverTheSampleScreens)
{
    const FVirtualDisplay Display;
    ASSERT_TRUE(Display.IsUp()) << Display.Problem();
    FTempDir Home;
    const std::string Venue = Home / "Escenario.json";
    // A first run turns the preset into a venue file, and both window runs open that same file.
    ExpectRun(Home, {{"--xml", std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario.xml", "--save", Venue}, 0, "saved the venue"});
    // The two runs differ only in the second command, so a difference between their pictures comes
    // from the labels. The lambda returns a picture and so uses EXPECT; the assertions on the
    // sizes follow where it is called.
    const auto Shoot = [&](bool bLabels) {
        const std::string Shot = Home / (bLabels ? "etiquetas.png" : "editor.png");
        std::vector<std::string> Arguments = {"--window", "1280x720", "--venue", Venue, "--camera", "1", "--exec", "strv.Pulsar BTN_Editor3D"};
        // The commands run in the order given, and the labels belong to the editor, so the editor
        // is opened first.
        if (bLabels) Arguments.insert(Arguments.end(), {"--exec", "strv.Pulsar BTN_Etiquetas"});
        Arguments.insert(Arguments.end(), {"--frames", "30", "--screenshot", Shot});
        FChildProcess Run;
        EXPECT_TRUE(Run.Start(Program, Arguments, Environment(Home, {Display.Variable()}))) << Run.GetError();
        EXPECT_EQ(Run.Wait(StartTimeout), 0) << Run.GetErrorOutput();
        const std::string Said = Run.GetOutput() + Run.GetErrorOutput();
        EXPECT_NE(Said.find("Window 1280 x 720 opened"), std::string::npos) << Said;
        EXPECT_NE(Said.find("Pressed BTN_Editor3D"), std::string::npos) << Said;
        // This holds both ways: the button must be pressed in the run with labels and must not be
        // in the other.
        EXPECT_EQ(Said.find("Pressed BTN_Etiquetas") != std::string::npos, bLabels) << Said;
        std::vector<uint8_t> Bytes;
        FImage Picture;
        std::string Error;
        EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, Shot) && DecodeImage(Bytes, {4096, 1 << 24}, Picture, Error)) << Shot << ": " << Error;
        return Picture;
    };
    const FImage Editor = Shoot(false);
    const FImage Labels = Shoot(true);
    ASSERT_EQ(Editor.Width, 1280);
    ASSERT_EQ(Labels.Width, 1280);
    // Equal sizes make it possible to use one offset for both pictures in the loop below.
    ASSERT_EQ(Labels.Pixels.size(), Editor.Pixels.size());
    // Right of the editor's panel: the names' light letters where the view without them has none.
    int32_t Letters = 0;
    for (int32_t Y = 60; Y < 600; ++Y)
    {
        for (int32_t X = 300; X < 1280; ++X)
        {
            const size_t At = (static_cast<size_t>(Y) * 1280 + X) * 4;
            const uint8_t* With = &Labels.Pixels[At];
            const uint8_t* Without = &Editor.Pixels[At];
            const bool bLight = With[0] > 200 && With[1] > 210 && With[2] > 220;
            const int Difference = std::abs(With[0] - Without[0]) + std::abs(With[1] - Without[1]) + std::abs(With[2] - Without[2]);
            // Both tests are needed: light pixels may lie in the view without labels too, and a
            // difference alone could be a dark edge. A pixel going from (200, 205, 210) to (230,
            // 235, 240) differs by exactly 90 and is not counted yet.
            Letters += bLight && Difference > 90;
        }
    }
    EXPECT_GT(Letters, 300) << "the slice names over the screens";
}

TEST_F(FProgramWindowTest, TheCurvePanelBendsTheSelectedScreenOnAClick)
{
    // One 1920 px slice (ten cabinets of 192) selected in the 3D editor, whose left panel holds the curve panel.
    const std::string Venue = Home.Write("Pantalla.json", R"({"venueName": "Pantalla", "recinto_Ancho": 30, "recinto_Largo": 20, "recinto_Alto": 6,
        "slices": [{"screen": "Fondo", "out_W": 1920, "out_H": 1080, "out_X": 0, "out_Y": 0, "nombre_Slice": "Ancha"}], "pitch_Screens": {"Fondo": 3.9}})");
    const std::string Shot = Home / "editor.png";
    auto Run = std::make_unique<FChildProcess>();
    // Tall enough for the whole left column, the SCENERY panel at its top and the curve panel at its foot.
    ASSERT_TRUE(Run->Start(Program, {"--window", "1280x1000", "--venue", Venue, "--camera", "1", "--exec", "strv.Editor Ancha", "--screenshot", Shot},
                           Environment(Home, {Display.Variable()})))
        << Run->GetError();
    // The click below needs the slice to be selected, so the log line is awaited before any
    // picture is taken.
    ASSERT_TRUE(Run->WaitForErrorLine("3D editor: selected Ancha", StartTimeout)) << Run->GetErrorOutput();
    // The picture is taken once the splash has gone: from then on the view holds still.
    const double Asked = Now();
    while (!std::filesystem::exists(Shot) && Now() - Asked < StartTimeout) Sleep(0.1);
    Sleep(0.5);
    const FWindowPixels Before = Display.Capture("Stravik");
    ASSERT_EQ(Before.Width, 1280) << Run->GetErrorOutput();

    // The mode row of the panel: FLAT chosen (a white chip) at the left, CABINETS (a grey one) at the right.
    const auto White = [](const std::array<uint8_t, 3>& C) { return C[0] > 245 && C[1] > 245 && C[2] > 245; };
    // The grey leans to blue: (180, 185, 195) passes, while (180, 180, 180) does not, because its
    // blue must exceed its red.
    const auto Grey = [](const std::array<uint8_t, 3>& C) { return C[0] > 160 && C[0] < 200 && C[2] > C[0] && C[2] < 215; };
    // One column through each chip is enough: x = 40 lies in FLAT and x = 220 in CABINETS.
    const auto FlatChosen = [&](const FWindowPixels& Seen, int Y) { return White(Seen.At(40, Y)) && Grey(Seen.At(220, Y)); };
    int Top = -1, Bottom = -1;
    for (int Y = 34; Y < Before.Height; ++Y)
    {
        // Rows that do not match between the first and the last, such as those crossing a letter,
        // are skipped and do not end the search.
        if (!FlatChosen(Before, Y)) continue;
        if (Top < 0) Top = Y;
        Bottom = Y;
    }
    // When no row matched, both values are still -1 and the difference is 0, so this also covers
    // chips that were not found.
    ASSERT_GT(Bottom - Top, 10) << "no FLAT and CABINETS chips in the editor's panel";
    const int Row = (Top + Bottom) / 2;

    // The view right of the panel holds still by itself.
    const auto Changed = [](const FWindowPixels& A, const FWindowPixels& B) {
        int Count = 0;
        for (int Y = 40; Y < A.Height; ++Y)
        {
            for (int X = 320; X < A.Width; ++X)
            {
                const std::array<uint8_t, 3> P = A.At(X, Y), Q = B.At(X, Y);
                // The three channel differences are added and compared with 30 before the result
                // is counted, so each pixel adds 0 or 1 and slight noise adds nothing.
                Count += std::abs(P[0] - Q[0]) + std::abs(P[1] - Q[1]) + std::abs(P[2] - Q[2]) > 30;
            }
        }
        return Count;
    };
    Sleep(0.3);
    // This is the control for the click: if the view changed without one, the change measured
    // later would prove nothing.
    EXPECT_EQ(Changed(Before, Display.Capture("Stravik")), 0);

    // The middle row found above is used, so the click does not depend on where the panel places
    // its chips.
    ASSERT_TRUE(Display.Click("Stravik", 220, Row));
    // Its ends come forward within a few frames; a busy machine draws them later.
    FWindowPixels After;
    const double Clicked = Now();
    // The body runs at least once, so After holds a capture for the checks below. When the time
    // runs out, the last capture is kept and the expectations report the failure.
    do
    {
        Sleep(0.25);
        After = Display.Capture("Stravik");
    } while (Changed(Before, After) <= 500 && Now() - Clicked < StartTimeout);
    ASSERT_EQ(After.Width, 1280);
    // The two colours have changed places compared with FlatChosen, so this shows that the panel
    // took the click, apart from whether the screen bent.
    EXPECT_TRUE(Grey(After.At(40, Row)) && White(After.At(220, Row))) << "CABINETS is chosen now";
    // Its ends come forward: over a thousand pixels of its edges and shading change.
    EXPECT_GT(Changed(Before, After), 500) << "the screen bent";

    // The curve has left an unsaved change, and a signal ends the program without the question
    // that closing the window would bring.
    Run->Kill(SIGTERM);
    EXPECT_EQ(Run->Wait(StartTimeout), 0) << Run->GetErrorOutput();
}
