#pragma once
// A real MainWindow with its Plans window on the scripted fake desktop, shown and
// active, with helpers that find its controls and menu items by name and act
// on them as the user does (key clicks, mouse clicks, opening menus).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "windows/main/image_view.h"
#include "windows/main/main_window.h"
#include "windows/plans/plans_window.h"
#include "platform/fake_platform.h"
#include "test_application.h"

namespace tavolux::testing {

class WindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    TestPlatform() = FakePlatform();
    form = std::make_unique<MainWindow>(TestPlatform());
    plans = std::make_unique<TForm5>(form->State(), TestPlatform());
    form->AttachWindows({.illustration = nullptr, .about = nullptr, .plans = plans.get()});
    form->resize(1000, 700);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void TearDown() override {
    plans->hide();
    plans.reset();
    form.reset();
  }

  template <typename T>
  T* Find(const QString& name) const {
    T* found = form->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QLineEdit* Edit(int n) const { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(n)); }
  QComboBox* Combo(int n) const { return Find<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }
  QLabel* Label(int n) const { return Find<QLabel>(QStringLiteral("Label%1").arg(n)); }
  QAction* Item(const char* name) const { return Find<QAction>(QString::fromLatin1(name)); }
  QFrame* Panel() const { return Find<QFrame>("Panel2"); }
  std::string Text(int label) const { return Label(label)->text().toStdString(); }
  std::string Status() const { return form->StatusText(); }

  // The user replaces a box's text by typing, key by key.
  void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, text);
  }
  void TypeInto(QComboBox* combo, const QString& text) { TypeInto(combo->lineEdit(), text); }

  // The user picks from a combo box's list with the arrow keys.
  void PickWithKey(QComboBox* combo, Qt::Key key) {
    combo->setFocus();
    QTest::keyClick(combo, key);
  }

  // Return pressed wherever the focus is.
  void PressReturn() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_Return);
  }
  void ClickDesign() { QTest::mouseClick(Find<QPushButton>("BitBtn4"), Qt::LeftButton); }

  // A menu opened and closed without a pick.
  void OpenMenu(const char* name) {
    QMenu* menu = Find<QMenu>(QString::fromLatin1(name));
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    menu->hide();
  }

  std::vector<FakePlatform::Message> Messages(FakePlatform::MessageKind kind) const {
    std::vector<FakePlatform::Message> found;
    for (const auto& m : TestPlatform().messages)
      if (m.kind == kind) found.push_back(m);
    return found;
  }

  std::unique_ptr<MainWindow> form;
  std::unique_ptr<TForm5> plans;
};

}  // namespace tavolux::testing
