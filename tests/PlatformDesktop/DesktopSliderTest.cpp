// A labelled slider in a toolbar on the desktop: a spin box a person can
// move, showing the model's value through its format; a move reaches the
// model as the driver's, and the model's changes show.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include "DesktopTestSupport.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgToolBar.h"
#include "ZEMNotification.h"

namespace {

// Counts the modify notifications of the slider it fathers.
class SliderOwner : public ZEMCommand {
public:
  SliderOwner() : ZEMCommand(ZEMString("SliderOwner")) {}
  int AnalyseNotification(ZEMCommand*, ZEMNotification* notification) override {
    if (notification->IsAKindOf("ZEMDlgSpinnerModifyNotification")) ++moves;
    return ZEMNotifDontTransmitToFather;
  }
  int moves = 0;
};

using DesktopSliderTest = DesktopOrvixTest;

}  // namespace

TEST_F(DesktopSliderTest, AToolbarSliderIsASpinBoxMovedBothWays) {
  StartShown();
  auto* owner = new SliderOwner();
  auto* toolbar = new ZEMDlgToolBar(MainWindow(), ZEMString("TstSliders"));
  auto* frame = new ZEMDlgFrame(toolbar, ZEMString("FastEditPerfoFrame"), 0xc0000);
  auto* label = new ZEMDlgLabel(frame, ZEMString("DynamicPCullingLabel"));
  label->SetTitle(ZEMUnicodeString::FromUTF8("Culling"));
  auto* slider = new ZEMDlgSpinner(frame, ZEMString("StaticSlider"), 0x40000);
  slider->SetFather(owner);
  slider->SetFormat(ZEMString("%2.1f"));
  slider->SetRange(0.0f, 40.0f, 400, 1);
  slider->SetCurrentValue(12.5f, 0);
  Pump();

  auto* box = qobject_cast<QDoubleSpinBox*>(Display().GetMirror(slider));
  ASSERT_NE(box, nullptr);
  auto* text = qobject_cast<QLabel*>(Display().GetMirror(label));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Culling");
  EXPECT_EQ(box->decimals(), 1);
  EXPECT_DOUBLE_EQ(box->minimum(), 0.0);
  EXPECT_DOUBLE_EQ(box->maximum(), 40.0);
  EXPECT_NEAR(box->singleStep(), 0.1, 1e-6);
  EXPECT_DOUBLE_EQ(box->value(), 12.5);
  EXPECT_EQ(owner->moves, 0);
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));

  // The person: the arrow up, then a value typed.
  box->stepUp();
  Pump();
  EXPECT_FLOAT_EQ(slider->GetCurrentValue(), 12.6f);
  box->setValue(33.3);
  Pump();
  EXPECT_FLOAT_EQ(slider->GetCurrentValue(), 33.3f);
  EXPECT_EQ(owner->moves, 2);

  // The model, without notification: shown, and nothing sent back.
  slider->SetCurrentValue(7.0f, 0);
  Pump();
  EXPECT_DOUBLE_EQ(box->value(), 7.0);
  EXPECT_EQ(owner->moves, 2);
  slider->SetSensitivity(ZEMDlgDisable);
  Pump();
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));

  toolbar->Deletion();
  Pump();
  EXPECT_EQ(Display().GetMirror(slider), nullptr);
  ZEMCommandDeletion(owner);
}
