/*
 * Tests the small shared helpers: object pools, the logger, the event hub, asset bundles, the
 * persistent root and the quality optimizer. Each test builds its own objects, either by opening a
 * scene written in the test or by spawning components directly. Failures that give an empty result
 * are checked through the captured log as well, because the message has to name what was missing.
 */
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/boot/DontDestroyObject.h"
#include "game/core/boot/SimpleOptimizer.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/core/util/Logger.h"
#include "game/core/util/MultiplePool.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An empty component that gives the pools something to copy. The content names below let the scene
// texts create it and its pool.
struct Token : Component {};
CONTENT_TYPE_NAMED(Token, "PooledToken");
struct TokenPool : ObjectPool<Token> {};
CONTENT_TYPE_NAMED(TokenPool, "PooledTokenPool");

// Brings Get and ReturnPool in as public members, so that the tests can call them even if the base
// keeps them protected.
struct KeyedPool : MultiplePool<Token> {
    using MultiplePool::Get;
    using MultiplePool::ReturnPool;
};

using Utilities = engine::EngineTest;

TEST_F(Utilities, APoolReusesItsCopiesAndForgetsTheDestroyed) {
    // The copies are kept under Shelf, apart from the pool's own object, so that the test can
    // later destroy them and leave the pool alive.
    OpenScene(R"(
- {name: Shelf}
- name: Pool
  components:
    PooledTokenPool: {parent: /Shelf, prefab: {name: Token, position: [1, 2, 3], components: {PooledToken: }}})");
    const auto pool = TokenPool::Instance;
    // Nothing has been returned yet, so GetNew comes back empty, while Get below makes a copy when
    // none is waiting.
    EXPECT_FALSE(pool->GetNew());

    const auto token = pool->Get();
    // Moves the token away from the prefab's 1, 2, 3, to show that reuse puts it back there.
    token->transform->SetPosition({9, 9, 9});
    pool->ReturnToPool(token);
    EXPECT_FALSE(token->gameObject->IsActiveSelf());
    EXPECT_EQ(pool->Get(), token);
    EXPECT_TRUE(token->IsActiveAndEnabled());
    EXPECT_EQ(token->transform->Position(), Vec3(1, 2, 3));

    pool->ReturnToPool(token);
    // The returned token goes with its parent. The pool must then notice that its waiting copy is
    // dead and hand out a living one.
    Destroy(Named("Shelf"));
    EXPECT_TRUE(pool->Get());
}

TEST_F(Utilities, AKeyedPoolTakesBackOnlyTheKindsThatItGaveOut) {
    const auto pool = Spawn<KeyedPool>();
    const auto sample = Spawn<Token>();
    const auto smoke = pool->Get("smoke", sample);
    // Keys are case sensitive. Nothing was given out as Smoke, so the token is refused and stays
    // active.
    pool->ReturnPool(smoke, "Smoke");
    EXPECT_TRUE(smoke->gameObject->IsActiveSelf());
    pool->ReturnPool(smoke, "smoke");
    // A token waiting under one key must not be handed out for another. It is still there when
    // smoke is asked for next.
    EXPECT_NE(pool->Get("flame", sample), smoke);
    EXPECT_EQ(pool->Get("smoke", sample), smoke);
}

TEST_F(Utilities, LogLinesHaveTheirMarkContextAndParts) {
    const auto panel = Spawn<Token>("Panel");
    Logger::Log(3, 4.5, true);
    Logger::LogSuccess(panel, "Start");
    // An empty handle is a valid context and is printed as NullObject.
    Logger::Error(Handle<Token>(), "Gone");
    Logger::logEnabled = false;
    Logger::Error("unheard");
    EXPECT_THAT(Logged(LogLevel::Info),
                ElementsAre(" : 3; 4.5; True\n ", "<color=green>☻</color>[<color=lightblue>Panel</color>] : Start\n "));
    // Exactly one error is expected, so the line sent after logEnabled was cleared must not
    // appear.
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("<color=red><!></color>[<color=lightblue>NullObject</color>] : Gone\n "));
}

