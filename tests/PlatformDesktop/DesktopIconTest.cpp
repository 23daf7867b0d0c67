// Labels and push buttons showing icons on the desktop: the picture of the
// icon name the model gives, with the text beside it when there is one, and
// the picture following the model's changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "DesktopTestSupport.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgStdFile.h"
#include "ZEMNotification.h"
#include "ZEMTestBitmap.h"

namespace {

// Tests how the desktop display turns icon names and file boxes of the model into Qt widgets. The
// fixture writes two small bitmaps into a temporary folder and points ZEMGraphicPath at it before
// a test starts the application. Each test then changes the model, lets Pump() carry the change
// over, and inspects the Qt side through the mirror or the top-level widgets.
class DesktopIconTest : public DesktopOrvixTest {
protected:
  DesktopIconTest() : _graphicEnv("ZEMGraphicPath", _icons.path()) {
    ZEMWriteTestBmp(_icons / "I_TstPict.bmp", 24, 24);
    ZEMWriteTestBmp(_icons / "I_TstOther.bmp", 16, 16);
  }
  // Gives null both when the widget has no mirror and when the mirror is of another Qt class, so a
  // non-null result also proves the class.
  template <class Q>
  Q* Qt(const ZEMDialog* widget) {
    return qobject_cast<Q*>(Display().GetMirror(widget));
  }
  // Must stay declared before _graphicEnv: members are built in this order, and _graphicEnv takes
  // its path in the constructor.
  ZEMScopedTempDir _icons;
  ZEMScopedEnv _graphicEnv;
};

TEST_F(DesktopIconTest, LabelsAndPushButtonsShowTheirIconsAndFollowChanges) {
  StartShown();
  auto* dialog = new ZEMDlgDialog(MainWindow(), ZEMString("TstIcons"), ZEMDlgWithOKButton);
  auto* picture = new ZEMDlgLabel(dialog, ZEMString("Pict"));
  picture->SetIconName(ZEMString("I_TstPict"));
  auto* named = new ZEMDlgLabel(dialog, ZEMString("Named"));
  named->SetTitle(ZEMUnicodeString::FromUTF8("Part"));
  named->SetIconName(ZEMString("I_TstPict"));
  auto* button = new ZEMDlgPushButton(dialog, ZEMString("IconButton"));
  button->SetIconName(ZEMString("I_TstOther"));
  dialog->SetVisibility(ZEMDlgShow);
  Pump();

  QLabel* shownPicture = Qt<QLabel>(picture);
  ASSERT_NE(shownPicture, nullptr);
  EXPECT_FALSE(shownPicture->pixmap().isNull());
  ASSERT_NE(Qt<QLabel>(named), nullptr);
  // With a title as well, the picture travels inside the label's rich text as an img tag, so the
  // text is checked here and not the pixmap.
  EXPECT_TRUE(Qt<QLabel>(named)->text().contains("<img")) << Qt<QLabel>(named)->text().toStdString();
  EXPECT_TRUE(Qt<QLabel>(named)->text().endsWith(" Part"));
  ASSERT_NE(Qt<QPushButton>(button), nullptr);
  EXPECT_FALSE(Qt<QPushButton>(button)->icon().isNull());

  // An icon that no folder holds: no picture, the (empty) text.
  picture->SetIconName(ZEMString("I_TstNowhere"));
  button->SetIconName(ZEMString("I_TstNowhere"));
  Pump();
  EXPECT_TRUE(Qt<QLabel>(picture)->pixmap().isNull());
  EXPECT_TRUE(Qt<QPushButton>(button)->icon().isNull());
  // Goes from a missing icon back to an existing one, so an empty picture must not be a final
  // state.
  picture->SetIconName(ZEMString("I_TstOther"));
  Pump();
  EXPECT_FALSE(Qt<QLabel>(picture)->pixmap().isNull());
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  dialog->Deletion();
  Pump();
}

// The bitmap file box is a real chooser of one existing file of its types;
// the person's choice becomes the box's selection.
TEST_F(DesktopIconTest, TheFileBoxIsAChooserOfItsFileTypes) {
  StartShown();
  auto* dialog = new ZEMDlgDialog(MainWindow(), ZEMString("TstFiles"), ZEMDlgWithOKButton);
  dialog->SetVisibility(ZEMDlgShow);
  auto* box = new ZEMDlgStdFile(dialog, ZEMString("fileBrowser"), 512, {ZEMString("bmp")});
  int chosen = 0;
  dialog->AddAnalyseNotificationCB(box, box->GetDiaOKNotification()->IsA(),
                                   ZEMAnalyseFunction([&chosen](ZEMCommand*, ZEMNotification*, void*) { ++chosen; }));
  box->SetVisibility(ZEMDlgShow);
  Pump();
  QFileDialog* chooser = nullptr;
  // The chooser is a window of its own, so it is searched among the top-level widgets by the name
  // given to the box.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* candidate = qobject_cast<QFileDialog*>(widget); candidate && candidate->objectName() == "fileBrowser")
      chooser = candidate;
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);
  EXPECT_TRUE(chooser->nameFilters().join(" ").contains("*.bmp")) << chooser->nameFilters().join(" ").toStdString();
  const std::string file = _icons / "I_TstPict.bmp";
  // Emitting the signal by hand stands for the person's choice; the constructor wrote this file,
  // so it exists.
  emit chooser->fileSelected(QString::fromStdString(file));
  Pump();
  ZEMUnicodeString path;
  box->GetSelection(path);
  EXPECT_EQ(path.ToUTF8(), file);
  // One choice must notify exactly once.
  EXPECT_EQ(chosen, 1);
  chooser->close();
  dialog->Deletion();
  Pump();
}

}  // namespace
