/*
 * Builds the dialog that turns one marked shadow into a wall's facing. It passes the form's site
 * words, plus --bearing-from-shadow and --at built from the two fields, to the tool's option
 * parser and wall-bearing report. Measure runs once at construction and again on each change to
 * either field, so the result label, the OK button and the stored facing follow the text as it
 * stands. After exec the caller reads Facing, ShadowAngle and ShadowMoment. Before exec it may
 * call ShowShadow to restore an earlier shadow, which reruns Measure whenever that changes a
 * field.
 */
#include "maker/wall_measure_dialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <string_view>
#include <utility>

#include "design/faces/shadow_bearing.h"
#include "maker/field_words.h"
#include "options/options.h"
#include "options/wall_bearing.h"
#include "platform/gui/system_text.h"

namespace maker {
namespace {

using platform::gui::SystemBytesFromText;
using platform::gui::TextFromSystemBytes;

constexpr char kHowToMeasure[] =
    "Hold a level board square against the wall with a pin standing upright on it, mark the tip "
    "of the pin's shadow and note the clock time. The angle is the one on the board between the "
    "shadow and the line square to the wall through the pin's foot, positive when the shadow "
    "lies to your right as you face the wall. The site and the clock are the form's.";

// The moment as --at takes it; the edit keeps no zone of its own, so that
// every clock time of the form's zone can be typed.
std::string AtText(const QDateTimeEdit& moment) {
  // The format carries no zone suffix, so the digits in the edit pass through unchanged; for
  // example a clock time of 14:05 becomes "T14:05:00".
  return SystemBytesFromText(moment.dateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
}

// "Facing 202.6° (SSW)": the bearing as the Facing field takes it and the
// compass point nearest it.
QString FacingText(const std::string& facing) {
  // If the text does not begin with a number, from_chars leaves bearing at 0, and the point shown
  // is the one nearest 0° while the digits stay the tool's own.
  double bearing = 0;
  std::from_chars(facing.data(), facing.data() + facing.size(), bearing);
  const std::string_view point = design::NearestCompassPoint(bearing);
  return QStringLiteral("Facing %1\u00b0 (%2)")
      .arg(QString::fromStdString(facing),
           QString::fromUtf8(point.data(), static_cast<qsizetype>(point.size())));
}

}  // namespace

WallMeasureDialog::WallMeasureDialog(std::vector<std::string> siteWords, QWidget* parent)
    : QDialog(parent), siteWords_(std::move(siteWords)) {
  setWindowTitle(QStringLiteral("Measure the Wall"));
  auto* how = new QLabel(QLatin1String(kHowToMeasure));
  how->setWordWrap(true);
  angle_ = new QLineEdit(QStringLiteral("0"));
  angle_->setObjectName(QStringLiteral("ShadowAngle"));
  moment_ = new QDateTimeEdit;
  moment_->setObjectName(QStringLiteral("ShadowMoment"));
  // With a UTC spec, Qt applies neither the machine's zone nor its offsets to what is typed, so
  // the edit stores exactly the clock digits given.
  moment_->setTimeSpec(Qt::UTC);
  moment_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // Limits the edit to the years the tool reads a shadow for, from 1 January of kFirstShadowYear
  // to 31 December of kLastShadowYear.
  moment_->setDateTimeRange(
      QDateTime(QDate(options::kFirstShadowYear, 1, 1), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(options::kLastShadowYear, 12, 31), QTime(23, 59, 59), Qt::UTC));
  // Starts at the machine's local clock, cut to the whole minute, and relabels it as UTC so that
  // the digits shown stay those of the local clock.
  const QDateTime now = QDateTime::currentDateTime();
  moment_->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()),
                                 Qt::UTC));
  result_ = new QLabel;
  result_->setObjectName(QStringLiteral("WallBearing"));
  result_->setWordWrap(true);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Shadow's angle (degrees)"), angle_);
  fields->addRow(QStringLiteral("Clock time"), moment_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(how);
  layout->addLayout(fields);
  layout->addWidget(result_);
  layout->addWidget(buttons_);

  connect(angle_, &QLineEdit::textChanged, this, [this] { Measure(); });
  connect(moment_, &QDateTimeEdit::dateTimeChanged, this, [this] { Measure(); });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Measure();
}

void WallMeasureDialog::Measure() {
  // Copies the site words on each run, so that the two appended options never pile up over
  // repeated measurements.
  std::vector<std::string> words = siteWords_;
  words.push_back("--bearing-from-shadow=" + SystemBytesFromText(angle_->text()));
  words.push_back("--at=" + AtText(*moment_));
  options::WallBearingReport report;
  try {
    // A refusal from either parsing or the report puts its message in report.text and leaves the
    // rest of report as it was constructed.
    report = options::ReportWallBearing(options::ParseOptions(words));
  } catch (const options::UsageError& refusal) {
    report.text = refusal.what();
  }
  // Cleared first, so a shadow that stops giving a facing empties Facing() in step with the
  // disabled OK button.
  facing_.reset();
  if (report.found) facing_ = report.facing;
  // The tool's reason passes through FormWords and is trimmed of edge whitespace before it is
  // shown.
  result_->setText(report.found ? FacingText(report.facing) : FormWords(report.text).trimmed());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(report.found);
}

QString WallMeasureDialog::ShadowAngle() const { return angle_->text(); }

QDateTime WallMeasureDialog::ShadowMoment() const { return moment_->dateTime(); }

void WallMeasureDialog::ShowShadow(const QString& angle, const QDateTime& moment) {
  angle_->setText(angle);
  moment_->setDateTime(moment);
}

}  // namespace maker
