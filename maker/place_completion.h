#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "places/place.h"

class QCompleter;
class QLineEdit;
class QStringListModel;
class QThread;

namespace places {
class PlaceIndex;
}

namespace maker {

// Completes a town's name in `field` as it is typed: a list of towns with
// their region and country, most populous first, from the gazetteer's
// index. The index is read on a thread of its own when the field is first
// typed in, never at start-up, so that neither the window's start nor the
// typing waits for it; the list follows once it is read. A name no town
// has gets the tool's answer ("no place matches …; the nearest names: …")
// and the list offers the towns of the nearest names instead. Without the
// gazetteer the field is disabled and its tooltip says why.
class PlaceCompletion : public QObject {
  Q_OBJECT

 public:
  explicit PlaceCompletion(QLineEdit* field);
  // Waits for a reading still running.
  ~PlaceCompletion() override;

  // Whether the index has been read (or failed to be).
  bool Ready() const { return ready_; }

 signals:
  // The user chose `town` from the list; the field shows its label.
  void Chosen(const places::Place& town);
  // What the text typed finds: `noMatch` is the tool's words when no town
  // has the name, empty when one has or nothing is typed.
  void Searched(const QString& noMatch);

 private:
  void Typed(const QString& text);
  void IndexRead();
  void Offer(const QString& text);
  // The towns of the names nearest `query`, and the tool's words for it.
  QString Unmatched(const std::string& query);
  void Choose(const QString& label);

  QLineEdit* field_;
  QCompleter* completer_;
  QStringListModel* model_;
  QThread* reader_ = nullptr;
  bool ready_ = false;
  // Written by the reading thread before it finishes, read after.
  const places::PlaceIndex* index_ = nullptr;
  std::string failure_;
  // The towns the list offers, in its order.
  std::vector<const places::Place*> offered_;
};

}  // namespace maker
