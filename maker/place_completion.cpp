#include "maker/place_completion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QThread>

#include <algorithm>

#include "options/place_options.h"
#include "places/place_index.h"

namespace maker {
namespace {

// As many towns as a list shows without feeling long; typing on narrows it.
constexpr std::size_t kOfferedTowns = 50;
// Near names offered for a name no town has, as the tool gives them.
constexpr std::size_t kNearestTowns = 5;

// Under the field, at least as wide as it and wide enough for the longest
// town's name with its region and country.
QRect WholeEntries(const QAbstractItemView& list, const QStringList& labels,
                   const QLineEdit& field) {
  int widest = 0;
  for (const QString& label : labels) {
    widest = std::max(widest, list.fontMetrics().horizontalAdvance(label));
  }
  const int chrome = 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width() +
                     list.fontMetrics().averageCharWidth() * 2;
  return QRect(0, 0, std::max(field.width(), widest + chrome), field.height());
}

}  // namespace

PlaceCompletion::PlaceCompletion(QLineEdit* field)
    : QObject(field),
      field_(field),
      completer_(new QCompleter(this)),
      model_(new QStringListModel(this)) {
  completer_->setModel(model_);
  // The index has matched already, folding accents as the completer cannot.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setWidget(field_);
  connect(field_, &QLineEdit::textEdited, this, &PlaceCompletion::Typed);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
          &PlaceCompletion::Choose);
}

PlaceCompletion::~PlaceCompletion() {
  if (reader_ != nullptr) reader_->wait();
}

void PlaceCompletion::Typed(const QString& text) {
  if (ready_) {
    Offer(text);
    return;
  }
  if (reader_ != nullptr) return;
  reader_ = QThread::create([this] {
    try {
      index_ = &places::GazetteerIndex();
    } catch (const places::PlaceSearchFailure& failure) {
      failure_ = failure.what();
    }
  });
  reader_->setParent(this);
  connect(reader_, &QThread::finished, this, &PlaceCompletion::IndexRead);
  reader_->start();
}

void PlaceCompletion::IndexRead() {
  ready_ = true;
  if (index_ == nullptr) {
    field_->setEnabled(false);
    field_->setToolTip(QString::fromStdString(failure_));
    return;
  }
  Offer(field_->text());
}

void PlaceCompletion::Offer(const QString& text) {
  const std::string query = text.toUtf8().toStdString();
  offered_ = index_->Matches(query, kOfferedTowns);
  emit Searched(offered_.empty() && !text.trimmed().isEmpty() ? Unmatched(query) : QString());
  QStringList labels;
  for (const places::Place* town : offered_) {
    labels.push_back(QString::fromStdString(places::PlaceLabel(*town)));
  }
  model_->setStringList(labels);
  // Only while the user is at it.
  if (labels.isEmpty() || !field_->hasFocus()) {
    completer_->popup()->hide();
  } else {
    completer_->complete(WholeEntries(*completer_->popup(), labels, *field_));
  }
}

QString PlaceCompletion::Unmatched(const std::string& query) {
  for (const std::string& name : index_->NearestNames(query, kNearestTowns)) {
    const places::Place* town = index_->Best(name);
    if (town != nullptr && std::find(offered_.begin(), offered_.end(), town) == offered_.end()) {
      offered_.push_back(town);
    }
  }
  try {
    options::FindPlace(query);
  } catch (const places::PlaceSearchFailure& noMatch) {
    return QString::fromUtf8(noMatch.what());
  }
  return {};
}

void PlaceCompletion::Choose(const QString& label) {
  const int row = static_cast<int>(model_->stringList().indexOf(label));
  if (row < 0 || static_cast<std::size_t>(row) >= offered_.size()) return;
  const places::Place& town = *offered_[static_cast<std::size_t>(row)];
  field_->setText(label);
  emit Chosen(town);
}

}  // namespace maker
