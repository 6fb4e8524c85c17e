#pragma once
// Included by one source of a test program: for every test of the program
// the native interface (keys, start-up splash, side toolbar) stays away, so
// that it neither covers nor takes the clicks meant for what a test looks at.
// A test of that interface turns it on again ("strv.Interfaz" 1).

#include "Core/ConsoleManager.h"

#include <gtest/gtest.h>

namespace SinInterfazNativa
{
    class FEntorno : public testing::Environment
    {
    public:
        void SetUp() override
        {
            if (IConsoleVariable* Interfaz = IConsoleManager::Get().FindConsoleVariable("strv.Interfaz")) Interfaz->Set(0, ECVF_SetByCode);
        }
    };

    inline testing::Environment* const Entorno = testing::AddGlobalTestEnvironment(new FEntorno);
}
