// Components that rearrange the interface for the groups of its own test.

#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// `uiAB` returns nothing but `DEF`, so this holds only for lists that name `DEF`. An empty list
// matches no group.
bool HoldsCurrentGroup(const std::vector<UIABType>& groups) {
    return std::ranges::count(groups, GeneralSettings::Instance()->uiAB()) > 0;
}

}  // namespace

/// Adds a screen to those that a sliding area follows, or takes it away.
class ABDAreaModule : public Component {
public:
    void Describe(Fields& fields) override {
        fields("dAreaToBeProcessed", dAreaToBeProcessed)("processABs", processABs);
        fields("toAdded", toAdded)("contain", contain);
    }

private:
    // Edits the area's own list once, at the start. The change stays there, as nothing here takes
    // it back.
    void Start() override {
        if (!HoldsCurrentGroup(processABs)) return;
        std::vector<UIScreenType>& screens = dAreaToBeProcessed->activeScreens;
        if (contain) {
            // The count keeps a screen that is listed already from being entered twice. The
            // removal below takes out every copy.
            if (std::ranges::count(screens, toAdded) == 0) screens.push_back(toAdded);
        } else if (std::erase(screens, toAdded) > 0 && UIEventManager::instance->GetCurrentScreen() == toAdded) {
            // Needed only when the screen now showing is the one just removed. The `&&` asks for
            // the current screen only after something has really been erased.
            dAreaToBeProcessed->Initialize();
        }
    }

    Handle<UIDynamicArea> dAreaToBeProcessed;
    std::vector<UIABType> processABs;
    UIScreenType toAdded{};
    // Sets the direction: true adds `toAdded`, false removes it.
    bool contain = false;
};

// Holds the settings and leaves acting on them to the derived class. It is a template because the
// interface test and the tuning test name their groups with different enums.
template <class Group>
class ObjectSwitch : public Component {
public:
    void Describe(Fields& fields) override {
        fields("abs", abs)("objectToBeActivated", objectToBeActivated)("objectToBeDeactivated", objectToBeDeactivated);
    }

protected:
    std::vector<Group> abs;
    std::vector<Handle<GameObject>> objectToBeActivated;
    std::vector<Handle<GameObject>> objectToBeDeactivated;
};

/// Switches some objects on and others off.
class ABObjectModule : public ObjectSwitch<UIABType> {
    // Runs at each enabling, so the switch is applied again if other code has changed the objects
    // meanwhile. Disabling the component does not undo it.
    void OnEnable() override {
        if (!HoldsCurrentGroup(abs)) return;
        for (const Handle<GameObject>& object : objectToBeActivated) object->SetActive(true);
        // Comes second, so an object that stands in both lists ends up off.
        for (const Handle<GameObject>& object : objectToBeDeactivated) object->SetActive(false);
    }
};

// The tuning test is over. Its two components only keep their settings, and change nothing.

class TuningABObjectModule : public ObjectSwitch<TuningABType> {};

class ABEnvChangerModule : public Component {
public:
    void Describe(Fields& fields) override {
        fields("defaultEnvObject", defaultEnvObject)("toggleEnvObject", toggleEnvObject)("actionAB", actionAB);
        fields("defaultQuestID", defaultQuestID)("actionQuestID", actionQuestID);
    }

private:
    void OnEnable() override {
        Listen(EventManager::OnQuestCompleted, [] {});
        Listen(EventManager::OnQuestDataLoaded, [] {});
        Listen(EventManager::OnReverseQuest, [] {});
    }

    Handle<GameObject> defaultEnvObject;
    Handle<GameObject> toggleEnvObject;
    TuningABType actionAB = TuningABType::DEF;
    int defaultQuestID = 0;
    int actionQuestID = 0;
};

CONTENT_TYPE(ABDAreaModule);
CONTENT_TYPE(ABObjectModule);
CONTENT_TYPE(TuningABObjectModule);
CONTENT_TYPE(ABEnvChangerModule);

}  // namespace tarnline
