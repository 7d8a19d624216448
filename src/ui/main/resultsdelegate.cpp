/*
 * Paints the cells of the results grid, tells the view how large they want to be and handles
 * clicks on the check boxes. paint settles the font, background and text colour first and then
 * hands the cell to a painter for its column. Texts and check states come through the model's
 * roles, while row images come straight from TResultsModel. Sizes and positions used for
 * measuring, painting and hit testing have to agree, so the helpers for the row number width and
 * the check box rectangle are shared between them.
 */
#include "ui/main/resultsdelegate.h"

#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/cellcolors.h"
#include "ui/main/foldertext.h"
#include "ui/main/resultsmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include <cmath>

namespace {

constexpr int TextMargin = 2;
constexpr int SimilarityFontPixels = 8;

const TResultsModel* ResultsModel(const QModelIndex& index)
{
    // Gives null when the index belongs to another kind of model, such as a proxy.
    return qobject_cast<const TResultsModel*>(index.model());
}

bool SortedColumn(const QStyleOptionViewItem& option, int column)
{
    // Reads the indicator from the header itself, so the shading follows whatever the header
    // shows; with section -1 no column matches.
    const auto* view = qobject_cast<const QTableView*>(option.widget);
    return view != nullptr && view->horizontalHeader()->isSortIndicatorShown() &&
           view->horizontalHeader()->sortIndicatorSection() == column;
}

bool BoldColumn(int column)
{
    return column >= TResultRows::colFileName && column <= TResultRows::colDateTime;
}

double ScreenScale(const QStyleOptionViewItem& option)
{
    // 96 dpi counts as scale 1, so 144 dpi gives 1.5 and the 8 pixel similarity font becomes 12
    // pixels.
    return option.widget != nullptr ? option.widget->logicalDpiY() / 96.0 : 1.0;
}

} // namespace

TResultsDelegate::TResultsDelegate(const TDFinder& finder, const TSettings& settings, QObject* parent)
    : QStyledItemDelegate(parent), finder(finder), settings(settings)
{
}

int TResultsDelegate::RowNumberWidth(const QFontMetrics& metrics, int64_t imageCount)
{
    // Measures zeros instead of the row's own number, so the width is the same in each row and the
    // file names line up: 1234 images reserve four digits.
    const int digits = int(QString::number(imageCount).size());
    return metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) + 2;
}

bool TResultsDelegate::UserChecked(const QModelIndex& index) const
{
    const TResultsModel* model = ResultsModel(index);
    const TDImage* image = model != nullptr ? model->ImageAt(index.row()) : nullptr;
    // Other non-zero check states do not count here; they get neither the bold font nor the
    // user-check colour.
    return image != nullptr && image->CheckState == 2;
}

QColor TResultsDelegate::CellBackground(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool focused = option.widget != nullptr && option.widget->hasFocus();
    // The model supplies the group's base colour; selection, focus, sorted column and user check
    // are passed along for TCellColors to combine.
    return TCellColors(option.palette)
        .Background(index.data(Qt::BackgroundRole).value<QColor>(), option.state.testFlag(QStyle::State_Selected),
                    focused, SortedColumn(option, index.column()),
                    settings.ShowUserCheckedColor && UserChecked(index));
}

QColor TResultsDelegate::TextColour(const QStyleOptionViewItem& option) const
{
    const bool focused = option.widget != nullptr && option.widget->hasFocus();
    return TCellColors(option.palette).Text(option.state.testFlag(QStyle::State_Selected), focused);
}

int TResultsDelegate::TextOffset(const QStyleOptionViewItem& option) const
{
    // Centres the text line in the cell: a height of 20 with a 15 pixel font gives 2.5, rounded to
    // 3. A font taller than the cell gives a negative offset, which starts the text above the
    // cell's top.
    return int(std::lround((option.rect.height() - option.fontMetrics.height()) * 0.5));
}

void TResultsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    // The metrics must change together with the font, because the painters below measure and elide
    // with option.fontMetrics. sizeHint applies the same condition, so bold text gets the room it
    // needs.
    if (settings.ShowUserCheckedBold && BoldColumn(index.column()) && UserChecked(index)) {
        cell.font.setBold(true);
        cell.fontMetrics = QFontMetrics(cell.font);
    }
    // The column painters change the clip, pen and font; without save and restore these would leak
    // into the next cell.
    painter->save();
    painter->fillRect(cell.rect, CellBackground(cell, index));
    painter->setFont(cell.font);
    painter->setPen(TextColour(cell));
    switch (index.column()) {
    case TResultRows::colCheck: PaintCheckBox(painter, cell, index); break;
    case TResultRows::colFileName: PaintFileName(painter, cell, index); break;
    case TResultRows::colSimilarity: PaintSimilarity(painter, cell, index); break;
    default: PaintText(painter, cell, index); break;
    }
    painter->restore();
}

void TResultsDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect area(option.rect.left() + TextMargin, option.rect.top() + TextOffset(option),
                     option.rect.width() - 2 * TextMargin, option.fontMetrics.height());
    // Only the horizontal part of the model's alignment is used, as TextOffset has already placed
    // the line vertically.
    const auto horizontal = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    const QString full = index.data().toString();
    const QFontMetrics& metrics = option.fontMetrics;
    // Folders are shortened by TFolderText, which is given the shared start and a way to measure
    // text; other columns lose their end to an ellipsis.
    const QString text =
        index.column() == TResultRows::colFolder
            ? TFolderText::Shown(full, ResultsModel(index)->Rows().SharedFolderStart(), area.width(),
                                 [&metrics](const QString& part) { return metrics.horizontalAdvance(part); })
            : metrics.elidedText(full, Qt::ElideRight, area.width());
    painter->drawText(area, int(horizontal | Qt::AlignTop), text);
}

void TResultsDelegate::PaintFileName(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QRect& rect = option.rect;
    // Sized by the images the finder holds, not by the rows shown, so the width does not depend on
    // which row is painted.
    const int numberWidth = RowNumberWidth(option.fontMetrics, int64_t(finder.Images.size()));
    const int top = rect.top() + TextOffset(option);
    const int height = option.fontMetrics.height();
    // In a narrow column the number and the icon would otherwise spill into the next cell.
    painter->setClipRect(rect);
    painter->drawText(QRect(rect.left(), top, numberWidth - 1, height), int(Qt::AlignRight | Qt::AlignTop),
                      QString::number(index.row() + 1));
    const TDImage* image = ResultsModel(index)->ImageAt(index.row());
    const QPixmap icon = icons.Icon(image->Ext);
    // A missing icon leaves its space empty, so the names still start at the same place.
    if (!icon.isNull())
        painter->drawPixmap(rect.left() + numberWidth + 1, rect.top() + (rect.height() - TIconCache::IconSize) / 2,
                            icon);
    // The 18 pixels cover the gap and the icon: a number width of 30 puts the icon at 31 and the
    // name at 48. sizeHint counts on this offset.
    const int textLeft = rect.left() + numberWidth + 18;
    const int textWidth = rect.right() - textLeft;
    if (textWidth > 0)
        painter->drawText(QRect(textLeft, top, textWidth, height), int(Qt::AlignLeft | Qt::AlignTop),
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textWidth));
}

void TResultsDelegate::PaintSimilarity(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QString text = index.data().toString();
    // Text that is no number reads as 0. The clamp keeps the bar inside its frame, while the text
    // is drawn unchanged.
    const int value = std::clamp(text.toInt(), 0, 100);
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle on the right and
    // bottom, so insets of 2 and 3 leave an equal margin of 2 on each side.
    const QRect frame = option.rect.adjusted(2, 2, -3, -3);
    painter->fillRect(frame, QColor(128, 128, 128));
    // Whole-number division: a frame 95 wide at value 50 gets a bar of 47.
    painter->fillRect(QRect(frame.topLeft(), QSize(frame.width() * value / 100, frame.height())),
                      TCellColors::SimilarityBar(value, lowBound));
    painter->setPen(Qt::black);
    painter->drawRect(frame);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(int(std::lround(SimilarityFontPixels * ScreenScale(option))));
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(frame, int(Qt::AlignCenter), text);
}

QRect TResultsDelegate::CheckBoxRect(const QStyleOptionViewItem& option) const
{
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    // Used for painting and for hit testing, so a click counts exactly where the box is drawn. In
    // a cell smaller than the style's indicator the box shrinks to fit.
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size.boundedTo(option.rect.size()), option.rect);
}

void TResultsDelegate::PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyleOptionViewItem box(option);
    box.rect = CheckBoxRect(option);
    box.palette = TCellColors::CheckBoxPalette(option.palette);
    // The selection is already shown by the cell background, so the box itself is drawn as
    // unselected.
    box.state &= ~QStyle::State_Selected;
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

QSize TResultsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    if (settings.ShowUserCheckedBold && BoldColumn(index.column()) && UserChecked(index)) {
        cell.font.setBold(true);
        cell.fontMetrics = QFontMetrics(cell.font);
    }
    if (index.column() != TResultRows::colFileName)
        return QStyledItemDelegate::sizeHint(cell, index);
    // The row numbers and the icon come before the name.
    const int numbers = RowNumberWidth(cell.fontMetrics, int64_t(finder.Images.size())) - 2;
    // With numbers 28 and a name 100 wide the result is 152. PaintFileName then starts at 48 and
    // has 103 left, so the name is not elided.
    const int width = cell.fontMetrics.horizontalAdvance(index.data().toString()) + numbers + 20 + 2 * TextMargin;
    return QSize(width, std::max(cell.fontMetrics.height(), TIconCache::IconSize) + 2);
}

bool TResultsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (index.column() != TResultRows::colCheck || !index.flags().testFlag(Qt::ItemIsUserCheckable))
        return false;
    // This test also makes the cast below valid, since both types are mouse events.
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !CheckBoxRect(option).contains(mouse->position().toPoint()))
        return false;
    // A double click is reported as handled but changes nothing itself; the box toggles on button
    // releases, so one click never counts twice.
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    return true;
}
