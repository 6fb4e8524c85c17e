// The module's tests picture and click their own widgets: the native
// interface (keys, splash, side toolbar) stays away unless a test turns it on.

#include "Core/ConsoleManager.h"

#include <gtest/gtest.h>

namespace
{
    class FInterfazNativaApagada : public testing::Environment
    {
    public:
        void SetUp() override
        {
            if (IConsoleVariable* Interfaz = IConsoleManager::Get().FindConsoleVariable("strv.Interfaz")) Interfaz->Set(0, ECVF_SetByCode);
        }
    };

    testing::Environment* const Entorno = testing::AddGlobalTestEnvironment(new FInterfazNativaApagada);
}
