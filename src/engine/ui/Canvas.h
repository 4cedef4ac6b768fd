#pragma once

#include "engine/render/FlatSource.h"
#include "engine/ui/Element.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// The root of a tree of rectangles. On the screen it covers all of it, and the world position of everything below is
/// in pixels. In the world it stays where it is put, is read looking along its z, and takes no touches.
class Canvas : public Element, ScreenFlat, WorldFlat {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { FitToScreen(); }

    /// Pixels per interface unit.
    float ScaleFactor() const { return transform->WorldScale().x; }
    void FitToScreen();

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is drawn later and touched first.
    int sortOrder = 0;
    /// In the world: drawn turned as the camera is.
    bool faceCamera = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    int DrawOrder() const override { return sortOrder; }
    void Draw(FlatBatch& batch) override;
    Placement Place() override;
    void Draw(FlatBatch& batch, const View& view) override;
};

/// Scales the canvas of its object until that is as wide as the reference resolution.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { Apply(); }

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// All sizes below follow at once.
    void SetReferenceResolution(Vec2 resolution);
    /// The canvas's width in units on a screen of that size.
    float WidthOn(Vec2 screen) const;

private:
    void Awake() override { Apply(); }
    void Apply();

    Vec2 referenceResolution{800, 1733};
    /// On a squat screen the canvas grows wider than the reference, to stay this high.
    float minHeight = 0;
};

}  // namespace engine
