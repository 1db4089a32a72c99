#pragma once

#include "document/colour.h"
#include "document/text_props_state.h"

#include <QDialog>

#include <array>

class MessageService;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTextEdit;
class RasterView;

// Runs the text properties dialog on state until Accept or Cancel; the main window keeps
// working meanwhile. True when it ended with a successful Accept (state.accepted is then 1
// and state.current, state.text and the other fields hold what the cell should take).
// The two swatches apply capturedColour as it is at the click, so that a colour caught on
// the canvas or in the favourite colours while the dialog is open can be used at once;
// customColours are the colour chooser's, shared with the favourite colours dialog.
bool textPropertiesDialog(TextPropsState& state, std::array<Colour, 16>& customColours,
                          const Colour& capturedColour, MessageService& messages);

// The dialog itself, built and initialised from state; textPropertiesDialog runs it.
class TextPropsDialog : public QDialog {
  public:
    TextPropsDialog(TextPropsState& state, std::array<Colour, 16>& customColours,
                    const Colour& capturedColour, MessageService& messages);

    void accept() override;
    void reject() override;

  private:
    void buildControls();
    void initialise();
    void connectControls();
    void redrawPreview();
    void redrawSwatches();
    void chooseColour(Colour StyleSet::*field);
    void takeCapturedColour(Colour StyleSet::*field);
    void setNumberFormatsEnabled(bool enabled);

    TextPropsState& state_;
    std::array<Colour, 16>& customColours_;
    const Colour& capturedColour_;
    MessageService& messages_;

    QComboBox* fontList_ = nullptr;
    QComboBox* sizeList_ = nullptr;
    std::array<QCheckBox*, 5> styleBoxes_{};
    RasterView* preview_ = nullptr;
    QPushButton* backButton_ = nullptr;
    RasterView* backSwatch_ = nullptr;
    QPushButton* textButton_ = nullptr;
    RasterView* textSwatch_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    QTextEdit* textBox_ = nullptr;
    QButtonGroup* alignments_ = nullptr;
    QButtonGroup* numberFormats_ = nullptr;
    QCheckBox* numericBox_ = nullptr;
};
