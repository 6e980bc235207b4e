/*
 * Presents a dataset as a flat Qt item model whose rows are record numbers found lazily. rec_nos_
 * holds the record numbers in view order; readBatch walks the dataset on from the last one found,
 * fetchMore announces each batch as inserted rows, and refresh and setRecordList reset the model
 * and load the first batch in endReset. Cell values come from rowData, which reads a block of rows
 * into cache_ and evicts the oldest rows listed in cache_order_. complete_ marks that no more rows
 * exist, fixed_ that the rows are a given list, and announcing_ blocks fetching while signals are
 * out. Toggles, deletions and appends take the dataset's locks and report trouble through fail().
 */
#include "components/XbGridModel.h"

#include <algorithm>

#include "components/TableCodec.h"
#include "engine/dataset/field.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace {

// Trailing spaces are stripped after decoding; leading spaces stay.
QString FromTable(const std::string& bytes) {
  QString text = qp::TableCodec::decode(bytes);
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

// The reverse of FromTable, adding no padding of its own.
std::string ToTable(const QString& text) { return qp::TableCodec::encode(text); }

// Reads rows in a block around the one asked for, so scrolling reads the
// table in runs rather than a record at a time.
constexpr int kReadBlock = 32;

}  // namespace

TXbGridModel::TXbGridModel(xb::TXbDbf& dataset, QObject* parent) : TXbColumnModel(parent), dataset_(dataset) {}

int TXbGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no index has child rows.
  return parent.isValid() ? 0 : static_cast<int>(rec_nos_.size());
}

int TXbGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

void TXbGridModel::setColumns(const QList<TXbGridColumn>& columns) {
  beginResetModel();
  columns_ = columns;
  // Cached rows hold one value per column, so a new column list makes every cached row wrong.
  dropCache();
  // Views that ask canFetchMore from inside the reset get false; the row list itself is not
  // re-read here.
  announcing_ = true;
  endResetModel();
  announcing_ = false;
}

void TXbGridModel::setFieldReader(const QString& fieldName, FieldReader reader) {
  beginResetModel();
  // QHash::insert replaces an earlier reader of the same field; every row's text may change, hence
  // the reset.
  readers_.insert(fieldName, std::move(reader));
  dropCache();
  endResetModel();
}

void TXbGridModel::dropCache() const {
  cache_.clear();
  cache_order_.clear();
}

void TXbGridModel::refresh() {
  beginResetModel();
  // A given record list survives a refresh; only a walked list is found again from the top.
  if (!fixed_) rec_nos_.clear();
  // A given list is complete by definition, so readBatch reads nothing for it.
  complete_ = fixed_;
  dropCache();
  endReset();
}

void TXbGridModel::setRecordList(std::optional<std::vector<int>> recNos) {
  beginResetModel();
  fixed_ = recNos.has_value();
  // nullopt leaves the list empty, and endReset starts the walk from the top.
  rec_nos_ = fixed_ ? std::move(*recNos) : std::vector<int>{};
  complete_ = fixed_;
  dropCache();
  endReset();
}

int TXbGridModel::recNoAt(int row) const {
  // 0 for any row outside the rows found so far.
  return row >= 0 && static_cast<size_t>(row) < rec_nos_.size() ? rec_nos_[static_cast<size_t>(row)] : 0;
}

int TXbGridModel::rowOfRecNo(int recNo) const {
  // A linear search among the rows found so far; a record not yet fetched gives -1.
  const auto it = std::find(rec_nos_.begin(), rec_nos_.end(), recNo);
  return it == rec_nos_.end() ? -1 : static_cast<int>(it - rec_nos_.begin());
}

bool TXbGridModel::canFetchMore(const QModelIndex& parent) const {
  // Not while a change is being announced: rows inserted from inside it
  // would reach views and checkers still taking in the change before.
  return !parent.isValid() && !complete_ && !announcing_ && dataset_.Active();
}

