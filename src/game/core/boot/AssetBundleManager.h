#pragma once

#include "game/Prelude.h"

namespace engine {
class Bundle;
}

namespace tarnline {

struct LoadedAssets {
    std::string key;
    Handle<GameObject> go;
};

/// Opens the bundles of cars and environments, and hands out their templates. A lookup that fails is logged, and
/// gives an empty handle. The cache knows a template by its name alone, so names are unique across bundles.
class AssetBundleManager : public Component {
public:
    static inline Handle<AssetBundleManager> Instance;
    /// Raised once, just before `assetBundlesReady` is set.
    static inline Event<> OnAssetBundlesLoaded;
    static void AssetBundlesLoaded() { OnAssetBundlesLoaded(); }

    void Describe(Fields& fields) override;

    Handle<GameObject> GetPlayerCar(const std::string& carPath);
    Handle<GameObject> GetEnvironments(const std::string& envPath, bool drag);
    Handle<GameObject> GetDragEnvs(const std::string& path);
    /// The rewarded formula car.
    Handle<GameObject> GetFerrari() const;
    /// Opens the race environments' bundle, which otherwise waits for the first race.
    void LoadDragEnvironment();

    /// The garage's two bundles have been tried. One that failed is in the log.
    bool assetBundlesReady = false;

private:
    using Bundle = std::shared_ptr<engine::Bundle>;

    void Awake() override;
    Routine OpenBundles();
    Handle<GameObject> Cached(const Bundle& bundle, const std::string& bundleName, const std::string& path);
    Handle<GameObject> Lookup(const Bundle& bundle, const std::string& bundleName, const std::string& path) const;

    std::vector<LoadedAssets> loadedAssets;
    std::string playerCarsPath = "playercars";
    std::string driftEnvironmentPath = "driftenvironments";
    std::string dragEnvironmentPath = "dragenvironments";
    Bundle carsBundle;
    Bundle environmentsBundle;
    Bundle dragEnv;
    Bundle ferrariBundle;
};

}  // namespace tarnline
