/*
 * Edits a grid of favourite colours held in a file. The constructor builds the controls, loads the
 * entries and draws two rasters. palette_ holds every swatch outlined in black. shown_ copies
 * palette_ and outlines the swatch under the mouse in white, and is what the view displays. A
 * right click reads a pixel of shown_ into the caller's captured colour. A left click on a swatch
 * opens the colour chooser and marks the grid modified, which enables File. File saves the grid,
 * Get out (and Escape or the window's close) offers to save first, and Reset deletes the file and
 * restores the default grid.
 */
#include "ui/favourite_colours_dialog.h"

#include "document/cell_record.h"
#include "i18n/message_catalog.h"
#include "platform/favourite_colours_file.h"
#include "platform/message_service.h"
#include "ui/dialog_font.h"
#include "ui/ownerless_dialog.h"
#include "ui/raster_view.h"
#include "ui/text_block.h"

#include <QPushButton>
#include <QString>

namespace {

constexpr int DialogWidth = 350;
constexpr int DialogHeight = 357;
constexpr int PaletteRasterWidth = 336;
constexpr int PaletteRasterHeight = 312;
// The chooser always opens at this colour, not at the colour of the swatch that was clicked.
constexpr Colour ChooserStartColour = 0x808080;

QString qtText(std::string_view t)
{
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

std::string messageText(CatalogTable table, int row = 1)
{
    return std::string(catalogText(table, row));
}

std::shared_ptr<const RasterFont> labelFont()
{
    FontRequest request;
    request.face = "Tahoma";
    request.height = -16; // 12 points
    request.weight = 700;
    return createFont(request);
}

void drawSwatch(Raster& r, const PaletteEntry& e, Colour outline)
{
    // The box starts SwatchGap inside the entry's corner, which leaves a gap between swatches.
    // Masking drops the value's high byte, so only the low three bytes reach the fill.
    drawBox(r, e.left + SwatchGap, e.top + SwatchGap, e.right, e.bottom, outline, BoxFill::Solid,
            e.colour & 0xFFFFFF);
}

} // namespace

// capturedColour and customColours are held by reference and are written while the dialog runs, so
// both must outlive it.
FavouriteColoursDialog::FavouriteColoursDialog(std::string path, Colour& capturedColour,
                                               std::array<Colour, 16>& customColours,
                                               MessageService& messages)
    : QDialog(nullptr), path_(std::move(path)), capturedColour_(capturedColour),
      customColours_(customColours), messages_(messages)
{
    setObjectName(QStringLiteral("favouriteColoursDialog"));
    // Above other windows like the text properties dialog, which would otherwise cover the
    // palette that its swatches take colours from.
    makeOwnerlessDialog(*this, true);
    setWindowTitle(qtText(catalogText(CatalogTable::FavouritesTitle)));
    setFixedSize(DialogWidth, DialogHeight);
    buildControls();

    // The controls must exist before this point, because shown_ takes its size from the palette
    // view's inner area, while palette_ has a fixed size.
    entries_ = loadFavouriteColours(path_);
    palette_ = createRaster(PaletteRasterWidth, PaletteRasterHeight);
    const QSize shown = paletteView_->innerSize();
    shown_ = createRaster(shown.width(), shown.height());
    drawPalette();
    // -1 for row and column means no swatch is outlined.
    showPalette(-1, -1);
    // The selected-colour strip starts out white, whatever capturedColour holds on entry.
    showSelectedColour(White);
}

void FavouriteColoursDialog::buildControls()
{
    paletteView_ = new RasterView(this);
    paletteView_->setObjectName(QStringLiteral("palette"));
    paletteView_->setGeometry(8, 8, 336, 260);
    paletteView_->setAccessibleName(qtText(catalogText(CatalogTable::FavouritesTitle)));
    paletteView_->setOnMove([this](QPoint at) { paletteMoved(at); });
    paletteView_->onPress = [this](Qt::MouseButton button, QPoint at) {
        palettePressed(button, at);
    };

    selectedView_ = new RasterView(this);
    selectedView_->setObjectName(QStringLiteral("selectedColour"));
    selectedView_->setGeometry(8, 270, 336, 50);
    selectedView_->setAccessibleName(qtText(catalogText(CatalogTable::SelectedColorTitle)));

    const QFont bold9 = dialogBoldFont(9);
    auto button = [&](const char* name, CatalogTable caption, int x) {
        auto* b = new QPushButton(qtText(catalogText(caption)), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 328, 72, 24);
        b->setFont(bold9);
        // With auto-default off, Enter presses none of the three buttons.
        b->setAutoDefault(false);
        return b;
    };
    fileButton_ = button("fileButton", CatalogTable::FileWord, 8);
    getOutButton_ = button("getOutButton", CatalogTable::GetOutWord, 272);
    resetButton_ = button("resetButton", CatalogTable::ResetWord, 136);
    // File stays disabled until a swatch has been changed, and it is disabled again after each
    // successful save.
    fileButton_->setEnabled(false);
    connect(fileButton_, &QPushButton::clicked, this, [this] { fileClicked(); });
    connect(getOutButton_, &QPushButton::clicked, this, [this] { getOutClicked(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetClicked(); });
}

void FavouriteColoursDialog::drawPalette()
{
    // The whole raster is redrawn from entries_, each swatch with a black outline.
    clearRaster(palette_, White);
    setPen(palette_, 1, PenStyle::Solid);
    for (const auto& row : entries_)
        for (const PaletteEntry& e : row)
            drawSwatch(palette_, e, Black);
}

// The control shows the palette with the swatch under the mouse outlined in white; a right
// click captures what is shown, outline included.
void FavouriteColoursDialog::showPalette(int hoverRow, int hoverColumn)
{
    clearRaster(shown_, White);
    // Clearing first leaves white wherever the palette copy does not reach.
    copyRaster(palette_, shown_, 0, 0);
    if (hoverRow >= 0 && hoverColumn >= 0) {
        setPen(shown_, 1, PenStyle::Solid);
        drawSwatch(shown_, entries_[hoverRow][hoverColumn], White);
    }
    // QImage::copy gives the view pixels of its own, so later drawing on shown_ does not change
    // what the view shows.
    paletteView_->setImage(rasterImage(shown_).copy());
}

void FavouriteColoursDialog::showSelectedColour(Colour background)
{
    const QSize size = selectedView_->innerSize();
    Raster area = createRaster(size.width(), size.height());
    clearRaster(area, background & 0xFFFFFF);
    const QString label = qtText(catalogText(CatalogTable::SelectedColorTitle));
    // The label is drawn in black on any background except pure Black, where it is drawn in white
    // so it stays readable.
    drawTextBlock(area, label.toStdU16String(), AlignCentred, 1, 12, size.width(), labelFont(),
                  background == Black ? White : Black);
    selectedView_->setImage(rasterImage(area).copy());
}

void FavouriteColoursDialog::paletteMoved(QPoint at)
{
    // Integer division maps the point to its cell. A point past the last column or row returns
    // early, which keeps the previous outline.
    const int column = at.x() / PaletteCellSize;
    const int row = at.y() / PaletteCellSize;
    if (column >= PaletteColumns || row >= PaletteRows)
        return;
    drawPalette();
    showPalette(row, column);
}

void FavouriteColoursDialog::palettePressed(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::RightButton) {
        // A right click works anywhere on the view and is not blocked by choosing_. It can
        // therefore capture an outline, a gap or the background as well as a swatch.
        capturedColour_ = pixelAt(shown_, at.x(), at.y());
        showSelectedColour(capturedColour_);
        return;
    }
    // choosing_ drops further left presses while the chooser is open, so only one chooser runs at
    // a time.
    if (button != Qt::LeftButton || choosing_)
        return;
    const int column = at.x() / PaletteCellSize;
    const int row = at.y() / PaletteCellSize;
    if (column >= PaletteColumns || row >= PaletteRows)
        return;
    choosing_ = true;
    const std::optional<Colour> chosen = messages_.chooseColour(ChooserStartColour, customColours_);
    choosing_ = false;
    // A cancelled chooser leaves the swatch, modified_ and the File button as they were.
    if (!chosen)
        return;
    entries_[row][column].colour = *chosen;
    modified_ = true;
    fileButton_->setEnabled(true);
    drawPalette();
    showPalette(row, column);
}

bool FavouriteColoursDialog::save()
{
    const FileWriteResult result = saveFavouriteColours(path_, entries_);
    if (result.ok())
        return true;
    // The message shows the error number followed by its description.
    messages_.showMessage("Err:  " + std::to_string(result.errorNumber) + " " + result.description,
                          messageText(CatalogTable::ProgrammerTitle), MessageButtons::Ok);
    return false;
}

void FavouriteColoursDialog::fileClicked()
{
    if (!save())
        return;
    // The modified flag is cleared only after the save succeeded. A failed save has already
    // reported its error and keeps the changes marked.
    modified_ = false;
    fileButton_->setEnabled(false);
    messages_.showMessage(messageText(CatalogTable::FavouritesSavedMsg),
                          messageText(CatalogTable::ProgrammerTitle), MessageButtons::Ok);
}

void FavouriteColoursDialog::getOutClicked()
{
    if (modified_) {
        const MessageAnswer answer = messages_.showMessage(
            messageText(CatalogTable::SaveBeforeExitMsg),
            messageText(CatalogTable::ProgrammerTitle), MessageButtons::YesNo);
        // A failed save keeps the dialog open, so that the changes are not lost unseen.
        if (answer == MessageAnswer::Yes && !save())
            return;
    }
    // A No answer leaves without saving. Both ways the dialog finishes as Accepted.
    done(QDialog::Accepted);
}

void FavouriteColoursDialog::resetClicked()
{
    const std::string question = messageText(CatalogTable::ResetFavouritesMsgs, 1) + "\r\n" +
                                 messageText(CatalogTable::ResetFavouritesMsgs, 2);
    if (messages_.showMessage(question, messageText(CatalogTable::ProgrammerTitle),
                              MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // Reset writes nothing. The file is removed, the default grid is shown, and the captured
    // colour is set back to White.
    deleteFavouriteColours(path_);
    entries_ = defaultPalette();
    drawPalette();
    showPalette(-1, -1);
    capturedColour_ = White;
    showSelectedColour(White);
}

void FavouriteColoursDialog::reject()
{
    // Routes Escape and the window's close through the same save question as Get out.
    getOutClicked();
}

void favouriteColoursDialog(Colour& capturedColour, std::array<Colour, 16>& customColours,
                            MessageService& messages)
{
    // The dialog lives on this stack frame. runOwnerlessDialog returns only once it has finished,
    // so the references it holds stay valid throughout.
    FavouriteColoursDialog dialog(favouriteColoursPath(), capturedColour, customColours, messages);
    runOwnerlessDialog(dialog);
}
