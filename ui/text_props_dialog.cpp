/*
 * Builds the text properties dialog as a fixed-size window of absolutely placed controls, fills
 * them from the state and only then connects their signals, so setting the initial values writes
 * nothing back. Font, size, style and colour edits change state.working and redraw the preview;
 * alignment, number format and the numeric flag are written straight into the state. Accept
 * commits through acceptTextProps and keeps the dialog open if that fails; Cancel clears accepted.
 * textPropertiesDialog runs the dialog and reports whether accepted ended as 1.
 */
#include "ui/text_props_dialog.h"

#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "render/number_format.h"
#include "ui/bounded_text_box.h"
#include "ui/dialog_font.h"
#include "ui/font_family_list.h"
#include "ui/ownerless_dialog.h"
#include "ui/raster_view.h"
#include "ui/text_props_accept.h"
#include "ui/text_props_preview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// The dialog has this fixed size and every control sits at a fixed position in it.
constexpr int DialogWidth = 442;
constexpr int DialogHeight = 722;
constexpr Colour ChooserStartColour = 0x808080;
constexpr int SmallestSize = 6;
constexpr int LargestSize = 70;

// A catalogue entry as a QString, read as UTF-8; row 1 when not given.
QString text(CatalogTable table, int row = 1)
{
    const std::string_view t = catalogText(table, row);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Names and positions a widget and gives back the same pointer with its own type, so it can be
// kept in a typed member.
template <typename W> W* place(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The size list takes a size only from the list itself: typed text and Enter do nothing,
// and the Down arrow opens the list.
class SizeListKeys : public QObject {
  public:
    // Parented to the combo, which deletes it; one instance watches the combo and another its line
    // edit, which receives the keys while the text is editable.
    explicit SizeListKeys(QComboBox* combo) : QObject(combo), combo_(combo) {}

    // True swallows the key: Down opens the list, and Up, Return, Enter, Page Up and Page Down are
    // dropped so they cannot change the size; other keys and all other events go on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            combo_->showPopup();
            return true;
        }
        return key == Qt::Key_Up || key == Qt::Key_Return || key == Qt::Key_Enter ||
               key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }

  private:
    QComboBox* combo_;
};

// Types 1 and 4 format 2034500.13, types 2 and 5 format 1850000.0, the rest 1183.72 after rounding
// to float, so its digits are those of the float value; the label is the catalogue name, then " :
// (", the trimmed number and ")".
QString numberFormatLabel(int type)
{
    const double sample =
        (type == 1 || type == 4) ? 2034500.13
        : (type == 2 || type == 5)
            ? 1850000.0
            : static_cast<double>(1183.72f); // the sample has always been single precision
    const QString formatted =
        QString::fromStdString(formatNumber(sample, static_cast<std::int16_t>(type))).trimmed();
    return text(CatalogTable::NumberFormatNames, type) + QStringLiteral(" : (") + formatted +
           QStringLiteral(")");
}

} // namespace

TextPropsDialog::TextPropsDialog(TextPropsState& state, std::array<Colour, 16>& customColours,
                                 const Colour& capturedColour, MessageService& messages)
    : QDialog(nullptr), state_(state), customColours_(customColours),
      capturedColour_(capturedColour), messages_(messages)
{
    setObjectName(QStringLiteral("textPropertiesDialog"));
    makeOwnerlessDialog(*this, true);
    setWindowTitle(text(CatalogTable::TextPropsLabels, 2));
    setFixedSize(DialogWidth, DialogHeight);
    buildControls();
    // Before connectControls, so the values set here fire no handler.
    initialise();
    connectControls();
}