std::vector<int> TXbGridModel::readBatch() {
  std::vector<int> batch;
  // Returns an empty batch once the end was reached or the dataset is closed.
  if (complete_ || !dataset_.Active()) return batch;
  try {
    // Each batch continues from the last record found, in the dataset's
    // order, so nothing before it is read again.
    if (rec_nos_.empty()) {
      // An empty list starts at the first record of the current order.
      dataset_.GoTop();
    } else {
      // Otherwise the cursor returns to the last record found and moves one past it.
      dataset_.Go(rec_nos_.back());
      dataset_.Skip(1);
    }
    // At most kBatchRows records per call: a table of 600 visible records takes batches of 256,
    // 256 and 88, the last one setting complete_.
    while (!dataset_.IsEOF() && static_cast<int>(batch.size()) < kBatchRows) {
      batch.push_back(dataset_.RecNo());
      dataset_.Skip(1);
    }
    // A library error also ends the walk, keeping the rows found before it.
    complete_ = dataset_.IsEOF() || xb::ErrorCode() != 0;
  } catch (const std::exception& e) {
    // A table that cannot be read further shows what was found.
    last_error_ = QString::fromStdString(e.what());
    // With complete_ set, canFetchMore stops asking for more.
    complete_ = true;
  }
  return batch;
}

void TXbGridModel::fetchMore(const QModelIndex& parent) {
  // Checked again because fetchMore may be called without asking canFetchMore first.
  if (!canFetchMore(parent)) return;
  const std::vector<int> batch = readBatch();
  // An empty batch sends no insert signals, as an insert range cannot be empty.
  if (batch.empty()) return;
  // With 256 rows known and a full batch, rows 256 to 511 are announced.
  const int first = static_cast<int>(rec_nos_.size());
  announcing_ = true;
  beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
  rec_nos_.insert(rec_nos_.end(), batch.begin(), batch.end());
  endInsertRows();
  announcing_ = false;
}

void TXbGridModel::endReset() {
  // The first rows come with the reset, so a view has them at once.
  const std::vector<int> batch = readBatch();
  rec_nos_.insert(rec_nos_.end(), batch.begin(), batch.end());
  announcing_ = true;
  endResetModel();
  announcing_ = false;
}

void TXbGridModel::fetchAll() {
  while (canFetchMore({})) fetchMore({});
}

bool TXbGridModel::isBooleanColumn(int column) const {
  // Out-of-range columns count as not boolean.
  if (column < 0 || column >= columns_.size()) return false;
  // A column with display values is shown as a check box whatever its field type.
  if (!columns_[column].displayValues.isEmpty()) return true;
  const xb::TField* field = dataset_.FindField(columns_[column].fieldName.toStdString());
  // Without display values only a native boolean field qualifies; an unknown field name gives
  // false.
  return field && field->DataType() == xb::TFieldType::ftBoolean;
}

void TXbGridModel::readRow(int recNo, Row& row) const {
  // Moves the dataset's cursor; readers and the blank reader read this record.
  dataset_.Go(recNo);
  row.deleted = dataset_.Deleted();
  for (int c = 0; c < columns_.size(); ++c) {
    const xb::TField* field = dataset_.FindField(columns_[c].fieldName.toStdString());
    QString text;
    // A field reader takes precedence over the field; a blob field without a reader shows empty
    // text.
    if (const auto reader = readers_.constFind(columns_[c].fieldName); reader != readers_.constEnd())
      text = (*reader)(dataset_);
    else if (field && !field->IsBlob())
      text = FromTable(field->DisplayText());
    // Only columns with a blankText replace blank cells: the blank reader's text first, then the
    // column's blankText if that too is empty.
    if (text.trimmed().isEmpty() && !columns_[c].blankText.isEmpty()) {
      text = blank_reader_ ? blank_reader_(dataset_) : QString();
      if (text.isEmpty()) text = columns_[c].blankText;
    }
    row.values.append(text);
    // flags stays parallel to values: one entry per column, invalid for columns that are not
    // boolean.
    if (!isBooleanColumn(c)) {
      row.flags.append(QVariant());
    } else if (field && field->DataType() == xb::TFieldType::ftBoolean) {
      // A native boolean field gives its own value, even when the column has display values.
      row.flags.append(field->AsBoolean());
    } else {
      const TXbBooleanTexts texts = TXbBooleanTexts::fromDisplayValues(columns_[c].displayValues);
      // Otherwise the displayed text is compared with the true text, ignoring case: "YES" against
      // a true text "Yes" checks the box.
      row.flags.append(text.trimmed().compare(texts.trueText, Qt::CaseInsensitive) == 0);
    }
  }
}

