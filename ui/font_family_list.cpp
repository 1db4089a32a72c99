/*
 * Reads the installed font families once per run, sorted without regard to case, and shares a
 * single list model over them with every font combo box. A delegate paints each item in its own
 * face at FacePixels and keeps every row at least tall enough for that face. The closed box
 * switches its own font to follow the current item. findFontFamily looks for the first family
 * whose name begins with the given text, in that sorted order.
 */
#include "ui/font_family_list.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// 12 points at the 96 dots per inch the dialogs are laid out for.
constexpr int FacePixels = 16;
// Every row is at least 16 + 2 × 4 = 24 pixels tall.
constexpr int ItemPadding = 4;

QFont faceFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(FacePixels);
    font.setWeight(QFont::Normal);
    return font;
}

class FontFamilyDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem face = option;
        // The face is built from the item's own text and only for items being painted, so a long
        // list does not create every font at once.
        face.font = faceFont(index.data(Qt::DisplayRole).toString());
        face.fontMetrics = QFontMetrics(face.font);
        QStyledItemDelegate::paint(painter, face, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), FacePixels + 2 * ItemPadding));
        return size;
    }
};

// One model for every font list of the run; it lives as long as the application object.
QStringListModel* sharedFamilyModel()
{
    // The model is parented to the application object. QPointer turns null if that object deletes
    // the model, so a later call builds a new one.
    static QPointer<QStringListModel> model;
    if (!model) {
        model = new QStringListModel(installedFontFamilies(), QCoreApplication::instance());
    }
    return model;
}

} // namespace

const QStringList& installedFontFamilies()
{
    static const QStringList families = [] {
        QStringList names = QFontDatabase::families();
        // Duplicates are removed first. stable_sort then keeps the database's order among names
        // that differ only in case.
        names.removeDuplicates();
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return names;
    }();
    return families;
}

void makeFontFamilyList(QComboBox& combo)
{
    combo.setModel(sharedFamilyModel());
    // The combo box owns the delegate and deletes it along with itself.
    combo.setItemDelegate(new FontFamilyDelegate(&combo));
    combo.setMaxVisibleItems(20);
    // Every item has the same height, so the open list need not measure each one.
    if (auto* list = qobject_cast<QListView*>(combo.view()))
        list->setUniformItemSizes(true);
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo,
                     [&combo, plain = combo.font()](int index) {
                         combo.setFont(index >= 0 ? faceFont(combo.itemText(index)) : plain);
                     });
}

int findFontFamily(const QComboBox& combo, const QString& name)
{
    for (int row = 0; row < combo.count(); ++row) {
        // Because the list is sorted, "arial" finds "Arial" before "Arial Black".
        if (combo.itemText(row).startsWith(name, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}
