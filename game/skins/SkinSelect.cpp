/*
 * Connects the previous, next and choose buttons to one SkinList at a time. Show stores the list
 * and subscribes, each handler changes the list and then refreshes the choose button, and Hide
 * undoes all of it. A preview becomes lasting only through the choose button's Clicked signal.
 * Show must be paired with Hide before another list can be shown.
 */
#include "game/skins/SkinSelect.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinList.h"

namespace vg {

void SkinSelect::Setup(Parts parts) {
    if (!parts.previousButton || !parts.nextButton || !parts.skinChooseButton)
        throw NullReferenceException("skinSelect");
    _previousButton = Ref<Button>(parts.previousButton);
    _nextButton = Ref<Button>(parts.nextButton);
    _skinChooseButton = Ref<SkinChooseButton>(parts.skinChooseButton);
}

void SkinSelect::Show(SkinList& skinList) {
    // Switching lists without Hide would leave the old one showing a preview nobody chose.
    if (_currentSkinList)
        throw InvalidOperationException("Already showing");
    if (!_previousButton || !_nextButton || !_skinChooseButton)
        throw InvalidOperationException("Need initialize");
    _currentSkinList = Ref<SkinList>(&skinList);
    // Each acts on the list current when it runs: a late reward chooses for that list.
    _nextListener = _nextButton->OnClick().Listen([this] {
        if (_currentSkinList) {
            _currentSkinList->Next();
            Refresh();
        }
    });
    _previousListener = _previousButton->OnClick().Listen([this] {
        if (_currentSkinList) {
            _currentSkinList->Previous();
            Refresh();
        }
    });
    _chooseListener = _skinChooseButton->Clicked().Scoped([this] {
        if (_currentSkinList) {
            _currentSkinList->ChoseCurrentSkin();
            Refresh();
        }
    });
    _nextButton->gameObject().SetActive(true);
    _previousButton->gameObject().SetActive(true);
    // Draws the choose button for the new list, which also makes it visible again after Hide.
    Refresh();
}

void SkinSelect::Hide() {
    // Must run before the reference is cleared. A skin chosen meanwhile is already the chosen one
    // and stays on.
    if (_currentSkinList)
        _currentSkinList->EnableChosenSkin();
    _currentSkinList = Ref<SkinList>();
    // From here a late reward finds no listener, so it chooses nothing unless a list is shown
    // again by then.
    Unwire();
    if (_nextButton)
        _nextButton->gameObject().SetActive(false);
    if (_previousButton)
        _previousButton->gameObject().SetActive(false);
    if (_skinChooseButton)
        _skinChooseButton->Hide();
}

// The button reads as chosen only while the previewed skin is the chosen one, so this follows
// every index change made here.
void SkinSelect::Refresh() {
    if (_currentSkinList && _skinChooseButton)
        _skinChooseButton->Render(_currentSkinList->CurrentSkinChosen());
}

void SkinSelect::Unwire() {
    _nextListener.Reset();
    _previousListener.Reset();
    _chooseListener.Reset();
}

void SkinSelect::OnDestroy() {
    Unwire();
}

}  // namespace vg