const TXbGridModel::Row* TXbGridModel::rowData(int row) const {
  // A cached row is answered without moving the cursor.
  if (auto it = cache_.constFind(row); it != cache_.constEnd()) return &it.value();
  // Reads a block from the row asked for: row 100 of 120 rows reads rows 100 to 119.
  const int last = std::min(static_cast<int>(rec_nos_.size()), row + kReadBlock);
  try {
    for (int r = row; r < last; ++r) {
      // Rows of the block already cached are not read again.
      if (cache_.contains(r)) continue;
      Row data;
      readRow(rec_nos_[static_cast<size_t>(r)], data);
      cache_.insert(r, std::move(data));
      cache_order_.push_back(r);
    }
  } catch (const std::exception&) {
    // A record that cannot be read shows empty rather than stopping the view.
    if (!cache_.contains(row)) {
      Row blank;
      for (int c = 0; c < columns_.size(); ++c) {
        blank.values.append(QString());
        blank.flags.append(QVariant());
      }
      cache_.insert(row, blank);
      cache_order_.push_back(row);
    }
  }
  // Oldest rows go first, but eviction stops at the row just asked for, so the returned pointer's
  // entry is never removed here.
  while (cache_order_.size() > static_cast<size_t>(kCacheRows) && cache_order_.front() != row) {
    cache_.remove(cache_order_.front());
    cache_order_.pop_front();
  }
  auto it = cache_.constFind(row);
  // The pointer is into cache_ and holds only until the cache next changes.
  return it == cache_.constEnd() ? nullptr : &it.value();
}

QVariant TXbGridModel::data(const QModelIndex& index, int role) const {
  // Indices beyond the rows or columns answer nothing.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    // These two roles need no record read.
    case RecNoRole: return recNoAt(index.row());
    case Qt::TextAlignmentRole: return QVariant::fromValue(columns_[index.column()].alignment | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case BooleanRole:
    case DeletedRole: break;
    default: return {};
  }
  // The remaining roles read the row, possibly with its whole block.
  const Row* row = rowData(index.row());
  if (!row) return {};
  if (role == DeletedRole) return row->deleted;
  // value() gives an invalid variant for a column the row lacks.
  if (role == BooleanRole) return row->flags.value(index.column());
  return row->values.value(index.column());
}

QVariant TXbGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return {};  // the indicator column has no text
  if (section < 0 || section >= columns_.size()) return {};
  const TXbGridColumn& c = columns_[section];
  switch (role) {
    // A column without a title shows its field name.
    case Qt::DisplayRole: return c.title.isEmpty() ? c.fieldName : c.title;
    case Qt::TextAlignmentRole: return QVariant::fromValue(c.titleAlignment | Qt::AlignVCenter);
    case Qt::FontRole: return c.titleFont ? QVariant(*c.titleFont) : QVariant();
    case Qt::BackgroundRole: return c.titleColor.isValid() ? QVariant(c.titleColor) : QVariant();
    case Qt::ForegroundRole: return c.titleFontColor.isValid() ? QVariant(c.titleFontColor) : QVariant();
    default: return {};
  }
}

