/*
 * Checks an event's list of handlers with small components that write their name and the raised
 * value into one shared string. Raise returns that string and empties it, so each comparison sees
 * the calls since the last one. Handlers join through Add, or through Listen, which ties them to
 * the component's enabled state.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class Events : public EngineTest {
protected:
    struct Ear : Component {
        void Hear(int value) { *heard += fmt::format("{}{} ", Name(), value); }
        void Nod() { *heard += Name() + "! "; }
        std::string* heard = nullptr;
    };

    Handle<Ear> NewEar(const std::string& name) {
        const auto ear = Spawn<Ear>(name);
        ear->heard = &heard;
        return ear;
    }
    std::string Raise(int value) {
        event(value);
        return std::exchange(heard, {});
    }

    Event<int> event;
    std::string heard;
};

TEST_F(Events, RemovingTakesTheNewestRegistrationOfThatMethodAndObject) {
    const auto a = NewEar("a");
    const auto b = NewEar("b");
    // The first object is registered twice, and removal takes its later entry: "a1 b1 a1" becomes
    // "a2 b2". Removing Nod for b, which was never added, changes nothing.
    for (const auto& ear : {a, b, a}) event.Add(ear.Get(), &Ear::Hear);
    event.Add(a.Get(), &Ear::Nod);
    EXPECT_EQ(Raise(1), "a1 b1 a1 a! ");

    event.Remove(a.Get(), &Ear::Hear);
    event.Remove(b.Get(), &Ear::Nod);
    EXPECT_EQ(Raise(2), "a2 b2 a! ");
}

TEST_F(Events, ARaiseWalksTheListAsItStoodButNeverCallsTheDestroyed) {
    const auto first = NewEar("first");
    const auto removed = NewEar("removed");
    const auto destroyed = NewEar("destroyed");
    const auto added = NewEar("added");
    first->Listen(event, [&](int value) {
        // Keeps the nested raise below from starting another one.
        if (value != 1) return;
        removed->SetEnabled(false);
        Destroy(destroyed->gameObject);
        // Enough additions to make the list grow while it is being walked.
        for (int i = 0; i < 50; ++i) added->Listen(event, [] {});
        added->Listen(event, &Ear::Hear);
        // The nested raise sees the changed list, so "added2" is written before the outer raise
        // goes on to "removed1", which is still on its older list.
        event(2);
    });
    removed->Listen(event, &Ear::Hear);
    event.Add(destroyed.Get(), &Ear::Hear);

    EXPECT_EQ(Raise(1), "added2 removed1 ");
    EXPECT_EQ(Raise(3), "added3 ");
}

TEST_F(Events, AHandlerThatThrowsEndsTheRaiseAndLeavesTheListWhole) {
    const auto ear = NewEar("a");
    ear->Listen(event, [](int value) {
        if (value == 1) throw std::runtime_error("broken");
    });
    ear->Listen(event, &Ear::Hear);
    EXPECT_THROW(event(1), std::runtime_error);
    EXPECT_EQ(Raise(2), "a2 ");
}

TEST_F(Events, AListenerMayOutliveTheEvent) {
    const auto ear = NewEar("a");
    auto shortLived = std::make_unique<Event<>>();
    ear->Listen(*shortLived, &Ear::Nod);
    ear->Listen(event, &Ear::Nod);
    shortLived.reset();
    // Deactivation drops both registrations, and the one for the event that is already gone must
    // do no harm.
    ear->gameObject->SetActive(false);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace engine