void TextPropsDialog::buildControls()
{
    const QFont bold10 = dialogBoldFont(10);
    const QFont bold12 = dialogBoldFont(12);
    const QFont bold18 = dialogBoldFont(18);
    // Caption labels are centred horizontally and aligned to the top.
    auto label = [&](const char* name, QString caption, int x, int y, int w, int h,
                     const QFont& font) {
        QLabel* l = place(new QLabel(caption, this), name, x, y, w, h);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(font);
        return l;
    };

    QLabel* fontLabel =
        label("fontLabel", text(CatalogTable::TextPropsLabels, 3), 8, 8, 312, 16, bold10);
    fontList_ = place(new QComboBox(this), "fontList", 8, 24, 304, 24);
    fontLabel->setBuddy(fontList_);
    fontList_->setAccessibleName(fontLabel->text());
    makeFontFamilyList(*fontList_);
    QLabel* sizeLabel =
        label("sizeLabel", text(CatalogTable::TextPropsLabels, 4), 314, 7, 120, 13, bold10);
    sizeList_ = place(new QComboBox(this), "sizeList", 314, 24, 120, 24);
    sizeLabel->setBuddy(sizeList_);
    sizeList_->setAccessibleName(sizeLabel->text());
    sizeList_->setFont(bold10);
    sizeList_->setEditable(true);
    sizeList_->setInsertPolicy(QComboBox::NoInsert);
    sizeList_->setCompleter(nullptr);
    for (int size = SmallestSize; size <= LargestSize; ++size)
        sizeList_->addItem(QStringLiteral("%1").arg(size, 2, 10, QLatin1Char('0')));
    sizeList_->installEventFilter(new SizeListKeys(sizeList_));
    sizeList_->lineEdit()->installEventFilter(new SizeListKeys(sizeList_));

    const char* styleNames[] = {"boldBox", "italicBox", "underlineBox", "strikeoutBox",
                                "leadingBox"};
    for (int i = 0; i < 5; ++i) {
        // The fifth box's caption is fixed, not from the catalogue.
        const QString caption =
            i < 4 ? text(CatalogTable::TextPropsLabels, 5 + i) : QStringLiteral("Leading");
        styleBoxes_[i] =
            place(new QCheckBox(caption, this), styleNames[i], 13, 72 + 24 * i, 126, 24);
        styleBoxes_[i]->setFont(bold10);
    }
    QGroupBox* styles = place(new QGroupBox(text(CatalogTable::TextPropsLabels, 9), this), "styles",
                              8, 56, 136, 144);
    styles->setFont(bold10);
    // Created after the boxes, the group box would lie over them; lower puts it beneath.
    styles->lower();

    preview_ = place(new RasterView(this), "preview", 152, 64, 280, 136);
    preview_->setAccessibleName(text(CatalogTable::TextPropsLabels, 1));

    label("backLabel", text(CatalogTable::TextPropsLabels, 10), 0, 216, 152, 24, bold12);
    backButton_ =
        place(new QPushButton(QStringLiteral("..."), this), "backButton", 151, 208, 56, 32);
    backButton_->setFont(bold18);
    backSwatch_ = place(new RasterView(this), "backSwatch", 216, 208, 32, 32);
    backSwatch_->setAccessibleName(text(CatalogTable::TextPropsLabels, 10));
    textButton_ =
        place(new QPushButton(QStringLiteral("..."), this), "textButton", 151, 249, 56, 32);
    textButton_->setFont(bold18);
    label("textColourLabel", text(CatalogTable::TextPropsLabels, 11), 0, 257, 152, 24, bold12);
    textSwatch_ = place(new RasterView(this), "textSwatch", 216, 249, 32, 32);
    textSwatch_->setAccessibleName(text(CatalogTable::TextPropsLabels, 11));
    cancelButton_ = place(new QPushButton(text(CatalogTable::FileNameDialogLabels, 4), this),
                          "cancelButton", 256, 208, 102, 32);
    cancelButton_->setFont(bold10);
    acceptButton_ = place(new QPushButton(text(CatalogTable::FileNameDialogLabels, 3), this),
                          "acceptButton", 256, 250, 102, 32);
    acceptButton_->setFont(bold10);
    // None of these becomes the default button, so Return does not press one.
    for (QPushButton* b : {backButton_, textButton_, cancelButton_, acceptButton_})
        b->setAutoDefault(false);

    textBox_ = place(new BoundedTextBox(this, static_cast<int>(MaxCellTextUnits)), "textBox", 5,
                     290, 320, 120);
    textBox_->setFont(bold10);
    // Reached by clicking only, not by Tab.
    textBox_->setFocusPolicy(Qt::ClickFocus);

    alignments_ = new QButtonGroup(this);
    const char* alignNames[] = {"alignLeft",    "alignRight",       "alignCentred",
                                "alignJustify", "alignVerticalTop", "alignVerticalCentred"};
    for (int i = 0; i < 6; ++i) {
        QRadioButton* option =
            place(new QRadioButton(text(CatalogTable::TextPropsLabels, 12 + i), this),
                  alignNames[i], 5, 412 + 20 * i, i < 4 ? 210 : 310, 18);
        option->setFont(bold10);
        // Button ids are the alignment codes themselves, AlignLeft to AlignLeft + 5, so initialise
        // can check a button by state.alignment and the handler can store the id directly.
        alignments_->addButton(option, AlignLeft + i);
    }

    QFrame* formats = place(new QFrame(this), "numberFormatFrame", 5, 532, 410, 160);
    formats->setFrameStyle(QFrame::Box | QFrame::Sunken);
    formats->lower();
    numericBox_ = place(new QCheckBox(text(CatalogTable::NumberFormatTitle), this), "numericBox", 5,
                        702, 310, 18);
    numericBox_->setFont(bold10);
    numberFormats_ = new QButtonGroup(this);
    for (int type = 1; type <= 7; ++type) {
        const QByteArray name = "numberFormat" + QByteArray::number(type);
        QRadioButton* option =
            place(new QRadioButton(numberFormatLabel(type), this), name.constData(), 10,
                  542 + 20 * (type - 1), type == 1 ? 310 : 400, 18);
        option->setFont(bold10);
        // Ids 1 to 7 are the number format types.
        numberFormats_->addButton(option, type);
    }
}

