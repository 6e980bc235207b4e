/*
 * Shows a table model in a QTableView whose columns are described by a TXbColumnModel:
 * layoutColumns turns those descriptions into widths when the model is set, reset or gains rows,
 * and startColors gives per-cell default colours from the palette and the column settings. The key
 * and mouse handlers toggle Boolean cells through ToggleRole, delete the current row on
 * Ctrl+Delete and append a row below the last one when auto_append_ allows. The grid and its
 * TXbGridHeader share depressed_: a right-button release on a title goes through titleReleased,
 * which records the column, and paintSection draws that column sunken. Releases on the corner
 * button arrive through eventFilter as cornerLeftClick and cornerRightClick.
 */
#include "components/axbgrids.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "components/XbGridDelegate.h"
#include "components/XbSavedColumns.h"

TXbGrid::TXbGrid(QWidget* parent) : QTableView(parent), header_(new TXbGridHeader(this)) {
  setHorizontalHeader(header_);
  setItemDelegate(new TXbGridDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The indicator column: narrow, without numbers.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setMinimumWidth(12);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Finds the view's corner button so that its mouse releases pass through eventFilter.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  // deleteSelected asks this hook only while confirm_delete_ is set; a null hook deletes without
  // asking.
  askDelete = [](QWidget* parent) {
    return QMessageBox::question(parent, tr("Confirm"), tr("Delete record?"),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
}

void TXbGrid::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  layoutColumns();
  if (model) {
    // Every reset or insertion calls layoutColumns, which does nothing unless the column signature
    // changed.
    connect(model, &QAbstractItemModel::modelReset, this, &TXbGrid::layoutColumns);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TXbGrid::layoutColumns);
  }
}

void TXbGrid::layoutColumns() {
  TXbColumnModel* m = columnModel();
  if (!m) return;
  const QList<TXbGridColumn> cols = m->columns();
  QStringList fields;
  for (const TXbGridColumn& c : cols) fields << c.fieldName + '/' + c.title + '/' + QString::number(c.width);
  // had_rows_ never goes back to false, so the "rows" mark stays once the model has held any rows.
  if (m->rowCount() > 0) had_rows_ = true;
  // The signature is one "field/title/width" entry per column plus this mark. With no rows the
  // mark is empty; when rows first arrive it becomes "rows", the lists differ and the widths are
  // fitted once. Later resets with the same columns match and return early.
  fields << (had_rows_ ? QStringLiteral("rows") : QString());
  // A reset that only read the rows again keeps the widths the user gave;
  // the first rows to arrive widen the columns once.
  if (fields == laid_out_) return;
  laid_out_ = fields;
  for (int c = 0; c < cols.size(); ++c) {
    // Columns with a negative width keep whatever width they have.
    if (cols[c].width < 0) continue;
    // The given width, widened to show the title and the first row whole
    // in this font (dates with the century, say).
    int fit = horizontalHeader()->sectionSizeHint(c);
    // Boolean cells are not measured. Example: width 60, title hint 45 and first-row text 70 px
    // give max(45, 70 + 8) = 78, and max(60, 78) = 78.
    if (m->rowCount() > 0 && !m->index(0, c).data(TXbColumnModel::BooleanRole).isValid())
      fit = std::max(fit, fontMetrics().horizontalAdvance(m->index(0, c).data().toString()) + 8);
    setColumnWidth(c, std::max(cols[c].width, fit));
  }
  // The header's section count may change with the columns, so the resize modes are set again.
  updateFixedColumns();
}

void TXbGrid::setBooleanBox(TXbBooleanBox box) {
  boolean_box_ = box;
  viewport()->update();
}

void TXbGrid::setDepressDisabled(bool on) {
  // Clearing depressed_ to -1 stops any title from staying drawn sunken.
  depressed_ = -1;
  depress_disabled_ = on;
  header_->viewport()->update();
}

void TXbGrid::setFixedColumns(int n) {
  // A negative count is clamped to 0, so no column is fixed.
  fixed_columns_ = std::max(0, n);
  updateFixedColumns();
}

void TXbGrid::updateFixedColumns() {
  // Fixed columns keep their width; the rest can be resized.
  for (int c = 0; c < header_->count(); ++c)
    header_->setSectionResizeMode(c, c < fixed_columns_ ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void TXbGrid::setSavedColumns(const QStringList& lines) {
  TXbColumnModel* m = columnModel();
  if (!m) return;
  QList<TXbGridColumn> cols = m->columns();
  // The saved lines edit a copy of the column list, which is then written back as a whole before
  // the widths are laid out again.
  ApplySavedColumns(cols, lines);
  m->setColumns(cols);
  layoutColumns();
}

TXbGridColors TXbGrid::startColors(const QModelIndex& index) const {
  TXbGridColors c;
  const QPalette& p = palette();
  c.indicatorColor = p.color(QPalette::Button);
  c.cellColor = p.color(QPalette::Base);
  c.cellTextColor = p.color(QPalette::Text);
  if (TXbColumnModel* m = columnModel()) {
    const QList<TXbGridColumn> cols = m->columns();
    if (index.column() < cols.size()) {
      // A column's own colour and font colour apply only when they are valid; otherwise the
      // palette's Base and Text colours stay.
      if (cols[index.column()].color.isValid()) c.cellColor = cols[index.column()].color;
      if (cols[index.column()].fontColor.isValid()) c.cellTextColor = cols[index.column()].fontColor;
    }
  }
  c.hiliteColor = p.color(QPalette::Highlight);
  c.hiliteTextColor = p.color(QPalette::HighlightedText);
  c.deletedColor = Qt::red;
  c.deletedTextColor = p.color(QPalette::Text);
  return c;
}

bool TXbGrid::isBooleanCell(const QModelIndex& index) const {
  return index.isValid() && index.data(TXbColumnModel::BooleanRole).isValid();
}

bool TXbGrid::toggle(const QModelIndex& index) {
  // The model decides the new value: setData gets an empty QVariant under ToggleRole, and its
  // result is returned.
  if (read_only_ || !isBooleanCell(index) || !(model()->flags(index) & Qt::ItemIsEditable)) return false;
  return model()->setData(index, QVariant(), TXbColumnModel::ToggleRole);
}

void TXbGrid::deleteSelected() {
  const QModelIndex current = currentIndex();
  if (read_only_ || !current.isValid()) return;
  if (confirm_delete_ && askDelete && !askDelete(this)) return;
  model()->removeRow(current.row());
}

void TXbGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  const int key = event->key();
  // This is checked before the Boolean keys, so Ctrl+Delete works in any cell.
  if (key == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
    deleteSelected();
    return;
  }
  if (isBooleanCell(current)) {
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      toggle(current);
      return;
    }
    // Nothing is typed into a Boolean cell.
    if (key == Qt::Key_Backspace || (!event->text().isEmpty() && event->text().at(0).isPrint())) return;
  }
  // While the model can still fetch more rows, Down goes to the base handler instead.
  if (key == Qt::Key_Down && model() && current.row() == model()->rowCount() - 1 && !model()->canFetchMore({})) {
    // Past the last row a new record is added only when AutoAppend says so.
    if (!auto_append_ || read_only_) return;
    // If insertRow fails, the key falls through to the base handler. The new row keeps the current
    // column, and a column of -1 becomes 0.
    if (model()->insertRow(model()->rowCount())) {
      setCurrentIndex(model()->index(model()->rowCount() - 1, std::max(0, current.column())));
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void TXbGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  // A click on the cell already current is the editor's click: it toggles.
  const bool toggles = event->button() == Qt::LeftButton && at.isValid() && at == currentIndex() && isBooleanCell(at);
  QTableView::mousePressEvent(event);
  if (toggles) toggle(at);
}

bool TXbGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractButton*>(watched) &&
      watched->parent() == this) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) emit cornerLeftClick();
    if (mouse->button() == Qt::RightButton) emit cornerRightClick();
  }
  return QTableView::eventFilter(watched, event);
}

