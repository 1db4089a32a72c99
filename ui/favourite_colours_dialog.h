#pragma once

#include "document/colour.h"
#include "document/favourite_palette.h"
#include "platform/raster.h"

#include <QDialog>

#include <array>
#include <string>

class MessageService;
class QPushButton;
class RasterView;

// Runs the favourite colours dialog on the palette file beside the settings file until the
// user leaves it; the main window keeps working meanwhile. A right click on the palette sets
// capturedColour; a left click on a swatch asks the colour chooser with customColours.
void favouriteColoursDialog(Colour& capturedColour, std::array<Colour, 16>& customColours,
                            MessageService& messages);

// The dialog itself, on the palette file at path; favouriteColoursDialog runs it.
class FavouriteColoursDialog : public QDialog {
  public:
    FavouriteColoursDialog(std::string path, Colour& capturedColour,
                           std::array<Colour, 16>& customColours, MessageService& messages);

    // Escape and the window manager's close leave as "Get out" does, asking about changes.
    void reject() override;

    const PaletteEntries& entries() const { return entries_; }

  private:
    void buildControls();
    void drawPalette();
    void showPalette(int hoverRow, int hoverColumn);
    void showSelectedColour(Colour background);
    void paletteMoved(QPoint at);
    void palettePressed(Qt::MouseButton button, QPoint at);
    void fileClicked();
    void getOutClicked();
    void resetClicked();
    bool save();

    std::string path_;
    Colour& capturedColour_;
    std::array<Colour, 16>& customColours_;
    MessageService& messages_;
    PaletteEntries entries_;
    bool modified_ = false;
    bool choosing_ = false;
    Raster palette_;
    Raster shown_;
    RasterView* paletteView_ = nullptr;
    RasterView* selectedView_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QPushButton* getOutButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};