void TextPropsDialog::initialise()
{
    // Cleared first, so only an Accept in this run sets it again.
    state_.accepted = 0;
    textBox_->setPlainText(QString::fromStdU16String(state_.text));

    // A value without a button, such as 0, leaves the options unchecked.
    if (QAbstractButton* option = numberFormats_->button(state_.numberFormat))
        option->setChecked(true);
    numericBox_->setChecked(state_.numericText == 1);
    setNumberFormatsEnabled(state_.numericText == 1);
    if (QAbstractButton* option = alignments_->button(state_.alignment))
        option->setChecked(true);

    // The boxes, font and size show current, while the swatches and preview below draw working.
    const StyleSet& style = state_.current;
    const std::int32_t flags[] = {style.bold, style.italic, style.underline, style.strikeout,
                                  style.leading};
    for (int i = 0; i < 5; ++i)
        styleBoxes_[i]->setChecked(flags[i] == 1);

    fontList_->setCurrentIndex(findFontFamily(*fontList_, QString::fromStdString(style.fontName)));
    const int size = style.fontSize;
    // Size 12 selects index 6, the item "12"; a size outside 6 to 70 leaves no item selected.
    sizeList_->setCurrentIndex(size >= SmallestSize && size <= LargestSize ? size - SmallestSize
                                                                           : -1);
    redrawSwatches();
    redrawPreview();
}

