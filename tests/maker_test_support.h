#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

#include <memory>
#include <string>
#include <vector>

#include "design_file/design_document.h"
#include "gui_test_support.h"
#include "maker/design_form.h"
#include "maker/maker_window.h"
#include "run_tool.h"
#include "temp_folder.h"

// Lets a failed expectation show a design's lines.
namespace design_file {
inline void PrintTo(const Design& design, std::ostream* out) {
  *out << '\n' << DesignText(design);
}
}  // namespace design_file

// The line the tool writes on standard error for `args`, without its name:
// its reason, in its own words.
inline std::string ToolReason(const std::vector<std::string>& args) {
  const ToolRun run = RunTool(args);
  const std::string prefix = "ziradadozo-rezudor-dxf: ";
  const std::string line = run.err.substr(0, run.err.find('\n'));
  return line.starts_with(prefix) ? line.substr(prefix.size()) : line;
}

// A dial maker's window whose settings file lies in a fresh folder.
class MakerTest : public ::testing::Test {
 protected:
  std::string SettingsFile() const { return folder_.File("DialMaker.ini"); }

  maker::MakerWindow& OpenWindow() {
    window_ = std::make_unique<maker::MakerWindow>(SettingsFile());
    return *window_;
  }

  template <typename Control>
  Control* Find(const char* name) const {
    Control* control = window_->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Types `text` into the field, as the user's own edit.
  void Type(const char* field, const QString& text) const {
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
  }

  QAction* MenuAction(const QString& text) const {
    for (QAction* action : window_->menuBar()->findChildren<QAction*>()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
  }

  TempFolder folder_;
  std::unique_ptr<maker::MakerWindow> window_;
};
