// The text form of a widget tree.
#include "DialogTestKit.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgSubMenu.h"

using DialogDumpTest = DialogTest;

// The dump gives one line per widget, two spaces deeper per level: class, quoted name, then the
// attributes that apply. Check and radio widgets print checked or unchecked in either state, while
// disabled and hidden appear only when set.
TEST_F(DialogDumpTest, SmallMainWindow) {
  auto* document = Make<ZEMDlgDocument>(nullptr, "doc");
  document->SetTitle(ZEMUStr("Orvix"));
  auto* bar = new ZEMDlgBarMenu(document, "MenuBar", 0x80000000ul);
  auto* file = new ZEMDlgSubMenu(bar, "File", 0x80040000ul);
  file->SetTitle(ZEMUStr("File"));
  auto* open = new ZEMDlgPushItem(file, "Open", 0x80000000ul);
  open->SetTitle(ZEMUStr("Open..."));
  open->SetAcceleratorString(ZEMUStr("Ctrl+O"));
  open->SetIconName("I_Open");
  new ZEMDlgSeparatorItem(file, "sep");
  auto* grid = new ZEMDlgCheckItem(file, "Grid");
  grid->SetTitle(ZEMUStr("Grid"));
  grid->SetState(ZEMDlgChecked, 0);
  auto* mode = new ZEMDlgRadioItem(file, "Mode1");
  mode->SetSensitivity(ZEMDlgDisable);

  // The dock side is passed inside the style word and comes out of the dump as dock=left.
  auto* toolbar = new ZEMDlgToolBar(document, "Standard", 0x80000000ul | ZEMDlgDockLeft);
  toolbar->SetTitle(ZEMUStr("Standard"));
  toolbar->SetNumIconPerRow(2);
  auto* save = new ZEMDlgCheckButton(toolbar, "Save");
  // The quotes and the line break must come out escaped, or one widget would spread over two lines
  // of the dump.
  save->SetTitle(ZEMUStr("Save \"all\"\nnow"));
  save->SetState(ZEMDlgChecked, 0);
  auto* box = new ZEMDlgIconBox(toolbar, "Views");
  new ZEMDlgCheckButton(box, "Front");
  auto* back = new ZEMDlgCheckButton(box, "Back");
  back->SetVisibility(ZEMDlgHide);
  // Positions count from 0, so 1 is Back; it stays selected although it is hidden.
  box->SetSelect(1, 0);
  // With no child there is no position to select, which the dump writes as selected=none.
  new ZEMDlgIconBox(toolbar, "Empty");
  auto* gone = new ZEMDlgLabel(toolbar, "gone");
  // A detached widget has left the toolbar, so the expected text has no line for it.
  gone->Detach();

  EXPECT_EQ(ZEMDialogDump(document),
            "ZEMDlgDocument \"doc\" title=\"Orvix\"\n"
            "  ZEMDlgBarMenu \"MenuBar\"\n"
            "    ZEMDlgSubMenu \"File\" title=\"File\"\n"
            "      ZEMDlgPushItem \"Open\" title=\"Open...\" accel=\"Ctrl+O\" icon=\"I_Open\"\n"
            "      ZEMDlgSeparatorItem \"sep\"\n"
            "      ZEMDlgCheckItem \"Grid\" title=\"Grid\" checked\n"
            "      ZEMDlgRadioItem \"Mode1\" disabled unchecked\n"
            "  ZEMDlgToolBar \"Standard\" title=\"Standard\" dock=left perRow=2\n"
            "    ZEMDlgCheckButton \"Save\" title=\"Save \\\"all\\\"\\nnow\" checked\n"
            "    ZEMDlgIconBox \"Views\" selected=1\n"
            "      ZEMDlgCheckButton \"Front\" unchecked\n"
            "      ZEMDlgCheckButton \"Back\" hidden unchecked\n"
            "    ZEMDlgIconBox \"Empty\" selected=none\n");

  // Any subtree, and nothing for nothing.
  EXPECT_EQ(ZEMDialogDump(grid), "ZEMDlgCheckItem \"Grid\" title=\"Grid\" checked\n");
  EXPECT_EQ(ZEMDialogDump(nullptr), "");
}

// Backslash and tab become two-character escapes and the byte 01 becomes \x01, while the two UTF-8
// bytes of the accented letter pass through unchanged.
TEST_F(DialogDumpTest, ControlCharactersAndUnicodeTitles) {
  auto* label = Make<ZEMDlgLabel>(nullptr, "a\\b\tc");
  label->SetTitle(ZEMUStr("caf\xC3\xA9\x01"));
  EXPECT_EQ(ZEMDialogDump(label), "ZEMDlgLabel \"a\\\\b\\tc\" title=\"caf\xC3\xA9\\x01\"\n");
}
