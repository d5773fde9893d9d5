// An options dialog over a fresh settings directory, with a scripted host and the two windows
// it uses, for the dialog's tests.
#pragma once

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "settings/frmOptions.h"
#include "settings/frmSaveOrLoad.h"
#include "settings/frmSelectDirectory.h"

namespace tidemark::test {

struct OptionsDialogFixture {
  OptionsDialogFixture() {
    qputenv("TIDEMARK_HOME", QByteArray::fromStdString(home.path().string()));
    options.SetSaveOrLoad(saveOrLoad);
  }
  ~OptionsDialogFixture() { qunsetenv("TIDEMARK_HOME"); }

  std::filesystem::path Ini() const { return home / "TIDEMARK.INI"; }
  template <class Control>
  Control* Find(const char* name) const {
    auto* control = options.findChild<Control*>(name);
    if (!control) qFatal("no control %s", name);
    return control;
  }
  void ShowOptions() {
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
  }

  TempDir home;
  TSettingsStore store;
  ScriptedMessages messages;
  gui::TfrmSelectDirectory directories;
  gui::TfrmSaveOrLoad saveOrLoad;
  gui::TfrmOptions options{store, messages, directories};
};

}  // namespace tidemark::test