void TXbGrid::titleReleased(int section, Qt::MouseButton button) {
  // logicalIndexAt gives -1 outside any section, and such releases are ignored.
  if (button != Qt::RightButton || depress_disabled_ || section < 0) return;
  depressed_ = section;
  header_->viewport()->update();
  emit depressTitle(section);
}

TXbGridHeader::TXbGridHeader(TXbGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
  setSectionsClickable(true);
  // Without this highlight, only the depressed column looks pressed.
  setHighlightSections(false);
  // Columns keep their logical number when dragged, so the depressed
  // column follows its column wherever it moves.
  setSectionsMovable(true);
}

void TXbGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (logicalIndex != grid_->depressedColumn()) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  opt.section = logicalIndex;
  // The text is read from the model, and the title is left-aligned, because this section bypasses
  // the base painter.
  opt.state |= QStyle::State_Sunken | QStyle::State_On;
  opt.text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
  opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  // save and restore keep the pen changes from leaking into later sections.
  painter->save();
  style()->drawControl(QStyle::CE_Header, &opt, painter, this);
  // Two edges, drawn dark on the top left, so the title reads as pressed in.
  painter->setPen(palette().color(QPalette::Dark));
  painter->drawLine(rect.topLeft(), rect.topRight());
  painter->drawLine(rect.topLeft(), rect.bottomLeft());
  painter->setPen(palette().color(QPalette::Shadow));
  painter->drawLine(rect.topLeft() + QPoint(1, 1), rect.topRight() + QPoint(-1, 1));
  painter->drawLine(rect.topLeft() + QPoint(1, 1), rect.bottomLeft() + QPoint(1, -1));
  painter->restore();
}

void TXbGridHeader::mouseReleaseEvent(QMouseEvent* event) {
  const int section = logicalIndexAt(event->position().toPoint());
  // A Shift-release leaves the depressed column unchanged; the base handler still gets every
  // release.
  if (!(event->modifiers() & Qt::ShiftModifier)) grid_->titleReleased(section, event->button());
  QHeaderView::mouseReleaseEvent(event);
}
