// The library account: the installation id and a key made once, kept in a
// file only its owner may read, outside the folders the clean-up empties.

#include "Library/StravikCuentaLibreria.h"

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Formats/JsonObject.h"
#include "Frame/StravikBuscarUpdate.h"
#include "Harness/EngineTest.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
    class StravikCuentaLibreriaTest : public FEngineTest
    {
    protected:
        static std::string RutaClave() { return FPaths::Combine(FPaths::ProjectSavedDir(), "Cuenta/clave"); }
    };
}

TEST_F(StravikCuentaLibreriaTest, TheKeyIsMadeOnceAndKeptPrivate)
{
    const FSTRVIdentidad Primera = IdentidadLibreria();
    EXPECT_TRUE(Primera.Clave.size() == 32 && Primera.Clave.find_first_not_of("0123456789abcdef") == std::string::npos) << Primera.Clave;
    EXPECT_EQ(Primera.Cuenta, IdInstalacion());
    EXPECT_GE(Primera.Cuenta.size(), 16u);
    EXPECT_EQ(FTempDir::Read(RutaClave()), Primera.Clave);
    struct stat Info{};
    ASSERT_EQ(stat(RutaClave().c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);

    RestartEngine();
    EXPECT_EQ(IdentidadLibreria().Clave, Primera.Clave) << "the same account next run";
    FJsonObject Cuerpo;
    AgregarIdentidad(Cuerpo);
    EXPECT_EQ(Cuerpo.GetStringField("cuenta"), Primera.Cuenta);
    EXPECT_EQ(Cuerpo.GetStringField("clave"), Primera.Clave);

    // A damaged key is replaced.
    ASSERT_TRUE(FFileHelper::SaveStringToFile("not a key", RutaClave()));
    const std::string Nueva = IdentidadLibreria().Clave;
    EXPECT_NE(Nueva, Primera.Clave);
    EXPECT_EQ(FTempDir::Read(RutaClave()), Nueva);
}

TEST_F(StravikCuentaLibreriaTest, AKeyThatCannotBeKeptServesTheRun)
{
    // A file where the key's folder should be.
    ASSERT_TRUE(FFileHelper::SaveStringToFile("", FPaths::Combine(FPaths::ProjectSavedDir(), "Cuenta")));
    const std::string Clave = IdentidadLibreria().Clave;
    EXPECT_EQ(Clave.size(), 32u);
    EXPECT_EQ(IdentidadLibreria().Clave, Clave);
}
