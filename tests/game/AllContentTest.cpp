#include "engine/assets/Bundle.h"
#include "engine/assets/Files.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Reads every file of content, so that a slip in one that no journey reaches is found too.
class AllContent : public EngineTest {
protected:
    AllContent() : EngineTest(Files::BesideProgram()) {}

    template <class Load>
    static void LoadEach(const std::string& folder, std::string_view ending, const Load& load) {
        const std::vector<std::string> paths = Service<Files>().List(folder, ending);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            try {
                load(path);
            } catch (const ContentError& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
};

TEST_F(AllContent, Loads) {
    LoadEach("content/materials", ".yaml", [](const std::string& path) { Resources::Load<Material>(path); });
    LoadEach("content/resources", ".yaml", [](const std::string& path) { Resources::Load<Asset>(path); });
    LoadEach("content/scenes", ".yaml", [](const std::string& path) { BuildScene(path); });
    LoadEach("bundles", "", [](const std::string& name) {
        const auto bundle = Bundle::Open(name);
        ASSERT_TRUE(bundle) << name;
        for (const std::string& templateName : bundle->TemplateNames()) bundle->Load(templateName);
    });

    // A prefab that is part of something else has been read with it, and may refer to what is around it there.
    LoadEach("content/prefabs", ".yaml", [](const std::string& path) {
        if (!Service<Files>().IsParsed(PrefabFile(path))) Resources::LoadPrefab(path);
    });
}

}  // namespace
}  // namespace engine
