#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The component that woke first is the instance. Asking before that finds one, or makes one, for the rest of the run.
template <class T>
class SceneSingleton : public Component {
public:
    static Handle<T> Instance() {
        if (_instance) return _instance;
        _instance = FindObjectOfType<T>();
        if (!_instance) _instance = GameObject::Create(std::string(engine::TypeName(typeid(T))))->AddComponent<T>();
        _instance->gameObject->SurviveSceneChanges();
        return _instance;
    }

protected:
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

private:
    static inline Handle<T> _instance;
};

}  // namespace tarnline
