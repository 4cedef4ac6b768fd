// The ways in which a tuning shows on a car. Only content names them.

#include "engine/render/MeshRenderer.h"
#include "game/economy/tuningscreen/QuestDefinerBase.h"
#include "game/garage/customization/car/MaterialCloner.h"
#include "game/garage/customization/car/WheelController.h"

namespace tarnline {
namespace {

/// Empty for a car that has none of its own.
Handle<Material> CarPaint() {
    return MaterialCloner::Instance ? MaterialCloner::Instance->GetBodyMaterial() : nullptr;
}

struct QuestForGO {
    void Describe(Fields& fields) { fields("questID", questID)("isObjectActive", isObjectActive)("objects", objects); }

    void Apply(bool switchedOn) const {
        for (const auto& object : objects) object->SetActive(isObjectActive == switchedOn);
    }

    int questID = 0;
    /// What becomes of the objects with the tuning.
    bool isObjectActive = true;
    std::vector<Handle<GameObject>> objects;
};

/// `PAINT` stands for the car's own paint, and `WHEEL` for the renderers of the wheels that are mounted.
struct MaterialQuest {
    void Describe(Fields& fields) {
        fields("questID", questID)("CustomizationType", type);
        fields("targetMeshRenderers", targetMeshRenderers)("targetMaterial", targetMaterial)("toggle", toggle);
    }

    void Apply(bool /*switchedOn*/) {
        if (type == CustomizationType::PAINT) targetMaterial = CarPaint();
        if (type == CustomizationType::WHEEL && WheelController::Instace) {
            targetMeshRenderers = WheelController::Instace->GetWheelRenderers();
        }
        for (const auto& renderer : targetMeshRenderers) {
            if (!renderer) return;
            renderer->SetSharedMaterial(targetMaterial);
        }
    }

    int questID = 0;
    CustomizationType type = CustomizationType::NONE;
    std::vector<Handle<MeshRenderer>> targetMeshRenderers;
    Handle<Material> targetMaterial;
    /// The templates mark a material that a switch may take off; the switch sends the definers its own ids.
    bool toggle = false;
};

/// With `PAINT`, the first material is the car's own paint.
struct MaterialArrayQuest {
    void Describe(Fields& fields) {
        fields("questID", questID)("CustomizationType", type)("targetMeshRenderer", targetMeshRenderer);
        fields("targetMaterials", targetMaterials)("materialIds", materialIds);
    }

    void Apply(bool /*switchedOn*/) {
        if (type == CustomizationType::PAINT && !targetMaterials.empty()) targetMaterials.front() = CarPaint();
        if (!targetMeshRenderer) return;
        for (size_t i = 0; i < std::min(materialIds.size(), targetMaterials.size()); ++i) {
            const int slot = materialIds[i];
            if (slot < 0 || slot >= targetMeshRenderer->SlotCount()) continue;
            targetMeshRenderer->SetSharedMaterial(targetMaterials[i], slot);
        }
    }

    int questID = 0;
    CustomizationType type = CustomizationType::NONE;
    Handle<MeshRenderer> targetMeshRenderer;
    std::vector<Handle<Material>> targetMaterials;
    /// The slot for each material.
    std::vector<int> materialIds;
};

/// A definer with a list of entries, of which a purchase or a switch applies all that have its id.
template <class Entry>
class ListDefiner : public QuestDefinerBase {
public:
    void Describe(Fields& fields) override { fields("quests", quests); }

protected:
    void QuestClaimed(int questID) override {
        QuestDefinerBase::QuestClaimed(questID);
        ReverseQuest(questID, true);
    }

    void ReverseQuest(int id, bool toggleValue) override {
        for (Entry& entry : quests) {
            if (entry.questID == id) entry.Apply(toggleValue);
        }
    }

    /// Null unless the tuning is completed.
    Entry* FirstCompleted(int questID) {
        const auto found = std::ranges::find(quests, questID, &Entry::questID);
        return found != quests.end() && IsCompleted(questID) ? &*found : nullptr;
    }

private:
    std::vector<Entry> quests;
};

/// Parts that come or go. A switch's on-id and off-id are the same.
class QD_SceneObjects : public ListDefiner<QuestForGO> {
    // Every part listed under a completed tuning shows, not only the first: a tuning may fit two, and its switch
    // turns them all.
    void CheckQuestComplete(int questID) override {
        if (FirstCompleted(questID)) QuestClaimed(questID);
    }
};

/// Parts that change their material, and may start rusty. A switch's off-id names the entry that changes them back.
class QD_MaterialChange : public ListDefiner<MaterialQuest> {
public:
    void Describe(Fields& fields) override {
        ListDefiner::Describe(fields);
        fields("rustyMaterial", rustyMaterial)("rustyMeshes", rustyMeshes);
    }

private:
    void Awake() override {
        for (const auto& renderer : rustyMeshes) renderer->SetSharedMaterial(rustyMaterial);
        ListDefiner::Awake();
    }

    void CheckQuestComplete(int questID) override {
        if (MaterialQuest* entry = FirstCompleted(questID)) entry->Apply(true);
    }

    Handle<Material> rustyMaterial;
    std::vector<Handle<MeshRenderer>> rustyMeshes;
};

/// Several slots of one renderer. It takes the tuning screen's word for it.
class QD_MaterialArrayChanger : public ListDefiner<MaterialArrayQuest> {
    void CheckQuestComplete(int questID) override { ReverseQuest(questID, true); }
};

/// One tuning cleans the body and the windows, and another paints a sponsor's livery on.
class MaterialChanger : public QuestDefinerBase {
public:
    void Describe(Fields& fields) override {
        fields("_meshRenderer", _meshRenderer)("windowMeshes", windowMeshes);
        fields("clearMatID", clearMatID)("clearMaterial", clearMaterial)("windowClear", windowClear);
        fields("sponsorshipID", sponsorshipID)("sponsorship", sponsorship);
    }

private:
    void QuestClaimed(int questID) override {
        QuestDefinerBase::QuestClaimed(questID);
        ChangeMaterial(questID);
    }

    void CheckQuestComplete(int) override {
        for (const int id : {clearMatID, sponsorshipID}) {
            if (IsCompleted(id)) ChangeMaterial(id);
        }
    }

    void ReverseQuest(int, bool) override {}

    void ChangeMaterial(int id) {
        if (id == clearMatID) {
            for (const auto& renderer : _meshRenderer) renderer->OwnMaterial()->CopyFrom(*clearMaterial);
            for (const auto& window : windowMeshes) window->SetSharedMaterial(windowClear);
        } else if (id == sponsorshipID) {
            for (const auto& renderer : _meshRenderer) renderer->SetSharedMaterial(sponsorship);
        }
    }

    std::vector<Handle<MeshRenderer>> _meshRenderer;
    std::vector<Handle<MeshRenderer>> windowMeshes;
    Handle<Material> clearMaterial;
    Handle<Material> windowClear;
    Handle<Material> sponsorship;
    int clearMatID = -1;
    int sponsorshipID = -1;
};

/// For a car whose tunings change nothing that can be seen.
class QuestDefinerForGameplay : public QuestDefinerBase {
    void QuestClaimed(int) override {}
    void CheckQuestComplete(int) override {}
    void ReverseQuest(int, bool) override {}
};

}  // namespace

CONTENT_TYPE(QD_SceneObjects);
CONTENT_TYPE(QD_MaterialChange);
CONTENT_TYPE(QD_MaterialArrayChanger);
CONTENT_TYPE(MaterialChanger);
CONTENT_TYPE(QuestDefinerForGameplay);

}  // namespace tarnline
