// The main window on the desktop: the Qt mirror shows what the toolkit's
// widgets hold, follows their changes, and what a person does in Qt goes
// through the toolkit's driver.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "DesktopTestSupport.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"

namespace {

TEST_F(DesktopOrvixTest, TheMirrorEqualsTheToolkitsDumpAtStartUp) {
  StartShown();
  ASSERT_NE(Display().GetMainWindow(), nullptr);
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  EXPECT_EQ(Display().GetMainWindow()->windowTitle().toStdString(), MainWindow()->GetTitle().ToUTF8());
}

}  // namespace
