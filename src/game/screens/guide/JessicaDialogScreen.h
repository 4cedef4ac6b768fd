#pragma once

#include "game/Prelude.h"

namespace tarnline {

class UIDynamicArea;

/// The start of `text`, up to that share of its letters. It ends inside neither a tag nor a letter.
std::string_view TypedPart(std::string_view text, float share);

/// The guide and her speech bubble.
class JessicaDialogScreen : public Component {
public:
    static inline Event<std::string_view> TriggerDialogScreenSetTextEvent;
    static inline Event<> ShowDialogScreenEvent;
    static inline Event<> HideDialogScreenEvent;
    static void OnTriggerDialogScreenSetText(std::string_view text) { TriggerDialogScreenSetTextEvent(text); }
    static void OnShowDialogScreen() { ShowDialogScreenEvent(); }
    static void OnHideDialogScreen() { HideDialogScreenEvent(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;

    void Show();
    void Hide();
    void SetDialogText(std::string_view text);
    void ClearText();

    Handle<Image> dialogImage;
    Handle<Text> dialogText;
    Handle<Sprite> dialogSpriteB;

    Handle<CanvasGroup> canvasGroup;
    Handle<UIDynamicArea> _dynamicArea;
    /// What is being typed.
    std::string line;
    bool isShowing = false;
};

}  // namespace tarnline
