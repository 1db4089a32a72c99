/*
 * Runs the two box commands and turns their refusal codes into message texts. runBoxCommand picks
 * makeBox or connectBoxes from the menu id and runs it on the grid, handing over the undo store.
 * When cells changed, it marks the table modified and clears the box selection; then it shows any
 * refusal under the programmer title. It answers false for an unknown id or when no table is open,
 * so the caller treats the command as not handled.
 */
#include "app/box_commands.h"

#include "app/editor_state.h"
#include "document/box_selection.h"
#include "document/connect_boxes.h"
#include "document/make_box.h"
#include "i18n/box_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

#include <optional>
#include <string>

namespace {

// None gives no message; an enum value outside the listed cases also falls through to nullopt.
std::optional<BoxText> makeBoxText(MakeBoxRefusal refusal)
{
    switch (refusal) {
    case MakeBoxRefusal::NoRectangle:
        return BoxText::NoRectangle;
    case MakeBoxRefusal::CrossesBox:
        return BoxText::CrossesBox;
    case MakeBoxRefusal::DifferentSizes:
        return BoxText::DifferentSizes;
    case MakeBoxRefusal::CancelledCell:
        return BoxText::CancelledCell;
    case MakeBoxRefusal::CrossesLine:
        return BoxText::CrossesLine;
    case MakeBoxRefusal::None:
        break;
    }
    return std::nullopt;
}

std::optional<BoxText> connectText(ConnectRefusal refusal)
{
    switch (refusal) {
    case ConnectRefusal::TooFewBoxes:
        return BoxText::TooFewBoxes;
    case ConnectRefusal::NoRoom:
        return BoxText::NoRoom;
    case ConnectRefusal::Blocked:
        return BoxText::Blocked;
    case ConnectRefusal::None:
        break;
    }
    return std::nullopt;
}

} // namespace

bool runBoxCommand(EditorState& state, MessageService& messages, int commandId)
{
    // The menu greys both while no table is open; a shortcut must not reach an empty grid.
    if (!state.tableOpen)
        return false;
    // The change and the refusal are kept separately, so an outcome that both changed cells and
    // carries a refusal marks the table modified and still shows the message.
    bool changed = false;
    std::optional<BoxText> refusal;
    if (commandId == MakeBoxItem) {
        const MakeBoxOutcome outcome = makeBox(state.editing, *state.grid, state.undo);
        changed = outcome.cellsChanged;
        refusal = makeBoxText(outcome.refusal);
    } else if (commandId == ConnectBoxesItem) {
        const ConnectOutcome outcome = connectBoxes(state.editing, *state.grid, state.undo,
                                                    chosenBoxes(*state.grid, state.boxSelection));
        changed = outcome.cellsChanged;
        refusal = connectText(outcome.refusal);
    } else {
        return false;
    }
    if (changed) {
        state.modified = true;
        // The boxes chosen for Connect boxes are dropped after any change, so the next connect
        // starts from a fresh choice rather than from boxes picked before the table changed.
        state.boxSelection = {};
    }
    if (refusal)
        messages.showMessage(boxMessage(*refusal),
                             std::string(catalogText(CatalogTable::ProgrammerTitle)),
                             MessageButtons::Ok);
    // True even after a refusal, so the caller repaints whichever command ran.
    return true;
}