Qt::ItemFlags TXbGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  // Only boolean columns become editable, and only when neither the model nor the column is
  // read-only; an edit means a toggle.
  if (!read_only_ && !columns_[index.column()].readOnly && isBooleanColumn(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

void TXbGridModel::fail(const QString& what) {
  last_error_ = what;
  // The library's error text is added when an error code is set.
  if (xb::ErrorCode() != 0) last_error_ += QStringLiteral(": ") + QString::fromStdString(xb::ErrorText());
  emit writeFailed(last_error_);
}

bool TXbGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The value is not used: an accepted call flips the cell's current state.
  if (role != ToggleRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  if (!writeToggle(index.row(), index.column())) return false;
  // Only this row's cache entry goes, so the next read shows the written value.
  cache_.remove(index.row());
  emit dataChanged(index, index);
  return true;
}

bool TXbGridModel::writeToggle(int row, int column) {
  const TXbGridColumn& c = columns_[column];
  // Cleared first so the code read after ReplaceRec reflects only this write.
  xb::ClearErrorCode();
  try {
    dataset_.Go(recNoAt(row));
    xb::TField* field = dataset_.FieldByName(c.fieldName.toStdString());
    // UnLock runs on the failed lock too before reporting.
    if (!dataset_.RLock()) {
      dataset_.UnLock();
      fail(tr("The record is locked by another program."));
      return false;
    }
    // A native boolean without display values is flipped directly; otherwise the other of the two
    // texts is written.
    if (field->DataType() == xb::TFieldType::ftBoolean && c.displayValues.isEmpty()) {
      const bool now = field->AsBoolean();
      dataset_.Edit();
      field->SetAsBoolean(!now);
    } else {
      const TXbBooleanTexts texts = TXbBooleanTexts::fromDisplayValues(c.displayValues);
      // Any text other than the true text counts as false, so an unexpected value is written as
      // the true text.
      const bool now = FromTable(field->DisplayText()).trimmed().compare(texts.trueText, Qt::CaseInsensitive) == 0;
      dataset_.PutField(c.fieldName.toStdString(), ToTable(now ? texts.falseText : texts.trueText));
    }
    // The write's result is taken before UnLock so the unlock cannot hide an error.
    dataset_.ReplaceRec();
    const bool ok = xb::ErrorCode() == 0;
    dataset_.UnLock();
    if (!ok) fail(tr("The record could not be written"));
    return ok;
  } catch (const std::exception& e) {
    // An edit left open by the exception is cancelled before unlocking.
    if (dataset_.State() == xb::TDataSetState::dsEdit) dataset_.Cancel();
    dataset_.UnLock();
    fail(tr("The record could not be written: ") + QString::fromStdString(e.what()));
    return false;
  }
}

bool TXbGridModel::removeRows(int row, int count, const QModelIndex& parent) {
  // The range must lie wholly within the rows found so far.
  if (parent.isValid() || read_only_ || row < 0 || count <= 0 || row + count > rowCount()) return false;
  bool all = true;
  // Works from the last row back, so removing a row never renumbers one still to be deleted: rows
  // 3 to 5 go as 5, 4, 3.
  for (int r = row + count - 1; r >= row; --r) {
    xb::ClearErrorCode();
    bool deleted = false;
    try {
      dataset_.Go(recNoAt(r));
      if (dataset_.RLock()) {
        dataset_.DeleteRec();
        // A record whose lock is refused stays undeleted.
        deleted = xb::ErrorCode() == 0;
      }
    } catch (const std::exception&) {
      // Not deleted: fail() below tells the owner of the view.
    }
    // Unlocked on every path, whether or not the lock or delete succeeded.
    dataset_.UnLock();
    if (!deleted) {
      all = false;
      fail(tr("The record could not be deleted"));
      // One failed row does not stop the rest; the result is false at the end.
      continue;
    }
    // The deleted flag and every later row's cache entry change, so the whole cache goes.
    dropCache();
    // With deleted records hidden the row leaves the model; otherwise it stays, now marked deleted
    // for DeletedRole.
    if (dataset_.HideDeletedRecs()) {
      beginRemoveRows({}, r, r);
      rec_nos_.erase(rec_nos_.begin() + r);
      // Rows read while the removal was announced sit under their old numbers.
      dropCache();
      endRemoveRows();
    } else {
      emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    }
  }
  return all;
}

bool TXbGridModel::insertRows(int row, int count, const QModelIndex& parent) {
  // Only at the end, and only once every row is known, so rowCount is the table's true end.
  if (parent.isValid() || read_only_ || row != rowCount() || count <= 0 || canFetchMore({})) return false;
  for (int i = 0; i < count; ++i) {
    xb::ClearErrorCode();
    bool appended = false;
    try {
      // Blanks the record buffer so the appended record starts empty.
      dataset_.ClearRecord();
      if (dataset_.ALock()) {
        dataset_.AppendRec();
        appended = xb::ErrorCode() == 0;
      } else if (dataset_.State() == xb::TDataSetState::dsEdit || dataset_.State() == xb::TDataSetState::dsInsert) {
        dataset_.Cancel();
      }
    } catch (const std::exception&) {
      // Not appended: fail() below tells the owner of the view.
    }
    dataset_.UnLock();
    if (!appended) {
      fail(tr("The record could not be appended"));
      // Stops at the first failure; records appended before it stay as rows.
      return false;
    }
    const int at = rowCount();
    beginInsertRows({}, at, at);
    // The cursor stands on the new record after AppendRec, so its number becomes the new row.
    rec_nos_.push_back(dataset_.RecNo());
    endInsertRows();
  }
  return true;
}
