/*
 * Shows the guide's bubble and types her line into it over time. The static events bring text,
 * show and hide requests to the enabled component. SetDialogText stores the line and starts a
 * tween, whose every tick asks TypedPart how much to display. Show leaves the text alone, so text
 * may be set before or after it, but Hide wipes the text and stops the typing.
 */
#include "game/screens/guide/JessicaDialogScreen.h"

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {
namespace {

constexpr float typingSeconds = 1;
constexpr float typingDelay = 0.3f;

/// Past the letter at `at`, and any tags before it.
size_t AfterLetter(std::string_view text, size_t at) {
    while (at < text.size() && text[at] == '<' && text.find('>', at) != std::string_view::npos) {
        at = text.find('>', at) + 1;
    }
    // UTF-8 continuation bytes look like 10xxxxxx, so a two-byte letter is passed in one go.
    const auto continuesLetter = [&](size_t i) { return (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80; };
    do ++at;
    while (at < text.size() && continuesLetter(at));
    return at;
}

}  // namespace

std::string_view TypedPart(std::string_view text, float share) {
    int letters = 0;
    // Tags at the very end count as one more letter, and `at` then lands one past the size; substr
    // clamps that.
    for (size_t at = 0; at < text.size(); at = AfterLetter(text, at)) ++letters;
    size_t end = 0;
    // Rounds down: a share of 0.5 of 5 letters gives 2.
    for (int left = static_cast<int>(share * static_cast<float>(letters)); left > 0; --left)
        end = AfterLetter(text, end);
    return text.substr(0, end);
}

CONTENT_TYPE(JessicaDialogScreen);

void JessicaDialogScreen::Describe(Fields& fields) {
    fields("dialogImage", dialogImage)("dialogText", dialogText)("dialogSpriteB", dialogSpriteB);
}

void JessicaDialogScreen::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    _dynamicArea = GetComponent<UIDynamicArea>();
    dialogImage->sprite = dialogSpriteB;
}

void JessicaDialogScreen::OnEnable() {
    Listen(TriggerDialogScreenSetTextEvent, &JessicaDialogScreen::SetDialogText);
    Listen(ShowDialogScreenEvent, &JessicaDialogScreen::Show);
    Listen(HideDialogScreenEvent, &JessicaDialogScreen::Hide);
}

void JessicaDialogScreen::Show() {
    if (std::exchange(isShowing, true)) return;
    canvasGroup->SetShown(true);
    _dynamicArea->Show();
}

void JessicaDialogScreen::Hide() {
    canvasGroup->SetShown(false);
    _dynamicArea->Hide();
    isShowing = false;
    ClearText();
}

void JessicaDialogScreen::SetDialogText(std::string_view text) {
    line = text.empty() ? "String is null or empty or whitespace. Please check the string." : text;
    if (text.empty()) Log::Error(line);
    ClearText();
    // Reads the stored `line`, since the caller's view may be gone by the time the tween runs.
    tween::Value(dialogText, 0.0f, 1, typingSeconds, [self = Handle(this)](float share) {
        if (self) self->dialogText->SetText(TypedPart(self->line, share));
    }).SetDelay(typingDelay);
}

void JessicaDialogScreen::ClearText() {
    // Without this, an earlier line's tween would go on writing over the new one.
    tween::Kill(dialogText);
    dialogText->SetText("");
}

}  // namespace tarnline
