/*
 * Checks small animated widgets, each in a scene of its own: idle loops, a label that slides and
 * fades, and level notices. The tests start an animation, step a number of frames and compare
 * scale, alpha or text with the values expected by then, so they depend on how many frames each
 * animation takes.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/screens/widgets/NotifierIdleAnimation.h"
#include "game/screens/widgets/UILevelNotifier.h"
#include "game/screens/widgets/UITextEffects.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class Widgets : public engine::EngineTest {
protected:
    /// The least and the most of an object's scale over that time.
    std::pair<float, float> ScaleRange(const std::string& name, float seconds) {
        // The first frame replaces both bounds. Each sample is taken after a step, so the scale
        // before the call doesn't count.
        std::pair range{engine::infinity, 0.0f};
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            Step();
            const float scale = GameObject::Find(name)->transform->LocalScale().x;
            range = {std::min(range.first, scale), std::max(range.second, scale)};
        }
        return range;
    }
};

TEST_F(Widgets, LoopsThatPlayByThemselvesOutliveAChangeOfScene) {
    OpenScene(R"(
- {name: Wiggle, rect: {}, components: {NotifierIdleAnimation: {playOnEnable: true}}}
- {name: Breath, rect: {}, components: {ScaleAnimation: }})");
    Step(80);
    // Ends the running loops as a scene change would, so the scene event that follows has to start
    // both again. The four seconds measured must hold a whole swing from 1 to 1.1.
    tween::KillAll();
    EventManager::OnSceneLoadedUnique(Scenes::DRAG);
    for (const char* name : {"Wiggle", "Breath"}) {
        const auto [least, most] = ScaleRange(name, 4);
        EXPECT_NEAR(least, 1, 0.01) << name;
        EXPECT_NEAR(most, 1.1, 0.01) << name;
    }
}

TEST_F(Widgets, ASlidingLabelStartsItsFadeByWhereItIsGoing) {
    OpenScene("- {name: Label, rect: {}, components: {Text: , CanvasGroup: , UITextEffects: }}");
    const auto label = Named<UITextEffects>("Label");
    label->Initialize();
    // A fade to 1 starts at 0.4, one to 0.6 starts at 0 and one to 0 starts at 1, whatever alpha
    // the last turn left.
    for (const auto& [fade, start] : {std::pair{1.0f, 0.4f}, {0.6f, 0.0f}, {0.0f, 1.0f}}) {
        label->PlaceText({});
        label->AnimatePos({100, 0}, 0.1f, Ease::Linear, fade);
        EXPECT_EQ(Named<CanvasGroup>("Label")->alpha, start);
        Step(10);
        EXPECT_EQ(Named<CanvasGroup>("Label")->alpha, fade);
    }
}

TEST_F(Widgets, ANoticeShowsItsSignAndIsUsedAgain) {
    OpenScene(R"(
- name: Notices
  rect: {}
  components: {UILevelNotifierManager: {prefab: ./Notice}}
  children:
    - name: Notice
      active: false
      components: {UILevelNotifier: {notifierText: ./Gain, notifierTextNegative: ./Loss}}
      children: [{name: Gain, components: {Text: }}, {name: Loss, components: {Text: }}])");
    const auto notices = Named<UILevelNotifierManager>("Notices");
    for (const auto& [level, text] : {std::pair{3, "+3"}, {-5, "-5"}}) {
        notices->IncreaseLevel(level);
        // The search passes over inactive objects, so it finds the one label that is showing.
        EXPECT_EQ(FindObjectOfType<Text>()->GetText(), text);
        Step(65);
        EXPECT_FALSE(FindObjectOfType<Text>());
    }
    // The inactive prefab and a single copy: the second notice took the copy of the first, or
    // there would be three.
    EXPECT_EQ(notices->transform->ChildCount(), 2);
}

}  // namespace
}  // namespace tarnline
