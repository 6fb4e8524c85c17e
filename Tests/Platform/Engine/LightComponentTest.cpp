/*
 * Checks light components made with NewObject, without a world: first the conversion of intensity
 * to candelas, then the limits on spot cone angles.
 */
#include "Engine/LightComponent.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LightComponent, LocalLightsGiveCandelasFromTheirUnits)
{
    constexpr float Pi = 3.14159265f;
    struct FCase
    {
        const char* Name;
        bool bSpot;
        ELightUnits Units;
        float Intensity;
        float OuterConeAngle;
        float Candelas;
    };
    // Lumens are divided by the solid angle lit. A sphere has 4 * Pi steradians, so 4 * Pi lumens
    // give 1 candela; the cone has 2 * Pi * (1 - cos 60) = Pi, so Pi lumens give 1 as well.
    const FCase Cases[] = {
        {"unitless", false, ELightUnits::Unitless, 100.0f, 0.0f, Pi},
        {"candelas", false, ELightUnits::Candelas, 10.0f, 0.0f, 10.0f},
        {"lumens over a sphere", false, ELightUnits::Lumens, 4.0f * Pi, 0.0f, 1.0f},
        // A cone of half angle 60 degrees covers pi steradians.
        {"lumens over a cone", true, ELightUnits::Lumens, Pi, 60.0f, 1.0f},
        {"candelas of a spot", true, ELightUnits::Candelas, 7.0f, 60.0f, 7.0f},
    };
    for (const FCase& Case : Cases)
    {
        UPointLightComponent* Light = Case.bSpot ? NewObject<USpotLightComponent>() : NewObject<UPointLightComponent>();
        // The cast gives null for a point light, so the 0 in its row is never set as an angle.
        if (auto* Spot = Cast<USpotLightComponent>(Light)) Spot->SetOuterConeAngle(Case.OuterConeAngle);
        Light->SetIntensityUnits(Case.Units);
        Light->SetIntensity(Case.Intensity);
        EXPECT_NEAR(Light->GetIntensityInCandelas(), Case.Candelas, 1e-4f) << Case.Name;
    }
}

TEST(LightComponent, SpotConesStayInRangeAndTheInnerInsideTheOuter)
{
    auto* Spot = NewObject<USpotLightComponent>();
    EXPECT_FLOAT_EQ(Spot->OuterConeAngle, 44.0f);
    Spot->SetOuterConeAngle(120.0f);
    EXPECT_FLOAT_EQ(Spot->OuterConeAngle, 80.0f);
    // NaN must be ignored and leave the 80 that 120 was clamped to.
    Spot->SetOuterConeAngle(NAN);
    EXPECT_FLOAT_EQ(Spot->OuterConeAngle, 80.0f);
    Spot->SetOuterConeAngle(30.0f);
    // With the outer at 30, asking for 50 makes both cosines cos 30, about 0.866.
    Spot->SetInnerConeAngle(50.0f);
    // An inner cone wider than the outer fades nowhere: both are the outer.
    EXPECT_FLOAT_EQ(Spot->GetCosInnerCone(), Spot->GetCosOuterCone());
    EXPECT_NEAR(Spot->GetCosOuterCone(), std::cos(30.0 * 3.14159265 / 180.0), 1e-6);
}
