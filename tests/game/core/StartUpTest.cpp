#include "engine/render/QualitySettings.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/SimpleOptimizer.h"
#include "game/core/events/UIEventManager.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using StartUp = GameTest;

// These events are heard and answered by nothing: the start-up waits on flags instead, so a raise at any moment leaves
// the game as it was.
TEST_F(StartUp, TheQuietEventsOfTheStartAreHeardAndChangeNothing) {
    Play("include steps/boot.steps");
    EXPECT_TRUE(AssetBundleManager::OnAssetBundlesLoaded.HasListeners());
    EXPECT_TRUE(GameManager::OnClearTweens.HasListeners());
    EXPECT_TRUE(UIEventManager::OnLoadingBarSetValue.HasListeners());

    const auto screen = UIEventManager::instance->GetCurrentScreen();
    AssetBundleManager::AssetBundlesLoaded();
    GameManager::ClearTweensEvent();
    UIEventManager::instance->LoadingBarSetValue(0.5f);
    Play("wait 1");
    EXPECT_EQ(UIEventManager::instance->GetCurrentScreen(), screen);
}

// The optimizer lives in the game, and the quality it would apply is the one the device already has.
TEST_F(StartUp, TheOptimizerIsAtHandAndItsSettingsAreTheDevicesOwn) {
    Play("include steps/boot.steps");
    ASSERT_TRUE(SimpleOptimizer::Instance);
    engine::QualitySettings& quality = engine::QualitySettings::Current();
    const int antiAliasing = quality.antiAliasing;
    const int cascades = quality.shadowCascades;
    SimpleOptimizer::Instance->AddVantrelSettings();
    EXPECT_EQ(quality.antiAliasing, antiAliasing);
    EXPECT_EQ(quality.shadowCascades, cascades);
}

}  // namespace
}  // namespace tarnline