void TextPropsDialog::connectControls()
{
    StyleSet& working = state_.working;
    // Keeps the font name in working whenever the index changes, also when changed by code;
    // activated below also redraws the preview for a user's choice.
    connect(fontList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            state_.working.fontName = fontList_->itemText(index).toStdString();
    });
    connect(fontList_, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        state_.working.fontName = fontList_->itemText(index).toStdString();
        redrawPreview();
    });
    connect(sizeList_, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        // An item such as "08" parses to 8.0 and rounds to 8.
        state_.working.fontSize =
            static_cast<std::int16_t>(std::lround(sizeList_->itemText(index).toDouble()));
        redrawPreview();
    });

    std::int32_t* flags[] = {&working.bold, &working.italic, &working.underline, &working.strikeout,
                             &working.leading};
    for (int i = 0; i < 5; ++i) {
        // Each box writes 1 or 0 into its own working flag, captured as a pointer.
        connect(styleBoxes_[i], &QCheckBox::toggled, this, [this, flag = flags[i]](bool on) {
            *flag = on ? 1 : 0;
            redrawPreview();
        });
    }

    connect(backButton_, &QPushButton::clicked, this,
            [this] { chooseColour(&StyleSet::backColour); });
    connect(textButton_, &QPushButton::clicked, this,
            [this] { chooseColour(&StyleSet::textColour); });
    // A left click on a swatch applies the colour captured at that moment.
    backSwatch_->onPress = [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            takeCapturedColour(&StyleSet::backColour);
    };
    textSwatch_->onPress = [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            takeCapturedColour(&StyleSet::textColour);
    };

    // idToggled also fires for the button being unchecked; only the newly checked one is stored.
    connect(alignments_, &QButtonGroup::idToggled, this, [this](int code, bool on) {
        if (on)
            state_.alignment = static_cast<std::int16_t>(code);
    });
    connect(numberFormats_, &QButtonGroup::idToggled, this, [this](int type, bool on) {
        if (on)
            state_.numberFormat = static_cast<std::int16_t>(type);
    });
    // Unticking keeps numberFormat but greys the options out.
    connect(numericBox_, &QCheckBox::toggled, this, [this](bool on) {
        state_.numericText = on ? 1 : 0;
        setNumberFormatsEnabled(on);
    });

    connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
    // Goes to the accept override below, not straight to QDialog::accept.
    connect(acceptButton_, &QPushButton::clicked, this, [this] { accept(); });
}

void TextPropsDialog::redrawPreview()
{
    preview_->setImage(drawTextPropsPreview(state_.working, preview_->innerSize()));
}

void TextPropsDialog::redrawSwatches()
{
    backSwatch_->fill(shownColour(state_.working.backColour));
    textSwatch_->fill(shownColour(state_.working.textColour));
}

// Opens the chooser with customColours_ by reference, so it can change the shared custom colours;
// a chosen colour goes into working only.
void TextPropsDialog::chooseColour(Colour StyleSet::*field)
{
    // The chooser always starts on grey, whatever the current colour.
    const std::optional<Colour> chosen = messages_.chooseColour(ChooserStartColour, customColours_);
    // A cancelled chooser changes nothing.
    if (!chosen)
        return;
    state_.working.*field = *chosen;
    redrawSwatches();
    redrawPreview();
}

void TextPropsDialog::takeCapturedColour(Colour StyleSet::*field)
{
    // A negative captured colour is ignored.
    if (capturedColour_ < 0)
        return;
    // Unlike the chooser, this writes current as well as working.
    state_.current.*field = capturedColour_;
    state_.working.*field = capturedColour_;
    redrawSwatches();
    redrawPreview();
}

void TextPropsDialog::setNumberFormatsEnabled(bool enabled)
{
    for (QAbstractButton* option : numberFormats_->buttons())
        option->setEnabled(enabled);
}

void TextPropsDialog::accept()
{
    // On a failed check the dialog stays open with the text as typed.
    if (acceptTextProps(state_, textBox_->toPlainText().toStdU16String()))
        QDialog::accept();
}

void TextPropsDialog::reject()
{
    // So a Cancel, Escape or closing the window reports no acceptance.
    state_.accepted = 0;
    QDialog::reject();
}

bool textPropertiesDialog(TextPropsState& state, std::array<Colour, 16>& customColours,
                          const Colour& capturedColour, MessageService& messages)
{
    TextPropsDialog dialog(state, customColours, capturedColour, messages);
    // Returns when the dialog closes; the result is read from the state, which accept or reject
    // have set.
    runOwnerlessDialog(dialog);
    return state.accepted == 1;
}
