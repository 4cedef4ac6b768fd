#pragma once

#include "game/Prelude.h"
#include "game/economy/wallet/CurrencyType.h"
#include "game/garage/customization/CardType.h"
#include "game/race/car/Axis.h"

namespace tarnline {

struct ExtensionMethods {
    static void ResetTransform(Handle<Transform> transform);
    static void LerpPos(Handle<Transform> transform, Vec3 target, float fraction);
    /// A negative step moves away.
    static void MoveTowards(Handle<Transform> transform, Vec3 target, float maxDistanceDelta);
    /// Rebuilds the layout at and below the rectangle at once.
    static void LayoutArranger(Handle<Transform> transform);

    static bool IsRange(float t, float minValue, float maxValue) { return minValue <= t && t <= maxValue; }
    /// Takes an angle above 180 as negative before it clamps.
    static float ClampedAngle(float v, float minAngle, float maxAngle);
    /// Zero for a value that is no axis.
    static Vec3 GetAxisVector(Axis axis);

    static int GetLastID(const auto& list) { return static_cast<int>(list.size()) - 1; }
    static CardType GetNextCard(CardType current) { return static_cast<CardType>(static_cast<int>(current) + 1); }
    static bool HasCard(CurrencyType c) { return c != CurrencyType::MONEY && c != CurrencyType::GOLD; }

    template <class T>
    static Handle<T> AddComponentIfMissing(Handle<GameObject> object) {
        const Handle<T> present = object->GetComponent<T>();
        return present ? present : object->AddComponent<T>();
    }
    template <class T>
    static Handle<T> AddComponentIfMissing(Handle<Component> component) {
        return AddComponentIfMissing<T>(component->gameObject);
    }
};

struct UIExtension {
    /// Opaque and touchable, or neither.
    static void SetActive(Handle<CanvasGroup> group, bool active);
};

}  // namespace tarnline