TEST_F(Utilities, TheHubsCompoundRaisesComeInOrder) {
    const auto hub = Spawn<EventManager>();
    std::string heard;
    hub->Listen(EventManager::OnGameStart, [&] { heard += "start "; });
    hub->Listen(EventManager::OnStartMovement, [&] { heard += "move "; });
    hub->Listen(EventManager::OnCalculateRaceDiffuculty, [&] { heard += "difficulty "; });
    hub->Listen(EventManager::OnHapticPulse, [&](HapticType type) { heard += std::string(EnumName(type)) + " "; });
    hub->Listen(EventManager::OnInitUpgradeButtons, [&] { heard += "buttons"; });
    hub->StartGame();
    hub->LoadLeague();
    hub->CollectItem(ItemType::DIAMOND);
    Step(5);
    // Move comes before start although its listener was added second, so the order heard is that
    // of the raises and not of the listeners.
    EXPECT_EQ(heard, "move start difficulty Medium buttons");
}

TEST_F(Utilities, AMissingBundleOrTemplateIsNamedAndGivesNothing) {
    // The template is stored inactive, yet the spawned copy is expected to be active, so Spawn has
    // to switch it on.
    Mount("bundles/playercars", R"({"Pebble": {"source": "Pebble.yaml", "text": "active: false"}})");
    const auto bundles = Spawn<AssetBundleManager>();
    StepUntil([&] { return bundles->assetBundlesReady; });
    EXPECT_TRUE(GameUtil::Spawn(bundles->GetPlayerCar("Pebble"), {}, {})->IsActiveInHierarchy());

    // Drops what was logged so far, so that the list below holds only the two failed requests.
    log.clear();
    EXPECT_FALSE(GameUtil::Spawn(bundles->GetPlayerCar("Boulder"), {}, {}));
    EXPECT_FALSE(bundles->GetEnvironments("Yard", false));
    // The first error names a template missing from a bundle that exists, the second a bundle that
    // was not mounted at all.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Boulder"), HasSubstr("driftenvironments")));
}

TEST_F(Utilities, ASecondPersistentRootGoesWithAllBelowIt) {
    const std::string scene =
        "[{name: Root, components: {DontDestroyObject: }, children: [{components: {PooledToken: }}]}]";
    OpenScene(scene);
    const auto first = DontDestroyObject::instance;
    OpenScene(scene);
    EXPECT_TRUE(first);
    // Both loads bring a token below their root. Only one is left because the second root is
    // destroyed together with its child, while the first outlives the scene change.
    EXPECT_EQ(FindObjectsOfType<Token>().size(), 1u);
}

// Asked to apply settings it was never given, the optimizer leaves the device's quality alone.
TEST_F(Utilities, TheOptimizerCopiesItsSettingsAndWithoutThemChangesNothing) {
    engine::QualitySettings& quality = engine::QualitySettings::Current();
    // A copy, while quality refers to the live settings that the optimizer changes.
    const engine::QualitySettings before = quality;
    OpenScene("[{components: {SimpleOptimizer: }}]");
    SimpleOptimizer::Instance->AddVantrelSettings();
    EXPECT_EQ(quality.antiAliasing, before.antiAliasing);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("no quality settings")));

    OpenScene(
        "[{components: {SimpleOptimizer: {settings: {antiAliasing: 1, shadowCascades: 3, skinWeights: TwoBones}}}}]");
    SimpleOptimizer::Instance->AddVantrelSettings();
    EXPECT_EQ(quality.antiAliasing, 1);
    EXPECT_EQ(quality.shadowCascades, 3);
    EXPECT_EQ(quality.skinWeights, engine::SkinWeights::TwoBones);
    // The settings are shared by the whole process, so they are put back for the tests that run
    // later.
    quality = before;
}

TEST(Quality, FollowsTheDevicesMemory) {
    // The values stand on both sides of the limits at 3072, 4096 and 6144 megabytes. From 4096 to
    // 6143 no level is returned, which is different from level 0.
    const std::pair<int, std::optional<int>> cases[] = {{3071, 0},  {3072, 2},  {4095, 2},
                                                        {4096, {}}, {6143, {}}, {6144, 2}};
    for (const auto& [megabytes, level] : cases) EXPECT_EQ(QualityLevelFor(megabytes), level) << megabytes;
}

}  // namespace
}  // namespace tarnline
