#pragma once
// FSalidasTest: the rendering fixture for the video outputs, with a
// shared-memory namespace of the test's own (so its NDI and Spout names meet
// no other test's), and outputs switched on in one line.
//
//   class FMiTest : public FSalidasTest {};
//   TEST_F(FMiTest, X) { AStravikSalidasRig* Rig = Encender(1, 8, {320, 180}, 30, true); ... ReadRenderTarget(Rig->GetImagen(1)) ... }

#include "Video/StravikSalidasRig.h"

#include "Math/IntPoint.h"
#include "RenderTesting/RenderingTest.h"
#include "TestFiles/SharedNamespace.h"

class FSalidasTest : public FRenderingTest
{
protected:
    FSharedNamespace Namespace;

    // Output Numero from source Fuente at that size and rate; the world's rig (null when refused).
    AStravikSalidasRig* Encender(int32_t Numero, int32_t Fuente, FIntPoint Tamano, int32_t FPS, bool bNDI, bool bRayosX = false);
};
