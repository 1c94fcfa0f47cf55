/*
 * Pins down when graphics quality steps up or down. QualityRules takes the present level and one
 * signal (thermal status, frame rate or power saving), and the tests expect either a target level
 * or nullopt for no change. The last test follows the running average of the frame rate and which
 * frames count towards it.
 */
#include <gtest/gtest.h>

#include "core/camera/QualityRules.h"

namespace {

struct ThermalCase {
    ThermalStatus status;
    Quality from;
    // nullopt means the status asks for nothing; a target equal to from is a different answer, as
    // Light on Medium shows.
    std::optional<Quality> to;
};

class CameraThermal : public testing::TestWithParam<ThermalCase> {};

TEST_P(CameraThermal, ThermalStatusLowersQualityExceptNoneAndCritical) {
    const ThermalCase& c = GetParam();
    EXPECT_EQ(QualityRules::OnThermal(c.from, c.status), c.to);
}

INSTANTIATE_TEST_SUITE_P(Statuses, CameraThermal,
                         testing::Values(ThermalCase{ThermalStatus::None, Quality::High, std::nullopt},
                                         ThermalCase{ThermalStatus::Light, Quality::High, Quality::Medium},
                                         ThermalCase{ThermalStatus::Light, Quality::Medium, Quality::Medium},
                                         ThermalCase{ThermalStatus::Moderate, Quality::High, Quality::Medium},
                                         ThermalCase{ThermalStatus::Severe, Quality::Medium, Quality::Low},
                                         ThermalCase{ThermalStatus::Critical, Quality::Medium, std::nullopt},
                                         ThermalCase{ThermalStatus::Critical, Quality::High, std::nullopt},
                                         ThermalCase{ThermalStatus::Emergency, Quality::Medium, Quality::Low},
                                         ThermalCase{ThermalStatus::Shutdown, Quality::High, Quality::Medium}));

TEST(CameraQuality, FrameRateRuleNeverRisesAboveMedium) {
    // A good frame rate lifts Low to Medium but leaves Medium alone, so this rule does not bring
    // back High.
    EXPECT_EQ(QualityRules::OnFrameRate(Quality::Low, 60.0f), Quality::Medium);
    EXPECT_EQ(QualityRules::OnFrameRate(Quality::Medium, 60.0f), std::nullopt);
    EXPECT_EQ(QualityRules::OnFrameRate(Quality::Medium, 50.0f), Quality::Low);
    EXPECT_EQ(QualityRules::OnFrameRate(Quality::High, 56.0f), Quality::Medium);
    EXPECT_EQ(QualityRules::OnPowerSave(Quality::Medium, true), Quality::Low);
    EXPECT_EQ(QualityRules::OnPowerSave(Quality::Low, false), Quality::Medium);
    EXPECT_EQ(QualityRules::OnPowerSave(Quality::Low, true), std::nullopt);
}

TEST(CameraQuality, FastForwardFramesDoNotFeedTheAverage) {
    // Starts true so that the first EXPECT_FALSE proves the call cleared it.
    bool counted = true;
    EXPECT_EQ(QualityRules::AverageFps(60.0f, 1.0f / 20.0f, 3.0f, counted), 60.0f);
    EXPECT_FALSE(counted);
    // A frame time of zero has no frame rate, so the average stays as it was.
    EXPECT_EQ(QualityRules::AverageFps(60.0f, 0.0f, 1.0f, counted), 60.0f);
    EXPECT_FALSE(counted);
    // A frame of 1/20 s counts as 20 fps with weight 0.003: 59.82 + 0.06 = 59.88.
    EXPECT_NEAR(QualityRules::AverageFps(60.0f, 1.0f / 20.0f, 1.0f, counted), 60.0f * 0.997f + 20.0f * 0.003f, 1e-4f);
    EXPECT_TRUE(counted);
}

} // namespace
