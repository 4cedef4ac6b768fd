/*
 * Opens the asset bundles in a coroutine when the first manager wakes, and then serves templates
 * from them by name. The car and environment getters go through a shared cache and fall back to a
 * lookup in the bundle, while the formula car is looked up afresh on each call. The drag bundle
 * stands apart: it is opened on first use, and the ready flag says nothing about it.
 */
#include "game/core/boot/AssetBundleManager.h"

#include "engine/assets/Bundle.h"

namespace tarnline {
namespace {

constexpr const char* formulaBundle = "ferrari";
constexpr const char* formulaCar = "F1-Rewarded";

}  // namespace

CONTENT_TYPE(AssetBundleManager);

void AssetBundleManager::Describe(Fields& fields) {
    fields("playerCarsPath", playerCarsPath);
    fields("driftEnvironmentPath", driftEnvironmentPath)("dragEnvironmentPath", dragEnvironmentPath);
}

void AssetBundleManager::Awake() {
    // The early return also keeps a second manager from opening the bundles again.
    if (Instance) return Destroy(gameObject);
    Instance = this;
    StartCoroutine(OpenBundles());
}

Routine AssetBundleManager::OpenBundles() {
    engine::BundleRequest cars(playerCarsPath);
    engine::BundleRequest environments(driftEnvironmentPath);
    // This bundle is assigned before the wait, so the formula car does not depend on the ready
    // flag.
    ferrariBundle = engine::Bundle::Open(formulaBundle);
    // The lambda refers to the two requests by reference. They live in the coroutine's frame, so
    // they outlast the wait.
    co_await WaitUntil([&] { return cars.IsDone() && environments.IsDone(); });

    carsBundle = cars.Result();
    environmentsBundle = environments.Result();
    // The bundle members must be filled before this call, because a listener may ask for a
    // template at once.
    AssetBundlesLoaded();
    assetBundlesReady = true;
}

Handle<GameObject> AssetBundleManager::GetPlayerCar(const std::string& carPath) {
    return Cached(carsBundle, playerCarsPath, carPath);
}

Handle<GameObject> AssetBundleManager::GetEnvironments(const std::string& envPath, bool drag) {
    return drag ? GetDragEnvs(envPath) : Cached(environmentsBundle, driftEnvironmentPath, envPath);
}

Handle<GameObject> AssetBundleManager::GetDragEnvs(const std::string& path) {
    LoadDragEnvironment();
    return Cached(dragEnv, dragEnvironmentPath, path);
}

Handle<GameObject> AssetBundleManager::GetFerrari() const {
    return Lookup(ferrariBundle, formulaBundle, formulaCar);
}

void AssetBundleManager::LoadDragEnvironment() {
    // While the pointer is empty, each call tries to open the bundle again.
    if (!dragEnv) dragEnv = engine::Bundle::Open(dragEnvironmentPath);
}

Handle<GameObject> AssetBundleManager::Cached(const Bundle& bundle, const std::string& bundleName,
                                              const std::string& path) {
    const auto cached = std::ranges::find(loadedAssets, path, &LoadedAssets::key);
    if (cached != loadedAssets.end()) return cached->go;

    const Handle<GameObject> found = Lookup(bundle, bundleName, path);
    // A failed lookup is not remembered, so a car asked for before its bundle is open can still be
    // found later.
    if (found) loadedAssets.push_back({path, found});
    return found;
}

Handle<GameObject> AssetBundleManager::Lookup(const Bundle& bundle, const std::string& bundleName,
                                              const std::string& path) const {
    const Handle<GameObject> found = bundle ? bundle->Load(path) : nullptr;
    if (!found) {
        // With an open bundle the message reads, for example: The bundle "playercars" has no "x".
        const char* problem = bundle ? "has no" : "is not open, so there is no";
        Log::Error(fmt::format(R"(The bundle "{}" {} "{}")", bundleName, problem, path));
    }
    return found;
}

}  // namespace tarnline
