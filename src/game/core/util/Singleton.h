#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The component that woke last is the instance.
template <class T>
class Singleton : public Component {
public:
    static inline Handle<T> Instance;

protected:
    virtual void AwakeEx() {}
    virtual void OnDestroyEx() {}

private:
    void Awake() final {
        Instance = static_cast<T*>(this);
        AwakeEx();
    }
    void OnDestroy() final { OnDestroyEx(); }
};

}  // namespace tarnline
