#pragma once
// The booted engine with its window (FInterfazTest) and the camera code's
// process state put back before and after every test: no "_last.json", the
// X-ray-on-screen choice off, the saved output rows at their start values.
//
//   class FMiTest : public FCamarasTest {};
//   TEST_F(FMiTest, X) { UStravikCamaras::IrACamaraFija(GetWorld(), 1); EXPECT_EQ(Rig()->CamaraActual, 1); }

#include "Cameras/StravikCamaraRig.h"
#include "InterfazDePrueba.h"

#include <string>

class FCamarasTest : public FInterfazTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    AStravikCamaraRig* Rig() const { return ObtenerRig(GetWorld(), false); }
    // The text of "_last.json", empty when there is none.
    static std::string UltimaConfig();
    // The toast shows Texto now.
    bool MuestraToast(const std::string& Texto);
};

// The camera code's process state as at start (the X-ray choice, the saved output rows).
void ReiniciarEstadoCamaras();
